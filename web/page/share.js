// share: the input, and how the page shows it, inside the address's fragment, so that a link
// opens the page with that input while nothing is sent anywhere (a browser never sends the
// fragment to a server). The input's part is "v1." and then, in base64url, the deflate-raw
// compression of one line of JSON ({"lang", "names", "file", "closure"}: the language, the
// names menu, the file's name or null for typed text, the names typed for the closure)
// followed by the input bytes exactly, so an ISO 8859-2 file travels byte for byte. An
// exercise of the practice is a part of its own, readable and short enough to read out in a
// classroom: "kind=keys&size=small&number=7", beside the input's part after a "&" or alone.
//
// The traps: a link is text that anybody can edit, so every way it can be damaged (not
// base64url, not deflate, no header, a header of another shape, a part of neither kind) is a
// ShareError, never an exception of the browser's; and a short link can inflate to gigabytes,
// so inflating stops past the largest input the page takes. Whether the exercise's words and
// number name an exercise is the engine's to say, as the command line's.
// Tested by web/tests/page.test.mjs (links made by the page, damaged links, a too long one,
// exercises).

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

// The input's part of the fragment for input bytes, file (its name, or null for typed text),
// lang, names and closure; a ShareError 'tooLong' with the part's size when it is longer than
// kMaxFragment.
export async function makeFragment({ bytes, file, lang, names, closure }) {
  const header = new TextEncoder().encode(JSON.stringify({ lang, names, file, closure }) + '\n');
  const plain = new Uint8Array(header.length + bytes.length);
  plain.set(header);
  plain.set(bytes, header.length);
  const packed = await pipe(plain, new CompressionStream('deflate-raw'), Infinity);
  const fragment = kPrefix + toBase64Url(packed);
  if (fragment.length > kMaxFragment) throw new ShareError('tooLong', fragment.length);
  return fragment;
}

// What the input's part of a fragment holds: { bytes, file, lang, names, closure }, or a
// ShareError 'damaged'. maxBytes bounds the inflated size. A link made before the closure
// travelled has none: ''.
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
  const { lang, names, file, closure = '' } = header ?? {};
  if (
    end < 0 ||
    !kLangs.includes(lang) ||
    !kNames.includes(names) ||
    (file !== null && typeof file !== 'string') ||
    typeof closure !== 'string'
  ) {
    throw new ShareError('damaged', 'header');
  }
  return { bytes: plain.slice(end + 1), file, lang, names, closure };
}

const kExerciseKeys = ['kind', 'size', 'number'];

// The exercise's part of a fragment: "kind=keys&size=small&number=7".
export function exerciseFragment({ kind, size, number }) {
  return new URLSearchParams({ kind, size, number }).toString();
}

// The parts of fragment (without "#"): { input, exercise }, input the input's part ("v1...")
// or null, exercise { kind, size, number } or null (size small when left out, as on the command
// line); a ShareError 'damaged' for a part of neither kind, or an exercise without its kind or
// number.
export function splitFragment(fragment) {
  let input = null;
  const fields = new Map();
  for (const part of fragment.split('&')) {
    const at = part.indexOf('=');
    const key = at < 0 ? null : part.slice(0, at);
    if (at < 0 && input === null) {
      input = part;
    } else if (kExerciseKeys.includes(key) && !fields.has(key)) {
      try {
        fields.set(key, decodeURIComponent(part.slice(at + 1).replace(/\+/g, ' ')));
      } catch {
        throw new ShareError('damaged', 'exercise');
      }
    } else {
      throw new ShareError('damaged', 'part');
    }
  }
  if (fields.size === 0) return { input, exercise: null };
  if (!fields.has('kind') || !fields.has('number')) throw new ShareError('damaged', 'exercise');
  return { input, exercise: { kind: fields.get('kind'), size: fields.get('size') ?? 'small', number: fields.get('number') } };
}
