// share: the input, and how the page shows it, inside the address's fragment, so that a link
// opens the page with that input while nothing is sent anywhere (a browser never sends the
// fragment to a server). The fragment is "v1." and then, in base64url, the deflate-raw
// compression of one line of JSON ({"lang", "names", "file"}: the language, the names menu, the
// file's name or null for typed text) followed by the input bytes exactly, so an ISO 8859-2
// file travels byte for byte.
//
// The traps: a link is text that anybody can edit, so every way it can be damaged (not
// base64url, not deflate, no header, a header of another shape) is a ShareError, never an
// exception of the browser's; and a short link can inflate to gigabytes, so inflating stops
// past the largest input the page takes.
// Tested by web/tests/page.test.mjs (links made by the page, damaged links, a too long one).

const kPrefix = 'v1.';
const kLangs = ['hu', 'en'];
const kNames = ['auto', 'utf-8', 'iso-8859-2'];

// The longest fragment the page makes: browsers and mail programs cut addresses far shorter
// than they can hold, and past this a file is the better way to pass the input on.
export const kMaxFragment = 64 * 1024;

// Why a fragment could not be read, or a link not made.
export class ShareError extends Error {
  constructor(kind, detail) {
    super(kind);
    this.kind = kind; // 'damaged' or 'tooLong'
    this.detail = detail;
  }
}

async function pipe(bytes, transform, maxBytes) {
  const reader = new Blob([bytes]).stream().pipeThrough(transform).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > maxBytes) {
      await reader.cancel();
      throw new ShareError('damaged', 'size');
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

function toBase64Url(bytes) {
  let binary = '';
  // In slices: String.fromCharCode takes its arguments on the stack.
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new ShareError('damaged', 'base64url');
  let binary;
  try {
    binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  } catch {
    throw new ShareError('damaged', 'base64url');
  }
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The fragment (without "#") for input bytes, file (its name, or null for typed text), lang and
// names; a ShareError 'tooLong' with the fragment's size when it is longer than kMaxFragment.
export async function makeFragment({ bytes, file, lang, names }) {
  const header = new TextEncoder().encode(JSON.stringify({ lang, names, file }) + '\n');
  const plain = new Uint8Array(header.length + bytes.length);
  plain.set(header);
  plain.set(bytes, header.length);
  const packed = await pipe(plain, new CompressionStream('deflate-raw'), Infinity);
  const fragment = kPrefix + toBase64Url(packed);
  if (fragment.length > kMaxFragment) throw new ShareError('tooLong', fragment.length);
  return fragment;
}

// What fragment (without "#") holds: { bytes, file, lang, names }, or a ShareError 'damaged'.
// maxBytes bounds the inflated size.
export async function readFragment(fragment, maxBytes) {
  if (!fragment.startsWith(kPrefix)) throw new ShareError('damaged', 'prefix');
  const packed = fromBase64Url(fragment.slice(kPrefix.length));
  let plain;
  try {
    plain = await pipe(packed, new DecompressionStream('deflate-raw'), maxBytes + 1024);
  } catch (err) {
    if (err instanceof ShareError) throw err;
    throw new ShareError('damaged', 'deflate');
  }
  const end = plain.indexOf(0x0a);
  let header;
  try {
    header = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(plain.subarray(0, end)));
  } catch {
    throw new ShareError('damaged', 'header');
  }
  const { lang, names, file } = header ?? {};
  if (end < 0 || !kLangs.includes(lang) || !kNames.includes(names) || (file !== null && typeof file !== 'string')) {
    throw new ShareError('damaged', 'header');
  }
  return { bytes: plain.slice(end + 1), file, lang, names };
}
