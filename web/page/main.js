// main: the page's wiring. The input is the text area (sent as UTF-8) or the bytes of an
// opened or dropped file, untouched until the text is edited; the analysis runs in the engine
// worker while the page shows a busy state that can be cancelled, and stays there: the page
// asks it for the rows it draws (paged_rows.js). The course analyses run in a worker of their
// own, which keeps their long lists likewise; the picture is drawn in a third worker once the
// result is on the page.
//
// The traps: files are checked for size before they are read (a 300 MB file must not be
// loaded to be refused), a worker that was cancelled or crashed is replaced rather than reused,
// an answer that arrives after a newer run started is dropped (runs carry an id), and the
// analysis and the course analyses, which answer one input, go when the input changes
// (inputChanged), so that they never stand beside an input they were not computed for. The practice draws its exercise
// into the text area like any other input, and keeps the exercise it checks answers against.
// Tested by web/tests/page.test.mjs in headless Chromium.
import { decode, encode, firstNul, fromEscaped, guessEncoding, guessEncodingSliced, isEmptyInput, splitLines } from './bytes.js';
import { renderCourse } from './course.js';
import { PagedRows } from './paged_rows.js';
import { kLabels } from './labels.js';
import { answerValues, checksFor, exerciseOf, renderExercise, renderMistake, renderVerdicts } from './practice.js';
import { renderResult } from './render.js';
import { ShareError, exerciseFragment, kMaxFragment, makeFragment, readFragment, splitFragment } from './share.js';
import engineWorkerSource from 'bundled:engine-worker';
import pictureWorkerSource from 'bundled:picture-worker';
import examples from 'bundled:examples';

// The largest file the page takes. The engine's WebAssembly memory ends at 4 GB, and the
// analysis holds about seven times its input there (the input, what is read from it, the
// explanation, the listing and the report that the page reads in parts); the course analyses
// run beside it in a second engine. A 20,000-dependency profiled input is about 1.3 MB.
const kMaxMegabytes = 256;
const kMaxBytes = kMaxMegabytes * 1024 * 1024;
// The most input a link carries. A link the page makes is under 64 KB (share.js) and deflate
// packs text a hundredfold at most in practice; a link past this is damaged, or made to fill
// the page's memory as it is unpacked.
const kMaxLinkBytes = 8 * 1024 * 1024;
// A file larger than this shows only its beginning in the text area: a text area of hundreds of
// megabytes holds the page's thread for seconds at every layout.
const kShownBytes = 1024 * 1024;
// Above this many dependencies or components the full picture is not drawn: it is not
// readable, and dot needs minutes to lay out a few hundred dependencies. The engine writes a
// summary picture instead (explain_dot.h's kiirOsszegzoDot), which dot lays out quickly.
const kMaxPictureDependencies = 40;
const kMaxPictureComponents = 30;

const $ = (id) => document.getElementById(id);

// The language chosen last time, kept by the browser for this page only.
const kLangKey = 'dekompviz-lang';

function storedLang() {
  try {
    const lang = localStorage.getItem(kLangKey);
    if (lang === 'hu' || lang === 'en') return lang;
  } catch {
    // Storage can be switched off; the browser's language decides then.
  }
  return navigator.language && navigator.language.startsWith('hu') ? 'hu' : 'en';
}

function storeLang(lang) {
  try {
    localStorage.setItem(kLangKey, lang);
  } catch {
    // Not remembered, nothing else lost.
  }
}

const state = {
  lang: storedLang(),
  file: null, // { name, bytes } while the input is a file
  result: null,
  input: null, // { bytes, name, encoding, lang } of the answer on the page (lang: its picture's)
  pending: null, // the same for the run in the worker
  inputEncoding: 'utf-8',
  runId: 0,
  course: null, // { doc, encoding } of the course analyses on the page
  pendingCourseEncoding: null, // the encoding of the input of the course run in the worker
  courseId: 0,
  courseAsked: false, // the course analyses were asked for: Analyse computes them again
  exercise: null, // the practice's exercise (practice.js exerciseOf)
  exerciseId: 0,
  pendingExercise: null, // { kind, size, number, fill } of the exercise the worker draws
  verdict: null, // { which, values, checks, results } or { mistake } of the practice's last check
  pendingCheck: null, // { which, values, checks } of the checks in the worker
  checkId: 0,
  engine: null, // the worker of the analysis (its rows are read from there) and of the practice
  courseEngine: null, // the worker of the course analyses, which keeps their long lists, and of
  // the pictures that need a second run
  pictureAsked: false, // a picture is asked of the course analyses' worker
  asked: new Map(), // request number -> { resolve, reject } of the rows asked of a worker
  askedId: 0,
  picture: null,
  pictureDrawing: false, // the picture worker is busy with a layout
  timer: null,
  tick: null, // redraws the busy line while the analysis runs
  stage: null, // { en, hu }: the stage the analysis is in, as the engine last told it
};

