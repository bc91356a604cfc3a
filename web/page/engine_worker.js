// engine_worker: runs the analysis off the page's thread. The build puts the Emscripten output
// (createEngine, with its WebAssembly inside) in front of this file, and the page starts the
// whole text as a Worker from a Blob, which also works from file://.
//
// Message in: { id, purpose, bytes: ArrayBuffer, name, maxDot, maxComponents, lang } (maxDot
// and maxComponents: the most dependencies and components that get the full picture, a larger
// input gets the summary; lang: "hu" or "en", the picture's language), or with
// purpose "course" { id, purpose, bytes, name, attrs: ArrayBuffer or null } for the document
// of dekompviz-course, which comes back parsed, its text beside it; with purpose "exercise"
// { id, purpose, kind, size, number } (number in decimal digits) for an exercise with its
// answer key, its document parsed (doc) beside its text; with purpose "check" { id,
// purpose, checks: [...] }, each check { claim, input, inputName, other, otherName, attrs,
// claimed, nf, flags } as dekompviz_check takes them (byte fields as Uint8Arrays, or null),
// for a list of results in the same order, each parsed with its document's text beside it.
// Message out: { id, purpose, result } or { id, purpose, error }; purpose comes back as it
// went, so the page can tell its runs apart. While a run works, also { id, purpose:
// 'progress', of: its purpose, text: { en, hu } }, the stage it is in, at most every 100 ms.
// result holds the engine's JSON with its byte fields (listing, verdict, report, dot) turned
// into Uint8Arrays and moved, not copied, to the page, and explain.dependencies and
// explain.components as one JSON text per element (json_rows.js). The trap: an engine that aborted (out of
// memory past its ceiling) is unusable, so it is dropped and the next run starts a fresh one.
// Tested by web/tests/page.test.mjs.
import { fromEscaped } from './bytes.js';
import { toJsonRows } from './json_rows.js';

/* global createEngine */
let engine = null;

// A string in the engine's memory, freed by the caller.
function cString(M, text) {
  const size = M.lengthBytesUTF8(text) + 1;
  const at = M._malloc(size);
  M.stringToUTF8(text, at, size);
  return at;
}

// The engine's answer at a, as text.
function answer(M, at) {
  const size = M._dekompviz_result_size();
  return new TextDecoder().decode(M.HEAPU8.subarray(at, at + size));
}

function course(M, bytes, name, attrs) {
  const input = M._malloc(bytes.length + 1);
  const namePtr = cString(M, name);
  const attrsPtr = attrs ? M._malloc(attrs.length + 1) : 0;
  try {
    M.HEAPU8.set(bytes, input);
    if (attrs) M.HEAPU8.set(attrs, attrsPtr);
    return answer(M, M._dekompviz_course(input, bytes.length, namePtr, attrsPtr, attrs ? attrs.length : 0));
  } finally {
    M._free(input);
    M._free(namePtr);
    if (attrsPtr) M._free(attrsPtr);
  }
}

// Bytes in the engine's memory (null stays null), freed by the caller.
function cBytes(M, bytes) {
  if (!bytes) return 0;
  const at = M._malloc(bytes.length + 1);
  M.HEAPU8.set(bytes, at);
  return at;
}

function exercise(M, kind, size, number) {
  const strings = [kind, size, number].map((t) => cString(M, t));
  try {
    return answer(M, M._dekompviz_exercise(...strings));
  } finally {
    for (const at of strings) M._free(at);
  }
}

// One check: its answer parsed, with the check's document (a JSON text inside the answer, so
// that its bytes stay the program's) parsed beside its text.
function check(M, c) {
  const bytes = [c.input, c.other, c.attrs, c.claimed].map((b) => cBytes(M, b));
  const strings = [c.claim, c.inputName, c.otherName, c.nf].map((t) => cString(M, t));
  const [input, other, attrs, claimed] = bytes;
  const [claim, inputName, otherName, nf] = strings;
  try {
    const length = (b) => (b ? b.length : 0);
    const result = JSON.parse(
      answer(
        M,
        M._dekompviz_check(claim, input, c.input.length, inputName, other, length(c.other), otherName,
          attrs, length(c.attrs), claimed, length(c.claimed), nf, c.flags),
      ),
    );
    if (typeof result.document === 'string') result.doc = JSON.parse(result.document);
    return result;
  } finally {
    for (const at of [...bytes, ...strings]) if (at) M._free(at);
  }
}

function analyse(M, bytes, name, maxDot, maxComponents, lang) {
  const input = M._malloc(bytes.length + 1);
  const namePtr = cString(M, name);
  const langPtr = cString(M, lang);
  try {
    M.HEAPU8.set(bytes, input);
    return answer(M, M._dekompviz_analyse(input, bytes.length, namePtr, maxDot, maxComponents, langPtr));
  } finally {
    M._free(input);
    M._free(namePtr);
    M._free(langPtr);
  }
}

self.onmessage = async (event) => {
  const { id, purpose, bytes, name, maxDot, maxComponents, lang, attrs } = event.data;
  try {
    engine ??= createEngine();
    const M = await engine;
    M.onProgress = (en, hu) => self.postMessage({ id, purpose: 'progress', of: purpose, text: { en, hu } });
    if (purpose === 'exercise') {
      const { kind, size, number } = event.data;
      const result = JSON.parse(exercise(M, kind, size, number));
      if (typeof result.document === 'string') result.doc = JSON.parse(result.document);
      self.postMessage({ id, purpose, result });
      return;
    }
    if (purpose === 'check') {
      self.postMessage({ id, purpose, result: event.data.checks.map((c) => check(M, c)) });
      return;
    }
    if (purpose === 'course') {
      const text = course(M, new Uint8Array(bytes), name, attrs && new Uint8Array(attrs));
      const result = JSON.parse(text);
      result.text = text;
      self.postMessage({ id, purpose, result });
      return;
    }
    // The time of the WebAssembly call alone, to compare with the native tools.
    const started = performance.now();
    const text = analyse(M, new Uint8Array(bytes), name, maxDot, maxComponents, lang);
    const millis = performance.now() - started;
    const result = JSON.parse(text);
    result.millis = millis;
    const transfer = [];
    if (!result.error) {
      // The explanation's dependencies, one per row of the page's table, and its components,
      // which the rows name: parsed there when a row is drawn.
      result.explain.dependencies = toJsonRows(result.explain.dependencies);
      result.explain.components = toJsonRows(result.explain.components);
      for (const key of ['listing', 'verdict', 'report', 'dot']) {
        if (result[key] === null) continue;
        result[key] = fromEscaped(result[key]);
        transfer.push(result[key].buffer);
      }
    }
    self.postMessage({ id, purpose, result }, transfer);
  } catch (err) {
    engine = null;
    self.postMessage({ id, purpose, error: String((err && err.message) || err) });
  }
};
