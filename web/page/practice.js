// practice: an exercise of dekompviz-course as page elements: the exercise that the engine drew
// (the document of `dekompviz-course --format json exercise ... --answer`, and the text of its
// answer key), its question in the page's language, a form for the answer that its kind asks
// for, the checks that answer makes, their verdicts, and then the answer key as the program
// prints it. A typed answer is judged by the checks of `dekompviz-course check` (the
// engine's dekompviz_check) on the exercise's file and on answer.txt, the file the answer
// makes; an answer chosen from a list is compared with the exercise's answer key, which the
// engine computed with the exercise. Nothing here judges: every verdict, sentence and mistake
// is the engine's, and this file only picks what to show.
//
//   kind          the answer                   checked by
//   keys          candidate keys, one a line   check key --attrs LINE exercise.txt, a line each; then
//                 and the prime attributes     how many of the answer key's keys are among them,
//                                              and the prime attributes of the answer key
//   cover         dependencies, one a line     check cover exercise.txt answer.txt, answer.txt a
//                                              blank line and the lines (a claim file holds its
//                                              dependencies after a first blank line)
//   synthesis     components, one a line       check decomposition --nf 3nf --preserving answer.txt,
//                                              answer.txt the components, a blank line and the
//                                              exercise's dependencies; a name outside the
//                                              exercise's R is a mistake
//   normal-form   a form for each component    normal_forms of the answer key
//   preservation  yes or no                    dependency_preserving of the answer key
//   lossless      yes or no                    lossless_join.lossless of the answer key
// Every kind also takes a closure worked out on the way: check closure --attrs X --claim S
// exercise.txt.
// Tested by web/tests/page.test.mjs against dekompviz-course, in both languages.
import { decodeMarkedNames, fromEscaped } from './bytes.js';
import { el, setText } from './render.js';

const kExerciseFile = 'exercise.txt';
const kAnswerFile = 'answer.txt';

// The flags of dekompviz_check (web_engine.cpp).
const kPreserving = 4;

// Exercise and answer are UTF-8: the exercise's names are ASCII, and typed text is UTF-8.
const kEncoding = 'utf-8';

const kForms = ['BCNF', '3NF', '2NF', '1NF'];

function text(escaped) {
  return new TextDecoder().decode(fromEscaped(escaped));
}

function bytesOf(s) {
  return new TextEncoder().encode(s);
}

// A word of a command line as a POSIX shell reads it back.
function shellWord(word) {
  return /^[A-Za-z0-9_.,\/=-]+$/.test(word) ? word : `'${word.replace(/'/g, "'\\''")}'`;
}

// A command line of dekompviz-course as the shell words it is made of.
function command(...words) {
  return ['dekompviz-course', ...words].map(shellWord);
}

// A command line as page text: it wraps between its words only, so that a narrow screen never
// breaks an option at its hyphen; copied, it reads as typed.
function commandCode(words, attrs) {
  const code = el('code', attrs);
  words.forEach((w, i) => code.append(...(i ? [' '] : []), el('span', { class: 'word', text: w })));
  return code;
}

function download(bytes, fileName, label, cls) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  return el('a', { class: cls, href: url, download: fileName, text: label });
}

// The exercise as the page holds it: what the engine drew (web_engine.cpp's dekompviz_exercise,
// its document parsed as doc), and its input as text.
export function exerciseOf(kind, size, number, drawn) {
  return { kind, size, number, doc: drawn.doc, answerText: drawn.answer_text, input: text(drawn.doc.exercise.input) };
}

function exerciseCommand(ex) {
  return command('exercise', '--kind', ex.kind, '--number', ex.number, '--size', ex.size);
}

// --- The answer form -----------------------------------------------------------------------

function textAnswer(label, note) {
  return el(
    'div',
    {},
    el('label', { for: 'practice-answer', class: 'text-label', text: label }),
    el('textarea', { id: 'practice-answer', rows: '7', spellcheck: 'false', autocomplete: 'off' }, null),
    note ? el('p', { class: 'note', text: note }) : null,
  );
}

function choiceSelect(id, options) {
  const select = el('select', { id, name: id });
  for (const [v, t] of options) select.append(new Option(t, v));
  return select;
}

function yesNo(legend, L) {
  const select = choiceSelect('practice-yes-no', [['', L.choose], ['yes', L.yes], ['no', L.no]]);
  return el('p', {}, el('label', {}, el('span', { text: legend + ' ' }), select));
}

