// engine_worker: runs the analysis off the page's thread. The build puts the Emscripten output
// (createEngine, with its WebAssembly inside) in front of this file, and the page starts the
// whole text as a Worker from a Blob, which also works from file://.
//
// Message in: { id, purpose, bytes: ArrayBuffer or a File, name, maxDot, maxComponents, lang } (maxDot
// and maxComponents: the most dependencies and components that get the full picture, a larger
// input gets the summary; lang: "hu" or "en", the picture's language); with purpose
// "picture" the same and toUtf8 (the bytes are ISO 8859-2, to be turned into UTF-8) for a
// picture alone, the kept analysis left as it is; with purpose "rows" { id, purpose, of:
// 'answer' or 'course', req, what, first, last } for rows [first, last) of the answer of run id
// kept here (what: 'dependencies' or 'listing' of an analysis, 'cover', 'keys' or 'forms' of
// the course analyses), answered { id, purpose, req, rows } or, when that answer is no longer
// kept, { id, purpose, req, error: 'gone' }; with purpose "course" { id, purpose, bytes, name,
// attrs: ArrayBuffer or null } for the document of dekompviz-course (or { error: 'large', size }
// past kMostCourseText); with purpose "exercise"
// { id, purpose, kind, size, number } (number in decimal digits) for an exercise with its
// answer key, its document parsed (doc) beside its text; with purpose "check" { id,
// purpose, checks: [...] }, each check { claim, input, inputName, other, otherName, attrs,
// claimed, nf, flags } as dekompviz_check takes them (byte fields as Uint8Arrays, or null),
// for a list of results in the same order, each parsed with its document's text beside it.
// Message out: { id, purpose, result } or { id, purpose, error }; purpose comes back as it
// went, so the page can tell its runs apart. While a run works, also { id, purpose:
// 'progress', of: its purpose, text: { en, hu } }, the stage it is in, at most every 100 ms.
// An analysis's result is the engine's answer (web_engine.cpp analyse) with verdict and dot as
// Uint8Arrays, explain.first as the first rows, listing (the listing's bytes, when it is small)
// and the downloads console and report as Blobs; a course result is its document with its
// long lists in lists ({ count, first }) and its bytes in download, a Blob.
// The trap: an engine that aborted (out of memory past its ceiling) is unusable, so it is
// dropped with what it kept, and the next run starts a fresh one.
// Tested by web/tests/page.test.mjs.
import { fromEscaped } from './bytes.js';

/* global createEngine */
let engine = null;

// n bytes of the engine's memory, freed by the caller. Addresses are unsigned: past 2 GB of
// memory they would read as negative numbers, which no typed array takes.
function alloc(M, n) {
  return M._malloc(n) >>> 0;
}

// A string in the engine's memory, freed by the caller.
function cString(M, text) {
  const size = M.lengthBytesUTF8(text) + 1;
  const at = alloc(M, size);
  M.stringToUTF8(text, at, size);
  return at;
}

// The engine's answer at a, as text (addresses and sizes unsigned, as in alloc).
function answer(M, at) {
  const start = at >>> 0;
  return new TextDecoder().decode(M.HEAPU8.subarray(start, start + (M._dekompviz_result_size() >>> 0)));
}

// The course document's address; its size is dekompviz_result_size().
function courseAt(M, bytes, name, attrs) {
  const input = alloc(M, bytes.length + 1);
  const namePtr = cString(M, name);
  const attrsPtr = attrs ? alloc(M, attrs.length + 1) : 0;
  try {
    M.HEAPU8.set(bytes, input);
    if (attrs) M.HEAPU8.set(attrs, attrsPtr);
    return M._dekompviz_course(input, bytes.length, namePtr, attrsPtr, attrs ? attrs.length : 0);
  } finally {
    M._free(input);
    M._free(namePtr);
    if (attrsPtr) M._free(attrsPtr);
  }
}

