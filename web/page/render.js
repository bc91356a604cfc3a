// render: the result of one analysis as page elements, in the chosen language and with names
// decoded in the chosen encoding. Pure DOM building from the engine's result: nothing here
// computes a verdict. Text goes in through textContent only, so a name can never become markup.
// Tested by web/tests/page.test.mjs.
import { decode, decodeMarkedNames, fromEscaped } from './bytes.js';
import { scrolledRows } from './rows.js';

export function el(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (k === 'text') e.textContent = v;
    else e.setAttribute(k, v);
  }
  for (const c of children) if (c) e.append(c);
  return e;
}

function nameOf(escaped, encoding) {
  return decode(fromEscaped(escaped), encoding);
}

export function setText(names, encoding) {
  if (names.length === 0) return '∅';
  return '{' + names.map((n) => nameOf(n, encoding)).join(', ') + '}';
}

export function sideText(names, encoding) {
  return names.map((n) => nameOf(n, encoding)).join(', ');
}

// A set of more than kLongSet names is shown by its first kHead and last kTail names and a count
// of the rest: a row that spells out a component of a thousand names costs the page's thread
// their decoding and their layout, and the first screen of such rows holds it for many frames.
// The whole set is built only when its details element is opened, so drawing a row costs
// O(kLongSet) names whatever the sizes of its sets (plus the lengths of the names shown).
const kLongSet = 12;
const kHead = 6;
const kTail = 2;

function shortSideText(names, encoding, L) {
  if (names.length <= kLongSet) return sideText(names, encoding);
  const ends = (list) => list.map((n) => nameOf(n, encoding));
  const more = names.length - kHead - kTail;
  return [...ends(names.slice(0, kHead)), L.moreNames(more), ...ends(names.slice(-kTail))].join(', ');
}

function shortSetText(names, encoding, L) {
  return names.length <= kLongSet ? setText(names, encoding) : `{${shortSideText(names, encoding, L)}}`;
}

// The text build(...texts) of sets (arrays of names), each set written as a set ({a, b}) or,
// when sides, as a dependency's side (a, b). Returns a text node when every set is short;
// otherwise a details element whose summary holds the sets shortened, and whose body gets the
// whole text when it is first opened.
export function namesText(L, encoding, build, sets, sides = false) {
  const whole = sides ? sideText : setText;
  if (sets.every((s) => s.length <= kLongSet)) return document.createTextNode(build(...sets.map((s) => whole(s, encoding))));
  const short = sides ? shortSideText : shortSetText;
  const summary = el('summary', { text: build(...sets.map((s) => short(s, encoding, L))) });
  const details = el('details', { class: 'names' }, summary);
  details.addEventListener('toggle', () => {
    if (details.open && details.children.length === 1) {
      details.append(el('p', { class: 'whole', text: build(...sets.map((s) => whole(s, encoding))) }));
    }
  });
  return details;
}

function why(d, explain, L, encoding) {
  const w = d.witness;
  switch (w.kind) {
    case 'inside': {
      const c = d.inside;
      return namesText(L, encoding, (names) => L.inside(w.component, c.line, names), [c.attributes]);
    }
    case 'derived': {
      const base = w.components.length > 0 ? L.derived(w.components.map((k) => `R${k}`).join(', ')) : null;
      const lines = [...new Set(w.reused)];
      return document.createTextNode(lines.length === 0 ? base : L.reused(base, lines));
    }
    case 'trivial':
      return document.createTextNode(L.trivial);
    default:
      return namesText(L, encoding, L.lostWhy, [w.reached, w.missing]);
  }
}

export function arrowText(left, right) {
  return `${left} → ${right}`;
}

function dependencyRow(d, explain, L, encoding) {
  return el(
    'tr',
    { class: d.preserved ? 'kept' : 'lost' },
    el('td', { text: String(d.line) }),
    el('td', { class: 'dep' }, namesText(L, encoding, arrowText, [d.left, d.right], true)),
    el('td', { class: 'status', text: d.preserved ? L.preserved : L.lost }),
    el('td', {}, why(d, explain, L, encoding)),
  );
}

function dependencyTable(explain, L, encoding) {
  const deps = explain.dependencies;
  const body = el('tbody');
  const table = el(
    'table',
    {},
    el(
      'thead',
      {},
      el(
        'tr',
        {},
        el('th', { text: L.line }),
        el('th', { text: L.dependency }),
        el('th', { text: L.status }),
        el('th', { text: L.why }),
      ),
    ),
    body,
  );
  const box = el('div', { class: 'table-box' }, table);
  const scrolled = scrolledRows(
    box,
    body,
    deps.length,
    (i) => dependencyRow(deps.at(i), explain, L, encoding),
    (first, last) => deps.load(first, last),
  );
  const note = scrolled ? el('p', { class: 'note', text: L.scrolled(deps.length) }) : null;
  return el('section', { id: 'dependencies' }, el('h2', { text: L.dependencies }), note, box);
}