function normalFormAnswer(ex, L) {
  const rows = el('tbody');
  for (const c of ex.doc.answer.normal_forms.components) {
    const id = `practice-nf-${c.component}`;
    const options = [['', L.choose], ...kForms.map((f) => [f, f])];
    rows.append(
      el(
        'tr',
        {},
        el('td', {}, el('label', { for: id, text: `R${c.component}` })),
        el('td', { text: setText(c.attributes, kEncoding) }),
        el('td', {}, choiceSelect(id, options)),
      ),
    );
  }
  const head = el('tr', {}, ...[L.component, L.attributes, L.normalForm].map((t) => el('th', { text: t })));
  return el('div', {}, el('p', { text: L.answerNormalForm }), el('div', { class: 'table-box' }, el('table', { class: 'choices' }, el('thead', {}, head), rows)));
}

function answerForm(ex, L) {
  switch (ex.kind) {
    case 'keys':
      return el(
        'div',
        {},
        textAnswer(L.answerKeys, null),
        el('label', { for: 'practice-prime', class: 'text-label', text: L.answerPrime }),
        el('input', { type: 'text', id: 'practice-prime', spellcheck: 'false', autocomplete: 'off' }),
      );
    case 'cover':
      return textAnswer(L.answerCover, L.answerCoverNote);
    case 'synthesis':
      return textAnswer(L.answerSynthesis, L.answerSynthesisNote);
    case 'normal-form':
      return normalFormAnswer(ex, L);
    case 'preservation':
      return yesNo(L.answerPreservation, L);
    default:
      return yesNo(L.answerLossless, L);
  }
}

// The element of exercise ex in language lang (labels L), its fields holding values (by id, as
// answerValues reads them). The buttons are #practice-check and #practice-check-closure; the
// verdicts go into #practice-result.
export function renderExercise(ex, lang, L, values) {
  const form = answerForm(ex, L);
  const closure = el(
    'details',
    { id: 'practice-closure' },
    el('summary', { text: L.closureStep }),
    el(
      'div',
      { class: 'input-row' },
      el('label', {}, el('span', { text: L.closureX + ' ' }), el('input', { type: 'text', id: 'practice-x', spellcheck: 'false', autocomplete: 'off' })),
      el('label', {}, el('span', { text: L.closurePlus + ' ' }), el('input', { type: 'text', id: 'practice-plus', spellcheck: 'false', autocomplete: 'off' })),
      el('button', { type: 'button', id: 'practice-check-closure', text: L.checkClosure }),
    ),
  );
  closure.open = Boolean(values.closureOpen);
  const view = el(
    'div',
    {},
    el('p', { class: 'note' }, L.exerciseCommand + ' ', commandCode(exerciseCommand(ex), { id: 'practice-command' })),
    el('pre', { id: 'practice-input', class: 'input', text: ex.input }),
    el('p', { id: 'practice-question' }, el('strong', { text: L.question }), ' ' + ex.doc.exercise.question[lang]),
    el('p', { class: 'downloads' }, download(bytesOf(ex.input), kExerciseFile, L.downloadExercise, 'download-exercise')),
    form,
    el('p', {}, el('button', { type: 'button', id: 'practice-check', text: L.check })),
    closure,
    el('div', { id: 'practice-result', 'aria-live': 'polite' }),
  );
  for (const f of view.querySelectorAll('textarea, input, select')) {
    if (f.id in values) f.value = values[f.id];
  }
  return view;
}

// The values of the fields of the exercise on the page, by id, and whether the closure's
// fields are open (closureOpen), to build it again (a new language) with what was typed and
// chosen.
export function answerValues(root) {
  const values = {};
  for (const f of root.querySelectorAll('textarea, input, select')) values[f.id] = f.value;
  const closure = root.querySelector('#practice-closure');
  values.closureOpen = Boolean(closure?.open);
  return values;
}

// --- The checks ----------------------------------------------------------------------------

function checkOf(ex, claim, { other = null, attrs = null, claimed = null, nf = '', flags = 0, answer = null, words }) {
  return {
    claim,
    input: claim === 'decomposition' ? answer : bytesOf(ex.input),
    inputName: claim === 'decomposition' ? kAnswerFile : kExerciseFile,
    other,
    otherName: claim === 'decomposition' ? kExerciseFile : kAnswerFile,
    attrs: attrs === null ? null : bytesOf(attrs),
    claimed: claimed === null ? null : bytesOf(claimed),
    nf,
    flags,
    // Not for the engine: what the page shows beside the verdict.
    answer,
    command: command('check', claim, ...words),
  };
}

function lines(text) {
  return text.split('\n');
}

// The answer file of a cover: a blank line, then the lines typed.
function coverFile(typed) {
  return bytesOf('\n' + typed + (typed === '' || typed.endsWith('\n') ? '' : '\n'));
}

