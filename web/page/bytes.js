// bytes: the page's handling of input bytes and of the byte fields that the engine returns.
//
// The engine hands back bytes (the listing, the verdict, the report, names) inside JSON strings
// through the explanation library's lossless escape: a byte that is not part of valid UTF-8 is
// the code point U+F700 + byte, every other character stands for its own UTF-8 bytes.
// fromEscaped undoes it exactly; the download links are built from its result, so they hold
// the same bytes as the files dekompviz writes.
//
// For display, names are decoded once per input: as UTF-8 when the whole input is valid UTF-8,
// as ISO 8859-2 otherwise (the Hungarian single-byte encoding of the tool's own verdicts).
// Tested in the browser by web/tests/page.test.mjs.

const kEscapeBase = 0xf700;

// The bytes that an escaped string stands for, as a Uint8Array.
export function fromEscaped(text) {
  const out = new Uint8Array(text.length * 3);
  let n = 0;
  for (let i = 0; i < text.length; ++i) {
    let cp = text.charCodeAt(i);
    if (cp >= 0xd800 && cp <= 0xdbff && i + 1 < text.length) {
      cp = 0x10000 + ((cp - 0xd800) << 10) + (text.charCodeAt(++i) - 0xdc00);
    }
    if (cp < 0x80) {
      out[n++] = cp;
    } else if (cp >= kEscapeBase && cp <= kEscapeBase + 0xff) {
      out[n++] = cp - kEscapeBase;
    } else if (cp < 0x800) {
      out[n++] = 0xc0 | (cp >> 6);
      out[n++] = 0x80 | (cp & 0x3f);
    } else if (cp < 0x10000) {
      out[n++] = 0xe0 | (cp >> 12);
      out[n++] = 0x80 | ((cp >> 6) & 0x3f);
      out[n++] = 0x80 | (cp & 0x3f);
    } else {
      out[n++] = 0xf0 | (cp >> 18);
      out[n++] = 0x80 | ((cp >> 12) & 0x3f);
      out[n++] = 0x80 | ((cp >> 6) & 0x3f);
      out[n++] = 0x80 | (cp & 0x3f);
    }
  }
  return out.slice(0, n);
}

// "utf-8" when bytes are valid UTF-8, "iso-8859-2" otherwise.
export function guessEncoding(bytes) {
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    return 'utf-8';
  } catch {
    return 'iso-8859-2';
  }
}

// guessEncoding for a large file without holding the page's thread: the bytes are checked
// kSlice at a time, a turn of the event loop each (a streaming decoder carries a character
// split between two slices).
const kSlice = 8 << 20;

export async function guessEncodingSliced(bytes) {
  const check = new TextDecoder('utf-8', { fatal: true });
  try {
    for (let at = 0; at < bytes.length; at += kSlice) {
      if (at > 0) await new Promise((resume) => setTimeout(resume, 0));
      check.decode(bytes.subarray(at, at + kSlice), { stream: true });
    }
    check.decode();
    return 'utf-8';
  } catch {
    return 'iso-8859-2';
  }
}

// The lines of bytes, each without its line end, as views of bytes.
export function splitLines(bytes) {
  const lines = [];
  let at = 0;
  while (at < bytes.length) {
    let nl = bytes.indexOf(0x0a, at);
    if (nl < 0) nl = bytes.length;
    lines.push(bytes.subarray(at, nl));
    at = nl + 1;
  }
  return lines;
}

// bytes as text in encoding; a byte that is not valid UTF-8 shows as U+FFFD.
export function decode(bytes, encoding) {
  return new TextDecoder(encoding).decode(bytes);
}

// text as bytes in encoding ("utf-8" or "iso-8859-2"); a character that ISO 8859-2 lacks is
// written as its UTF-8 bytes, which then name nothing in an ISO 8859-2 input.
let latin2 = null;

export function encode(text, encoding) {
  if (encoding === 'utf-8') return new TextEncoder().encode(text);
  if (!latin2) {
    latin2 = new Map();
    const all = decode(Uint8Array.from({ length: 256 }, (_, b) => b), 'iso-8859-2');
    for (let b = 0; b < 256; ++b) latin2.set(all[b], b);
  }
  const out = [];
  for (const c of text) {
    if (latin2.has(c)) out.push(latin2.get(c));
    else out.push(...new TextEncoder().encode(c));
  }
  return Uint8Array.from(out);
}

// The engine's warning sentences carry each byte of a name as U+E000 + byte (web_engine.cpp),
// so that a name reads here as it reads everywhere on the page: each run of those is decoded in
// encoding, the words around it stay as the catalog wrote them.
const kNameMark = 0xe000;

export function decodeMarkedNames(text, encoding) {
  return text.replace(/[\ue000-\ue0ff]+/g, (run) =>
    decode(Uint8Array.from(run, (c) => c.charCodeAt(0) - kNameMark), encoding),
  );
}

// The offset of the first NUL byte, or -1. A text file of this tool never holds one; a file
// that does is a binary file picked by mistake.
export function firstNul(bytes) {
  return bytes.indexOf(0);
}

// True when bytes hold nothing but spaces and line ends: nothing to analyse.
export function isEmptyInput(bytes) {
  for (const b of bytes) {
    if (b !== 0x20 && b !== 0x0a && b !== 0x0d) return false;
  }
  return true;
}