// The join is lossless only when the components cover every name; the chase over the union of
// the components is reported beside it (lossless_join.chase).
function joinSection(join, L, encoding) {
  const section = el('section', { id: 'join' }, el('h2', { text: L.join }));
  const chase = join.chase;
  section.append(
    el('p', { class: join.lossless ? 'good' : 'bad', text: join.lossless ? L.lossless(chase.row) : L.lossy }),
  );
  if (join.not_covered.length) {
    section.append(el('p', { text: L.notCovered(setText(join.not_covered, encoding)) }));
    section.append(el('p', { text: L.unionChase(chase.lossless ? L.lossless(chase.row) : L.lossy) }));
  }
  return section;
}

// The warnings as the programs print them, "line 4: ...", in the page's language (lines:
// PagedRows of { en, hu }), drawn as they scroll when there are many.
function warningsSection(lines, lang, L, encoding) {
  if (lines.length === 0) return null;
  const list = el('ul');
  const box = el('div', { class: 'list-box' }, list);
  const row = (i) => el('li', { text: decodeMarkedNames(lines.at(i)[lang], encoding) });
  const scrolled = scrolledRows(box, list, lines.length, row, (first, last) => lines.load(first, last));
  const note = scrolled ? el('p', { class: 'note', text: L.scrolled(lines.length) }) : null;
  return el('section', { id: 'warnings' }, el('h2', { text: L.warnings }), note, box);
}

// A download of a Blob made in the engine worker: the address is made when the link is first
// followed, and the click's own default action then reads the address set in its handler.
function downloadLink(blob, fileName, text, id) {
  const a = el('a', { id, href: '#', download: fileName, text });
  a.addEventListener('click', () => {
    if (a.href.startsWith('blob:')) return;
    a.href = URL.createObjectURL(blob);
  });
  return a;
}

// A long console is laid out a block of kBlockLines lines at a time, as each comes into view:
// a pre of 20,000 lines laid out at once holds the page's thread for most of a second.
// The text stays whole in the element (its textContent is the console, byte for byte).
const kBlockLines = 400;
const kLineHeight = 19; // pixels, about: the height a block takes before it is laid out

function consolePre(text) {
  const pre = el('pre', { id: 'listing' });
  let at = 0;
  while (at < text.length) {
    let end = at;
    let lines = 0;
    while (end < text.length && lines < kBlockLines) {
      const nl = text.indexOf('\n', end);
      end = nl < 0 ? text.length : nl + 1;
      ++lines;
    }
    if (at === 0 && end === text.length) {
      pre.textContent = text;
      break;
    }
    const block = el('span', { class: 'block', text: text.slice(at, end) });
    block.style.containIntrinsicSize = `auto ${lines * kLineHeight}px`;
    pre.append(block);
    at = end;
  }
  return pre;
}

// A console too large to hold on the page: one line per row, drawn as it scrolls from the lines
// of the listing that the worker keeps (lines: PagedRows of their bytes), then the verdict line
// and "Normal EXIT".
function consoleLines(lines, verdictWords, L, encoding) {
  const list = el('ul', { id: 'listing', class: 'lines' });
  const box = el('div', { class: 'list-box console-box' }, list);
  const n = lines.length;
  const line = (i) => (i < n ? decode(lines.at(i), encoding) : i === n ? verdictWords : 'Normal EXIT');
  scrolledRows(box, list, n + 2, (i) => el('li', { text: line(i) }), (first, last) => lines.load(first, Math.min(last, n)));
  return [el('p', { class: 'note', text: L.scrolled(n + 2) }), box];
}

// The elements for result (from the engine worker) in language lang with its labels L, names
// in encoding. The picture is left to the caller: it arrives later, from its own worker.
export function renderResult(result, lang, L, encoding) {
  const explain = result.explain;
  const preserving = explain.dependency_preserving;
  const verdictWords = decode(result.verdict, 'iso-8859-2');
  const verdict = el(
    'section',
    { id: 'verdict', class: preserving ? 'good' : 'bad' },
    el('p', { class: 'words', text: verdictWords }),
    el('p', { text: preserving ? L.verdictYes : L.verdictNo(explain.lost) }),
  );

  // The console as dekompviz writes it: the listing, the verdict line, "Normal EXIT"; whole
  // when the worker sent the listing whole, otherwise a line at a time.
  const consoleView = result.listing
    ? [consolePre(decode(result.listing, encoding) + verdictWords + '\n' + 'Normal EXIT\n')]
    : consoleLines(result.listingLines, verdictWords, L, encoding);
  const consoleSection = el(
    'section',
    { id: 'console' },
    el('h2', { text: L.console }),
    ...consoleView,
    el(
      'p',
      { class: 'downloads' },
      downloadLink(result.report, 'outputdv.txt', L.downloadReport, 'download-report'),
      downloadLink(result.console, 'console.txt', L.downloadConsole, 'download-console'),
    ),
    el('p', { id: 'millis', class: 'note', text: L.millis(Math.round(result.millis)) }),
  );

  return [
    verdict,
    warningsSection(result.warnings, lang, L, encoding),
    dependencyTable(explain, L, encoding),
    joinSection(explain.lossless_join, L, encoding),
    consoleSection,
  ].filter(Boolean);
}