// The answer file of a synthesis: the components typed (a blank line would end them early, so
// blank lines go), a blank line, the exercise's dependencies.
function synthesisFile(ex, typed) {
  const components = lines(typed).filter((l) => l.trim() !== '');
  const dependencies = ex.input.slice(ex.input.indexOf('\n\n') + 2);
  return bytesOf(components.map((c) => c + '\n').join('') + '\n' + dependencies);
}

// What the answer in values asks of the engine: { checks } (a list, empty for an answer that
// is compared with the answer key) or { mistake } (the label of a choice left open), for the
// answer (which === 'answer') or the closure on the way (which === 'closure').
export function checksFor(ex, values, which) {
  if (which === 'closure') {
    const X = values['practice-x'] ?? '';
    const S = values['practice-plus'] ?? '';
    return { checks: [checkOf(ex, 'closure', { attrs: X, claimed: S, words: ['--attrs', X, '--claim', S, kExerciseFile] })] };
  }
  const typed = values['practice-answer'] ?? '';
  switch (ex.kind) {
    case 'keys': {
      const keys = lines(typed).map((l) => l.trim()).filter((l) => l !== '');
      // No key at all is the command line's mistake of an empty --attrs.
      if (keys.length === 0) keys.push('');
      return { checks: keys.map((k) => checkOf(ex, 'key', { attrs: k, words: ['--attrs', k, kExerciseFile] })) };
    }
    case 'cover': {
      const answer = coverFile(typed);
      return { checks: [checkOf(ex, 'cover', { other: answer, answer, words: [kExerciseFile, kAnswerFile] })] };
    }
    case 'synthesis': {
      const answer = synthesisFile(ex, typed);
      const check = checkOf(ex, 'decomposition', { other: bytesOf(ex.input), answer, nf: '3nf', flags: kPreserving, words: ['--nf', '3nf', '--preserving', kAnswerFile] });
      return { checks: [check] };
    }
    case 'normal-form': {
      const open = ex.doc.answer.normal_forms.components.some((c) => !values[`practice-nf-${c.component}`]);
      return open ? { mistake: 'chooseForms' } : { checks: [] };
    }
    default:
      return values['practice-yes-no'] ? { checks: [] } : { mistake: 'chooseYesNo' };
  }
}

// --- The verdicts --------------------------------------------------------------------------

function verdictBox(good, ...children) {
  return el('section', { class: `verdict-box ${good === null ? 'undecided' : good ? 'good' : 'bad'}` }, ...children);
}

function warningList(lines) {
  if (!lines.length) return null;
  const list = el('ul', { class: 'warnings' });
  for (const l of lines) list.append(el('li', { text: decodeMarkedNames(l, kEncoding) }));
  return list;
}

// One check's verdict: the word, the program's verdict and witness, the warnings about the
// files, the command line and the downloads.
function checkResult(check, r, lang, L) {
  if (r.error && r.error !== 'check') {
    return verdictBox(false, el('p', { text: r.error === 'memory' ? L.errMemory : L.errInternal(r.error) }));
  }
  const warnings = [...r.warning_lines[lang], ...r.other_warning_lines[lang]];
  const files = [
    el('p', { class: 'note' }, L.onCommandLine + ' ', commandCode(check.command, { class: 'check-command' })),
    el(
      'p',
      { class: 'downloads' },
      check.answer ? download(check.answer, kAnswerFile, L.downloadAnswer, 'download-answer') : null,
      r.document ? download(bytesOf(r.document), 'check.json', L.downloadCheck, 'download-check') : null,
    ),
  ];
  if (r.error) {
    return verdictBox(false, el('p', { class: 'words', text: L.wrong }), el('p', { class: 'mistake', text: text(r.message[lang]) }), warningList(warnings), ...files);
  }
  const t = r.text[lang];
  const witness = el('ul', { class: 'witness' });
  for (const w of t.witness) witness.append(el('li', { text: text(w) }));
  const rest = text(t.rest);
  const good = r.status === 0 ? true : r.status === 1 ? false : null;
  return verdictBox(
    good,
    el('p', { class: 'words', text: good === null ? L.undecided : good ? L.right : L.wrong }),
    el('p', { class: 'sentence', text: text(t.verdict) }),
    t.witness.length ? witness : null,
    rest ? el('pre', { class: 'rest', text: rest }) : null,
    warningList(warnings),
    ...files,
  );
}