// Bytes in the engine's memory (null stays null), freed by the caller.
function cBytes(M, bytes) {
  if (!bytes) return 0;
  const at = alloc(M, bytes.length + 1);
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

function analyse(M, bytes, name, maxDot, maxComponents, lang, dotOnly) {
  const input = alloc(M, bytes.length + 1);
  const namePtr = cString(M, name);
  const langPtr = cString(M, lang);
  try {
    M.HEAPU8.set(bytes, input);
    return answer(M, M._dekompviz_analyse(input, bytes.length, namePtr, maxDot, maxComponents, langPtr, dotOnly ? 1 : 0));
  } finally {
    M._free(input);
    M._free(namePtr);
    M._free(langPtr);
  }
}

// The bytes the engine returned in place (at, of dekompviz_result_size()), as a list of copies of
// at most kChunk bytes: a Blob is made of them without one copy the size of the whole.
const kChunk = 8 << 20;

function chunksAt(M, at) {
  const start = at >>> 0;
  const size = M._dekompviz_result_size() >>> 0;
  const chunks = [];
  for (let off = 0; off < size; off += kChunk) chunks.push(M.HEAPU8.slice(start + off, start + Math.min(size, off + kChunk)));
  return chunks;
}

// A listing up to this size goes to the page whole, as one array of bytes; a larger one the
// page reads a range of lines at a time as its console scrolls.
const kWholeListing = 4 << 20;
const kNormalExit = new TextEncoder().encode('Normal EXIT\n');

// The run id of the analysis the engine keeps (the last answer's), which row requests name.
let keptId = null;

// The analysis on the page: the engine's answer with its byte fields as Uint8Arrays, the
// listing whole when it is small, and the two downloads as Blobs made here.
function answerAnalysis(M, id, text, millis) {
  const result = JSON.parse(text);
  result.millis = millis;
  if (result.error) return { result, transfer: [] };
  keptId = id;
  result.explain.first = withComponents(result.explain.first);
  result.warning_lines = warningRows(result.warning_lines);
  result.verdict = fromEscaped(result.verdict);
  result.dot = fromEscaped(result.dot);
  const listing = chunksAt(M, M._dekompviz_listing(0, result.listing_lines));
  result.listing = result.listing_size <= kWholeListing ? concat(listing) : null;
  result.console = new Blob([...listing, result.verdict, new Uint8Array([0x0a]), kNormalExit], { type: 'application/octet-stream' });
  result.report = new Blob(chunksAt(M, M._dekompviz_report()), { type: 'application/octet-stream' });
  const transfer = [result.verdict.buffer, result.dot.buffer];
  if (result.listing) transfer.push(result.listing.buffer);
  return { result, transfer };
}

function concat(parts) {
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

// The dependencies of the engine's rows answer, each with the component that its "inside"
// witness names as d.inside.
function withComponents({ dependencies, components }) {
  const byNumber = new Map(components.map((c) => [c.component, c]));
  for (const d of dependencies) if (d.witness.kind === 'inside') d.inside = byNumber.get(d.witness.component);
  return dependencies;
}

// The engine's warning lines in both languages ({ en: [...], hu: [...] }) as one row per
// warning, { en, hu }.
function warningRows({ en, hu }) {
  return en.map((line, i) => ({ en: line, hu: hu[i] }));
}

const kRowsOf = { dependencies: 0, components: 1, warnings: 2 };

// Rows [first, last) of what of the kept analysis: 'dependencies' (withComponents),
// 'components', 'warnings' (warningRows), or 'listing' (the bytes of those lines).
function rowsOf(M, what, first, last) {
  if (what === 'listing') return concat(chunksAt(M, M._dekompviz_listing(first, last)));
  const rows = JSON.parse(answer(M, M._dekompviz_rows(kRowsOf[what], first, last)));
  if (what === 'warnings') return warningRows(rows);
  return what === 'dependencies' ? withComponents(rows) : rows;
}

// The course analyses' lists that the page reads a range at a time, by their path in the
// document, and the rows of each that the first answer carries.
const kCourseLists = { cover: ['cover', 'dependencies'], keys: ['keys', 'keys'], forms: ['normal_forms', 'components'] };
const kFirstRows = 200;
// The largest course document parsed here: a JavaScript string ends at half a gigabyte, and its
// parse needs several times its size (a file of repeated lines has a warning per line in it).
const kMostCourseText = 256 << 20;
let course = null; // { id, doc } of the course analyses on the page

// The course document for the page: each long list replaced by { count, first }, the warnings
// left out, the document's bytes as a Blob.
function answerCourse(id, text, bytes) {
  const doc = JSON.parse(text);
  if (doc.error) return doc;
  course = { id, doc };
  // The input's warnings stay here too: the page shows those of the analysis, and a file of
  // repeated lines has as many as lines.
  const head = { ...doc, warnings: null, download: new Blob([bytes], { type: 'application/json' }), lists: {} };
  for (const [list, [part, key]] of Object.entries(kCourseLists)) {
    const rows = doc[part][key];
    head[part] = { ...doc[part], [key]: null };
    head.lists[list] = { count: rows.length, first: rows.slice(0, kFirstRows) };
  }
  return head;
}

function courseRows(what, first, last) {
  const [part, key] = kCourseLists[what];
  return course.doc[part][key].slice(first, last);
}

self.onmessage = async (event) => {
  const { id, purpose, bytes, name, maxDot, maxComponents, lang, attrs } = event.data;
  try {
    engine ??= createEngine();
    const M = await engine;
    // An opened file comes as its File, read here; other input as its bytes.
    const input = bytes instanceof Blob ? new Uint8Array(await bytes.arrayBuffer()) : bytes && new Uint8Array(bytes);
    M.onProgress = (en, hu) => self.postMessage({ id, purpose: 'progress', of: purpose, text: { en, hu } });
    if (purpose === 'rows') {
      const { req, what, first, last, of } = event.data;
      const current = of === 'course' ? course?.id : keptId;
      if (id !== current) return self.postMessage({ id, purpose, req, error: 'gone' });
      const rows = of === 'course' ? courseRows(what, first, last) : rowsOf(M, what, first, last);
      self.postMessage({ id, purpose, req, rows }, rows instanceof Uint8Array ? [rows.buffer] : []);
      return;
    }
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
      course = null;
      const at = courseAt(M, input, name, attrs && new Uint8Array(attrs)) >>> 0;
      const size = M._dekompviz_result_size() >>> 0;
      if (size > kMostCourseText) return self.postMessage({ id, purpose, result: { error: 'large', size } });
      const text = new TextDecoder().decode(M.HEAPU8.subarray(at, at + size));
      self.postMessage({ id, purpose, result: answerCourse(id, text, M.HEAPU8.slice(at, at + size)) });
      return;
    }
    if (purpose === 'picture') {
      // The picture in names read as ISO 8859-2 comes from the input turned into UTF-8 (main.js
      // drawPicture); turned here, so that the page's thread never decodes a large input.
      const utf8 = event.data.toUtf8 ? new TextEncoder().encode(new TextDecoder('iso-8859-2').decode(input)) : input;
      const result = JSON.parse(analyse(M, utf8, name, maxDot, maxComponents, lang, true));
      if (!result.error) result.dot = fromEscaped(result.dot);
      self.postMessage({ id, purpose, result }, result.error ? [] : [result.dot.buffer]);
      return;
    }
    // The time of the WebAssembly call alone, to compare with the native tools.
    const started = performance.now();
    const text = analyse(M, input, name, maxDot, maxComponents, lang, false);
    const millis = performance.now() - started;
    const { result, transfer } = answerAnalysis(M, id, text, millis);
    self.postMessage({ id, purpose, result }, transfer);
  } catch (err) {
    engine = null;
    keptId = null;
    course = null;
    self.postMessage({ id, purpose, error: String((err && err.message) || err) });
  }
};