function labels() {
  return kLabels[state.lang];
}

function workerFrom(source) {
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  const worker = new Worker(url);
  URL.revokeObjectURL(url);
  return worker;
}

// --- Messages and busy state -------------------------------------------------------------

function showMessage(text) {
  const m = $('message');
  m.textContent = text;
  m.hidden = !text;
}

// A disabled or hidden button loses the focus to the page's body, which leaves a keyboard user
// nowhere: the focus that was on Analyse moves to Cancel while the run lasts, and back.
function setBusy(busy) {
  clearInterval(state.timer);
  state.stage = null;
  const focused = document.activeElement;
  const hadFocus = focused === $('analyse') || focused === $('cancel');
  $('busy').hidden = !busy;
  $('analyse').disabled = busy;
  if (hadFocus) $(busy ? 'cancel' : 'analyse').focus();
  document.body.classList.toggle('busy', busy);
  if (busy) {
    const started = performance.now();
    const tick = () => {
      const seconds = ((performance.now() - started) / 1000).toFixed(1);
      $('busy-text').textContent = state.stage ? labels().busyIn(state.stage[state.lang], seconds) : labels().busy(seconds);
    };
    tick();
    state.timer = setInterval(tick, 200);
    state.tick = tick;
  }
}

// The stage the engine is in, shown beside the clock at once (the engine tells its stage when it
// changes, at most every 100 ms: an analysis that ends sooner shows its first stage all the
// same); the course analyses show theirs at once too.
function showProgress({ id, of, text }) {
  if (of === 'answer' && id === state.runId && !$('busy').hidden) {
    state.stage = text;
    state.tick();
  }
  if (of === 'course' && id === state.courseId) $('course-busy-text').textContent = labels().courseBusyIn(text[state.lang]);
}

// which: 'engine' or 'courseEngine'.
function stopEngine(which) {
  if (state[which]) state[which].terminate();
  state[which] = null;
}

// A layout in Graphviz runs to its end once begun: a picture no longer wanted is stopped with
// its worker, so that the next picture never waits behind it. An idle worker is kept, and
// with it Graphviz, loaded once.
function stopPicture() {
  if (state.picture && state.pictureDrawing) {
    state.picture.terminate();
    state.picture = null;
  }
  setPictureBusy(false);
}

// The focus moves from Cancel to the picture's section, as in setBusy.
function setPictureBusy(busy) {
  const hadFocus = document.activeElement === $('picture-cancel');
  state.pictureDrawing = busy;
  $('picture-busy').hidden = !busy;
  if (hadFocus && !busy) $('analyse').focus();
}

function cancelPicture() {
  stopPicture();
  $('picture-note').textContent = labels().pictureCancelled;
}

// --- Labels and language -----------------------------------------------------------------

function applyLabels() {
  const L = labels();
  document.documentElement.lang = state.lang;
  document.title = 'dekompviz';
  for (const e of document.querySelectorAll('[data-label]')) e.textContent = L[e.dataset.label];
  $('text').placeholder = L.placeholder;
  $('examples').options[0].textContent = L.chooseExample;
  for (const o of $('practice-kind').options) o.textContent = L.kinds[o.value];
  for (const o of $('practice-size').options) o.textContent = L.sizes[o.value];
  $('practice-number').placeholder = L.numberPlaceholder;
  showSource();
}

function showSource() {
  const L = labels();
  $('source').textContent = state.file
    ? L.fromFile(state.file.name, state.file.bytes.length, state.file.encoding.toUpperCase()) +
      (state.file.bytes.length > kShownBytes ? ' ' + L.shownPart(kShownBytes / 1024 / 1024) : '')
    : L.fromText;
}