// The prime attributes typed, against the answer key's: the sentences that say what is missing
// and what is too many, or that they are right. Names are compared as typed, trimmed, as the
// exercise's names are ASCII.
function primeSentences(ex, typed, L) {
  const want = ex.doc.answer.keys.prime.map(text);
  const given = new Set(typed.split(',').map((n) => n.trim()).filter((n) => n !== ''));
  const missing = want.filter((n) => !given.has(n));
  const extra = [...given].filter((n) => !want.includes(n)).sort();
  if (missing.length === 0 && extra.length === 0) return { right: true, sentences: [L.primeRight(setText(ex.doc.answer.keys.prime, kEncoding))] };
  const names = (list) => setText(list, kEncoding);
  return {
    right: false,
    sentences: [missing.length ? L.primeMissing(names(missing)) : null, extra.length ? L.primeExtra(names(extra)) : null].filter(Boolean),
  };
}

// How many of the answer key's candidate keys the checks found, and whether the prime
// attributes are the answer key's.
function keysSummary(ex, values, results, L) {
  const want = ex.doc.answer.keys.keys.map((k) => JSON.stringify(k));
  const found = new Set(results.filter((r) => r.status === 0).map((r) => JSON.stringify(r.doc.check.attributes)));
  const n = want.filter((k) => found.has(k)).length;
  const prime = primeSentences(ex, values['practice-prime'] ?? '', L);
  const all = n === want.length && results.every((r) => r.status === 0) && prime.right;
  return verdictBox(
    all,
    el('p', { class: 'words', text: all ? L.right : L.wrong }),
    el('p', { class: 'sentence', text: n === want.length ? L.keysAll(n) : L.keysMissing(n, want.length) }),
    ...prime.sentences.map((t) => el('p', { class: 'prime', text: t })),
  );
}

// The answer key as `dekompviz-course exercise ... --answer` prints it after "Answer:": shown
// beside the verdict of a chosen answer, which it explains, and to be opened beside a checked one.
function answerKey(ex, lang, L, open) {
  const key = el(
    'details',
    { class: 'answer-key' },
    el('summary', {}, L.answerKey + ' ', commandCode([...exerciseCommand(ex), '--answer'])),
    el('pre', { text: text(ex.answerText[lang]) }),
  );
  key.open = open;
  return key;
}

function normalFormVerdict(ex, values, L) {
  const forms = ex.doc.answer.normal_forms;
  const body = el('tbody');
  let all = true;
  for (const c of forms.components) {
    const given = values[`practice-nf-${c.component}`];
    const right = given === c.normal_form;
    all &&= right;
    body.append(
      el(
        'tr',
        { class: right ? 'kept' : 'lost' },
        el('td', { text: `R${c.component}` }),
        el('td', { text: given }),
        el('td', { text: c.normal_form ?? '?' }),
        el('td', { class: 'status', text: right ? L.right : L.wrong }),
      ),
    );
  }
  const head = el('tr', {}, ...[L.component, L.yourAnswer, L.rightAnswer, ''].map((t) => el('th', { text: t })));
  return verdictBox(all, el('p', { class: 'words', text: all ? L.right : L.wrong }), el('div', { class: 'table-box' }, el('table', {}, el('thead', {}, head), body)));
}

function yesNoVerdict(ex, values, L) {
  const explain = ex.doc.answer;
  const truth = ex.kind === 'preservation' ? explain.dependency_preserving : explain.lossless_join.lossless;
  const right = (values['practice-yes-no'] === 'yes') === truth;
  const sentence =
    ex.kind === 'preservation'
      ? truth
        ? L.verdictYes
        : L.verdictNo(explain.lost)
      : truth
        ? L.lossless(explain.lossless_join.chase.row)
        : L.lossy;
  return verdictBox(right, el('p', { class: 'words', text: right ? L.right : L.wrong }), el('p', { class: 'sentence', text: sentence }));
}

// A mistake that stops a check before the engine is asked: the page's own words.
export function renderMistake(text) {
  return el('p', { class: 'practice-mistake', role: 'alert', text });
}

// The verdict of the answer in values to exercise ex: checks and results (the engine's, in the
// same order) for a checked answer, the answer key for a chosen one. For the closure on the
// way (which === 'closure') the one check's verdict.
export function renderVerdicts(ex, which, values, checks, results, lang, L) {
  if (which === 'answer' && checks.length === 0) {
    const verdict = ex.kind === 'normal-form' ? normalFormVerdict(ex, values, L) : yesNoVerdict(ex, values, L);
    return [verdict, answerKey(ex, lang, L, true)];
  }
  const out = checks.map((c, i) => checkResult(c, results[i], lang, L));
  if (which === 'answer' && ex.kind === 'keys' && results.every((r) => !r.error)) {
    out.unshift(keysSummary(ex, values, results, L));
  }
  if (which === 'answer') out.push(answerKey(ex, lang, L, false));
  return out;
}