// --- Input -------------------------------------------------------------------------------

// The input: the file's bytes, or the text area's as UTF-8; encoding: the one its names are
// shown in when the menu says "automatic" (a file's is found once, when it is opened).
function inputBytes() {
  if (state.file) return { ...state.file };
  const bytes = new TextEncoder().encode($('text').value);
  return { bytes, name: 'text', encoding: guessEncoding(bytes) };
}

async function takeFile(file) {
  showMessage('');
  const L = labels();
  if (file.size > kMaxBytes) {
    showMessage(L.errTooLarge((file.size / 1024 / 1024).toFixed(1), kMaxMegabytes));
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (err) {
    showMessage(L.errRead(err.message));
    return;
  }
  const nul = firstNul(bytes);
  if (nul >= 0) {
    showMessage(L.errBinary(nul));
    return;
  }
  const encoding = await guessEncodingSliced(bytes);
  state.file = { name: file.name, bytes, encoding, blob: file };
  $('text').value = decode(bytes.subarray(0, kShownBytes), encoding);
  $('examples').value = '';
  showSource();
  inputChanged();
}

function takeText() {
  state.file = null;
  showSource();
  inputChanged();
}

// The input's bytes as a message carries them: an opened file as its File, which a worker reads
// for itself (passed by reference: no copy of a large file on this thread), other bytes as a
// copy that is moved.
function carried(input) {
  if (input.blob) return { bytes: input.blob, transfer: [] };
  const copy = input.bytes.slice();
  return { bytes: copy.buffer, transfer: [copy.buffer] };
}

// The results answer the input they were computed for: when it changes, they go, a run still
// in the worker is dropped, and a note says how to have them again.
function inputChanged() {
  analysisGone();
  courseGone();
}

// An analysis still running answers the old input: the worker is stopped rather than left to
// finish work whose answer nobody will see, which would hold up the next run.
function analysisGone() {
  if (!state.result && $('busy').hidden) return;
  if (!$('busy').hidden) stopAnalysis();
  ++state.runId;
  stopPicture();
  state.result = null;
  $('result').replaceChildren();
  $('picture-section').hidden = true;
  $('result-stale').hidden = false;
}

function courseGone() {
  if (!state.course && $('course-busy').hidden) return;
  ++state.courseId;
  setCourseBusy(false);
  state.course = null;
  $('course-result').replaceChildren();
  $('course-stale').hidden = false;
}

// A synthesis of the course analyses becomes the input: as text when it is UTF-8, otherwise as
// the bytes of a file, so that ISO 8859-2 names stay the same bytes.
function loadInput(bytes, fileName) {
  if (guessEncoding(bytes) === 'utf-8') {
    state.file = null;
    $('text').value = decode(bytes, 'utf-8');
  } else {
    state.file = { name: fileName, bytes, encoding: 'iso-8859-2' };
    $('text').value = decode(bytes, 'iso-8859-2');
  }
  $('examples').value = '';
  showSource();
  inputChanged();
  showMessage('');
  $('text').focus();
}

// --- Analysis ----------------------------------------------------------------------------

function analyse() {
  const L = labels();
  showMessage('');
  const input = inputBytes();
  const { bytes, name, encoding } = input;
  if (isEmptyInput(bytes)) {
    showMessage(L.errEmpty);
    return;
  }
  // An opened file was checked when it was taken.
  const nul = input.blob ? -1 : firstNul(bytes);
  if (nul >= 0) {
    showMessage(L.errBinary(nul));
    return;
  }
  if (bytes.length > kMaxBytes) {
    showMessage(L.errTooLarge((bytes.length / 1024 / 1024).toFixed(1), kMaxMegabytes));
    return;
  }
  const id = ++state.runId;
  stopPicture();
  state.engine ??= startEngine();
  // The previous answer goes: it would read as the answer to the new input.
  state.result = null;
  $('result').replaceChildren();
  $('picture-section').hidden = true;
  $('result-stale').hidden = true;
  setBusy(true);
  state.pending = { ...input, lang: state.lang };
  const sent = carried(input);
  state.engine.postMessage(
    { id, purpose: 'answer', bytes: sent.bytes, name, maxDot: kMaxPictureDependencies, maxComponents: kMaxPictureComponents, lang: state.lang },
    sent.transfer,
  );
  // Course analyses asked for before answer the input of this analysis too.
  if (state.courseAsked && !state.course) runCourse();
}

// Rows of what of the answer of run id (of: 'answer' or 'course') from the worker that keeps
// them; a promise of their array.
function askRows(which, of, id, what, first, last) {
  const worker = state[which];
  if (!worker) return Promise.reject(new Error('gone'));
  const req = ++state.askedId;
  const promise = new Promise((resolve, reject) => state.asked.set(req, { resolve, reject }));
  worker.postMessage({ id, purpose: 'rows', of, req, what, first, last });
  return promise;
}

function rowsAnswer({ req, rows, error }) {
  const asked = state.asked.get(req);
  if (!asked) return;
  state.asked.delete(req);
  if (error) asked.reject(new Error(error));
  else asked.resolve(rows);
}

// The analysis's long lists, read from the worker as they scroll into view.
function pagedAnalysis(result, id) {
  const x = result.explain;
  x.dependencies = new PagedRows(x.dependency_count, x.first, (first, last) =>
    askRows('engine', 'answer', id, 'dependencies', first, last),
  );
  result.warnings = new PagedRows(result.warning_count, result.warning_lines, (first, last) =>
    askRows('engine', 'answer', id, 'warnings', first, last),
  );
  if (!result.listing) {
    result.listingLines = new PagedRows(result.listing_lines, [], (first, last) =>
      askRows('engine', 'answer', id, 'listing', first, last).then(splitLines),
    );
  }
}

function startEngine(which = 'engine') {
  const worker = workerFrom(engineWorkerSource);
  worker.onmessage = (event) => {
    const { id, purpose, result, error } = event.data;
    if (purpose === 'progress') return showProgress(event.data);
    if (purpose === 'rows') return rowsAnswer(event.data);
    if (purpose === 'course') return id === state.courseId && courseAnswer(result, error);
    if (purpose === 'exercise') return id === state.exerciseId && exerciseAnswer(result, error);
    if (purpose === 'check') return id === state.checkId && checkAnswer(result, error);
    if (id !== state.runId) return;
    if (purpose === 'picture') {
      state.pictureAsked = false;
      return renderPicture(error ?? result.error, result?.dot);
    }
    setBusy(false);
    const L = labels();
    if (error) return showMessage(L.errInternal(error));
    if (result.error === 'memory') return showMessage(L.errMemory);
    if (result.error) return showMessage(L.errInternal(result.error));
    pagedAnalysis(result, id);
    state.result = result;
    state.input = state.pending;
    state.inputEncoding = state.input.encoding;
    showResult();
    drawPicture();
  };
  worker.onerror = (event) => {
    event.preventDefault();
    stopEngine(which);
    if (which === 'courseEngine') {
      setCourseBusy(false);
      if (state.pictureAsked) {
        state.pictureAsked = false;
        setPictureBusy(false);
        $('picture-note').textContent = labels().pictureFailed(event.message || 'worker');
      }
      showCourseMessage(labels().errInternal(event.message || 'worker'));
      return;
    }
    setBusy(false);
    $('practice-busy').hidden = true;
    showMessage(labels().errInternal(event.message || 'worker'));
  };
  return worker;
}

// Each Cancel stops its own worker, and with it what runs there: the analysis's (with the
// practice's), or the course analyses'. The other worker keeps what it holds for the page.
function cancelAnalysis() {
  if (!$('busy').hidden) showMessage(labels().cancelled);
  stopAnalysis();
}

function cancelCourse() {
  if (!$('course-busy').hidden) showCourseMessage(labels().cancelled);
  ++state.courseId;
  stopEngine('courseEngine');
  setCourseBusy(false);
  // A picture asked of that worker is asked again of the next one.
  if (state.pictureAsked && state.result) drawPicture();
}

function stopAnalysis() {
  ++state.runId;
  stopPicture();
  ++state.exerciseId;
  ++state.checkId;
  stopEngine('engine');
  setBusy(false);
  $('practice-busy').hidden = true;
}

// --- Course analyses ---------------------------------------------------------------------

function showCourseMessage(text) {
  $('course-message').textContent = text;
  $('course-message').hidden = !text;
}

// The course analyses have a worker of their own: they run beside an analysis, and their
// Cancel stops them alone. The focus moves as in setBusy.
function setCourseBusy(busy) {
  const focused = document.activeElement;
  const hadFocus = focused === $('course-run') || focused === $('course-cancel');
  $('course-busy').hidden = !busy;
  $('course-busy-text').textContent = labels().courseBusy;
  $('course-run').disabled = busy;
  if (hadFocus) $(busy ? 'course-cancel' : 'course-run').focus();
}

function runCourse() {
  const L = labels();
  showCourseMessage('');
  const input = inputBytes();
  const { bytes, name, encoding: guessed } = input;
  if (isEmptyInput(bytes)) return showCourseMessage(L.errEmpty);
  const nul = input.blob ? -1 : firstNul(bytes);
  if (nul >= 0) return showCourseMessage(L.errBinary(nul));
  if (bytes.length > kMaxBytes) {
    return showCourseMessage(L.errTooLarge((bytes.length / 1024 / 1024).toFixed(1), kMaxMegabytes));
  }
  const encoding = $('encoding').value === 'auto' ? guessed : $('encoding').value;
  // The names typed for the closure are written in the input's own encoding, so that they
  // name the same bytes as the input's names.
  const typed = $('closure-attrs').value.trim();
  const attrs = typed ? encode(typed, encoding) : null;
  const id = ++state.courseId;
  state.courseAsked = true;
  state.course = null;
  $('course-result').replaceChildren();
  $('course-stale').hidden = true;
  state.pendingCourseEncoding = encoding;
  state.courseEngine ??= startEngine('courseEngine');
  setCourseBusy(true);
  const sent = carried(input);
  state.courseEngine.postMessage({ id, purpose: 'course', bytes: sent.bytes, name, attrs: attrs && attrs.buffer }, [
    ...sent.transfer,
    ...(attrs ? [attrs.buffer] : []),
  ]);
}

function courseAnswer(result, error) {
  setCourseBusy(false);
  const L = labels();
  if (error) return showCourseMessage(L.errInternal(error));
  if (result.error === 'empty') return showCourseMessage(L.courseEmpty);
  if (result.error === 'unknown') return showCourseMessage(L.courseUnknown(decode(fromEscaped(result.name), state.pendingCourseEncoding)));
  if (result.error === 'memory') return showCourseMessage(L.errMemory);
  if (result.error === 'large') return showCourseMessage(L.courseTooLarge(Math.ceil(result.size / 1024 / 1024)));
  if (result.error) return showCourseMessage(L.errInternal(result.error));
  const id = state.courseId;
  for (const [list, { count, first }] of Object.entries(result.lists)) {
    result.lists[list] = new PagedRows(count, first, (from, to) => askRows('courseEngine', 'course', id, list, from, to));
  }
  state.course = { doc: result, encoding: state.pendingCourseEncoding };
  showCourse();
}

function showCourse() {
  const out = $('course-result');
  out.replaceChildren();
  if (!state.course) return;
  const chosen = $('encoding').value;
  const encoding = chosen === 'auto' ? state.course.encoding : chosen;
  out.append(...renderCourse(state.course.doc, labels(), encoding, loadInput));
}

function displayEncoding() {
  const chosen = $('encoding').value;
  return chosen === 'auto' ? state.inputEncoding : chosen;
}

function showResult() {
  const out = $('result');
  out.replaceChildren();
  if (!state.result) return;
  out.append(...renderResult(state.result, state.lang, labels(), displayEncoding()));
}

// --- Links --------------------------------------------------------------------------------

function showShareNote(text) {
  $('share-note').textContent = text;
}

// Makes the link to this input and view, shows it and puts it on the clipboard; the page's own
// address takes it too, so a bookmark or a reload keeps the input.
async function share() {
  const L = labels();
  showMessage('');
  showShareNote('');
  $('share-box').hidden = true;
  const { bytes } = inputBytes();
  if (isEmptyInput(bytes)) {
    showMessage(L.errEmpty);
    return;
  }
  let fragment;
  try {
    fragment = await makeFragment({
      bytes,
      file: state.file?.name ?? null,
      lang: state.lang,
      names: $('encoding').value,
      closure: $('closure-attrs').value,
    });
  } catch (err) {
    if (err instanceof ShareError) {
      showMessage(L.shareTooLong(Math.ceil(err.detail / 1024), kMaxFragment / 1024));
    } else {
      showMessage(L.errInternal(String((err && err.message) || err)));
    }
    return;
  }
  // The exercise goes with the input: the practice then checks answers against it.
  if (state.exercise) fragment += '&' + exerciseFragment(state.exercise);
  history.replaceState(null, '', '#' + fragment);
  const link = location.href;
  $('share-link').value = link;
  $('share-box').hidden = false;
  try {
    await navigator.clipboard.writeText(link);
    showShareNote(L.shareCopied);
  } catch {
    // No clipboard (a page from file://, a refused permission): the field is there to copy.
    $('share-link').select();
    showShareNote(L.shareSelect);
  }
}

// Opens what the address's fragment holds: its input, which is analysed, and its exercise,
// which is drawn (into the text area too, unless the fragment brings an input of its own). A
// damaged link leaves the page as it was, with a message.
async function openLink() {
  const fragment = location.hash.slice(1);
  if (!fragment) return;
  let parts;
  let shared = null;
  try {
    parts = splitFragment(fragment);
    if (parts.input !== null) shared = await readFragment(parts.input, kMaxLinkBytes);
  } catch {
    showMessage(labels().shareBroken);
    return;
  }
  if (parts.exercise) {
    const { kind, size, number } = parts.exercise;
    drawExercise(kind, size, number, shared === null);
  }
  if (shared === null) return;
  state.lang = shared.lang;
  $('lang').value = shared.lang;
  $('encoding').value = shared.names;
  $('closure-attrs').value = shared.closure;
  state.file = shared.file === null ? null : { name: shared.file, bytes: shared.bytes, encoding: guessEncoding(shared.bytes) };
  $('text').value = decode(shared.bytes, state.file ? state.file.encoding : 'utf-8');
  $('examples').value = '';
  applyLabels();
  inputChanged();
  analyse();
}

// --- Practice -----------------------------------------------------------------------------

function showPracticeMessage(text) {
  $('practice-message').textContent = text;
  $('practice-message').hidden = !text;
}

// A number of 64 bits, as the command line takes it, from the browser's random source.
function randomNumber() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

// Asks the engine for the exercise; fill: its input goes into the text area.
function drawExercise(kind, size, number, fill = true) {
  showPracticeMessage('');
  const id = ++state.exerciseId;
  state.pendingExercise = { kind, size, number, fill };
  state.engine ??= startEngine();
  $('practice-busy').hidden = false;
  state.engine.postMessage({ id, purpose: 'exercise', kind, size, number });
}

function drawFromForm(fresh) {
  if (fresh || $('practice-number').value.trim() === '') $('practice-number').value = randomNumber();
  drawExercise($('practice-kind').value, $('practice-size').value, $('practice-number').value.trim());
}

function exerciseAnswer(result, error) {
  $('practice-busy').hidden = true;
  const L = labels();
  const { kind, size, number, fill } = state.pendingExercise;
  if (error) return showPracticeMessage(L.errInternal(error));
  if (result.error === 'kind') return showPracticeMessage(L.errKind(kind));
  if (result.error === 'size') return showPracticeMessage(L.errSize(size));
  if (result.error === 'number') return showPracticeMessage(L.errNumber);
  if (result.error === 'memory') return showPracticeMessage(L.errMemory);
  if (result.error) return showPracticeMessage(L.errInternal(result.error));
  state.exercise = exerciseOf(kind, size, number, result);
  // A check of the exercise before answers that one.
  ++state.checkId;
  state.verdict = null;
  $('practice-kind').value = kind;
  $('practice-size').value = size;
  $('practice-number').value = number;
  if (fill) {
    state.file = null;
    $('text').value = state.exercise.input;
    $('examples').value = '';
    showSource();
    inputChanged();
    // The address names the exercise, for a teacher to hand round; the input's part, if there
    // was one, named another input.
    history.replaceState(null, '', '#' + exerciseFragment(state.exercise));
  }
  showPractice({});
}

// The exercise on the page, in the page's language, its fields holding values, with the last
// verdict (an edit of the answer takes it away, so it is the verdict on these values).
function showPractice(values) {
  const view = $('practice-exercise');
  if (!state.exercise) return;
  view.replaceChildren(renderExercise(state.exercise, state.lang, labels(), values));
  showVerdict();
}

function showVerdict() {
  const v = state.verdict;
  const out = $('practice-result');
  if (!out) return;
  out.replaceChildren();
  if (!v) return;
  if (v.mistake) {
    out.append(renderMistake(v.mistake(labels())));
    return;
  }
  out.append(...renderVerdicts(state.exercise, v.which, v.values, v.checks, v.results, state.lang, labels()));
}

// Checks the answer (which === 'answer') or the closure on the way (which === 'closure').
function checkPractice(which) {
  const values = answerValues($('practice-exercise'));
  const asked = checksFor(state.exercise, values, which);
  if (asked.mistake) {
    // The page's own words (no program has them), in whatever language is chosen later too.
    state.verdict = { mistake: (L) => L[asked.mistake] };
    showVerdict();
    return;
  }
  if (asked.checks.length === 0) {
    state.verdict = { which, values, checks: [], results: [] };
    showVerdict();
    return;
  }
  const id = ++state.checkId;
  state.pendingCheck = { which, values, checks: asked.checks };
  state.engine ??= startEngine();
  $('practice-busy').hidden = false;
  $('practice-result').replaceChildren();
  const checks = asked.checks.map(({ answer, command, ...engine }) => engine);
  state.engine.postMessage({ id, purpose: 'check', checks });
}

function checkAnswer(result, error) {
  $('practice-busy').hidden = true;
  if (error) {
    state.verdict = { mistake: (L) => L.errInternal(error) };
  } else {
    state.verdict = { ...state.pendingCheck, results: result };
  }
  showVerdict();
}

// --- Picture -----------------------------------------------------------------------------

// The DOT of the answer writes a byte that is not UTF-8 as the text \xNN, which is right for
// Graphviz on the command line but unreadable for ISO 8859-2 names. So when names show as ISO
// 8859-2, the picture comes from a second run of the engine on the input turned into UTF-8:
// the same names, one to one, so the same graph. So does a picture in a language other than
// the answer's. On a large input that run costs what the analysis did (past the bounds only
// the summary is drawn, but from the whole analysis).
function drawPicture() {
  const L = labels();
  stopPicture();
  const result = state.result;
  $('picture-section').hidden = false;
  $('picture').replaceChildren();
  $('picture-summary').textContent = result.picture.kind === 'summary' ? summaryNote(result.explain, result.picture, L) : '';
  $('picture-note').textContent = '';
  setPictureBusy(true);
  const utf8 = displayEncoding() === 'utf-8';
  if (utf8 && state.input.lang === state.lang) {
    renderPicture(null, result.dot);
    return;
  }
  const sent = carried(state.input);
  // The second run goes to the course analyses' worker: beside the analysis that the engine
  // worker keeps, it would need twice the memory in one engine. Workers answer in the order
  // they are asked: the last request is drawn last.
  state.courseEngine ??= startEngine('courseEngine');
  state.pictureAsked = true;
  state.courseEngine.postMessage(
    {
      id: state.runId,
      purpose: 'picture',
      bytes: sent.bytes,
      toUtf8: !utf8,
      name: state.input.name,
      maxDot: kMaxPictureDependencies,
      maxComponents: kMaxPictureComponents,
      lang: state.lang,
    },
    sent.transfer,
  );
}

// The line over a summary picture: that it is one, why, and what it leaves out (picture: the
// engine's bounds of the summary).
function summaryNote(explain, picture, L) {
  const n = explain.dependency_count;
  const k = explain.component_count;
  return [
    L.pictureSummary(n, k, kMaxPictureDependencies, kMaxPictureComponents),
    explain.lost === 0 ? L.summaryNothingLost : null,
    k > picture.components || explain.lost > picture.lost ? L.summaryCounted(picture.components, picture.lost) : null,
  ]
    .filter(Boolean)
    .join(' ');
}

// How far a picture may shrink to fit its box and stay readable: Graphviz's 11-point labels at
// four fifths of their size. A wider picture keeps its own size and its box scrolls.
const kMostShrink = 0.8;

function fitPicture() {
  const img = $('picture-image');
  if (!img || !img.naturalWidth) return;
  img.classList.toggle('fit', img.naturalWidth * kMostShrink <= $('picture').clientWidth);
}

function renderPicture(error, dot) {
  if (error) {
    setPictureBusy(false);
    $('picture-note').textContent = labels().pictureFailed(error);
    return;
  }
  // A picture of the same answer asked for again (another language) replaces the one drawn.
  stopPicture();
  setPictureBusy(true);
  state.picture ??= workerFrom(pictureWorkerSource);
  const id = state.runId;
  state.picture.onerror = (event) => {
    event.preventDefault();
    state.picture = null;
    setPictureBusy(false);
    $('picture-note').textContent = labels().pictureFailed(event.message || 'worker');
  };
  state.picture.onmessage = (event) => {
    if (event.data.id !== state.runId) return;
    setPictureBusy(false);
    if (event.data.error) {
      $('picture-note').textContent = labels().pictureFailed(event.data.error);
      return;
    }
    $('picture-note').textContent = '';
    // An <img> shows the SVG without running anything inside it.
    const url = URL.createObjectURL(new Blob([event.data.svg], { type: 'image/svg+xml' }));
    const img = document.createElement('img');
    img.id = 'picture-image';
    img.alt = labels().picture;
    img.addEventListener('load', fitPicture);
    img.src = url;
    $('picture').replaceChildren(img);
  };
  state.picture.postMessage({ id, dot: decode(dot, 'utf-8') });
}

// --- Wiring ------------------------------------------------------------------------------

function fillPractice() {
  const L = labels();
  for (const kind of Object.keys(L.kinds)) $('practice-kind').append(new Option(kind, kind));
  for (const size of Object.keys(L.sizes)) $('practice-size').append(new Option(size, size));
}

function fillExamples() {
  const menu = $('examples');
  menu.append(new Option('', ''));
  for (const e of examples) menu.append(new Option(e.name, e.name));
  menu.addEventListener('change', () => {
    const e = examples.find((x) => x.name === menu.value);
    if (!e) return;
    $('text').value = e.text;
    takeText();
    showMessage('');
  });
}

function wire() {
  $('lang').value = state.lang;
  $('lang').addEventListener('change', () => {
    state.lang = $('lang').value;
    storeLang(state.lang);
    applyLabels();
    showResult();
    showCourse();
    showPractice(answerValues($('practice-exercise')));
    if (state.result) drawPicture();
  });
  $('encoding').addEventListener('change', () => {
    showResult();
    showCourse();
    if (state.result) drawPicture();
  });
  // A typed edit makes the text no example's any more.
  $('text').addEventListener('input', () => {
    $('examples').value = '';
    takeText();
  });
  $('file').addEventListener('change', () => {
    const f = $('file').files[0];
    if (f) takeFile(f);
    $('file').value = '';
  });
  $('analyse').addEventListener('click', analyse);
  $('share').addEventListener('click', share);
  $('course-run').addEventListener('click', runCourse);
  $('course-cancel').addEventListener('click', cancelCourse);
  $('closure-attrs').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') runCourse();
  });
  $('practice-draw').addEventListener('click', () => drawFromForm(false));
  $('practice-new').addEventListener('click', () => drawFromForm(true));
  $('practice-number').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') drawFromForm(false);
  });
  // The exercise's buttons are made anew with it: one listener for all of them.
  $('practice-exercise').addEventListener('click', (e) => {
    if (e.target.id === 'practice-check') checkPractice('answer');
    if (e.target.id === 'practice-check-closure') checkPractice('closure');
  });
  // A verdict never stands beside an answer it was not given for.
  const answerEdited = () => {
    ++state.checkId;
    $('practice-busy').hidden = true;
    state.verdict = null;
    showVerdict();
  };
  $('practice-exercise').addEventListener('input', answerEdited);
  $('practice-exercise').addEventListener('change', answerEdited);
  // A link pasted into the address bar of the open page changes only the fragment.
  window.addEventListener('hashchange', openLink);
  window.addEventListener('resize', fitPicture);
  $('cancel').addEventListener('click', cancelAnalysis);
  $('picture-cancel').addEventListener('click', cancelPicture);
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    const f = e.dataTransfer.files[0];
    if (f) takeFile(f);
  });
}

fillExamples();
fillPractice();
wire();
applyLabels();
openLink().finally(() => {
  document.body.dataset.ready = 'true';
});
