// course: the document of `dekompviz-course --format json all` (from the engine's
// dekompviz_course) as page elements: the closure asked for, the minimal cover, the candidate
// keys and prime attributes, each component's normal form with its keys and a dependency that
// keeps it from the next form, the 3NF synthesis and the BCNF decomposition as input that loads
// back into the text area. Nothing here computes: every value is the program's. The long lists
// (the cover, the keys, the components' rows) are drawn as they scroll, as the dependency table
// is (rows.js): a large input has tens of thousands of them, which stay in the course worker
// and come a page at a time (paged_rows.js).
// Tested by web/tests/page.test.mjs against dekompviz-course on the bundled examples.
import { fromEscaped } from './bytes.js';
import { arrowText, el, namesText, setText, sideText } from './render.js';
import { scrolledRows } from './rows.js';

// The normal form whose violation keeps a component at the form it has.
const kNext = { '1NF': '2NF', '2NF': '3NF', '3NF': 'BCNF' };

function dependencyText(d, encoding) {
  return arrowText(sideText(d.left, encoding), sideText(d.right, encoding));
}

// A row's dependency, its sides shortened when long (render.js namesText).
function dependencyNode(d, L, encoding, build = arrowText) {
  return namesText(L, encoding, build, [d.left, d.right], true);
}

const joined = (...texts) => texts.join(', ');

function section(id, heading, ...children) {
  return el('section', { id }, el('h3', { text: heading }), ...children);
}

// A list of rows (PagedRows) in a box of its own, which scrolls when the list is long, with a
// note that says so.
function scrolledList(cls, rows, row, L) {
  const list = el('ul', { class: cls });
  const box = el('div', { class: 'list-box' }, list);
  const count = rows.length;
  const scrolled = scrolledRows(box, list, count, (i) => row(rows.at(i)), (first, last) => rows.load(first, last));
  return [scrolled ? el('p', { class: 'note', text: L.scrolled(count) }) : null, box];
}

function coverSection(deps, L, encoding) {
  return section('course-cover', L.cover, ...scrolledList('deps', deps, (d) => el('li', {}, dependencyNode(d, L, encoding)), L));
}

function closureSection(closure, L, encoding) {
  return section(
    'course-closure',
    L.closure,
    el('p', { class: 'dep', text: L.closureOf(setText(closure.attributes, encoding), setText(closure.closure, encoding)) }),
  );
}

function keysSection(keys, list, L, encoding) {
  return section(
    'course-keys',
    L.keys,
    ...scrolledList('keys', list, (k) => el('li', {}, namesText(L, encoding, joined, [k])), L),
    el('p', { text: L.prime(setText(keys.prime, encoding)) }),
    keys.capped ? el('p', { class: 'note', text: L.keysCapped(keys.max_keys) }) : null,
  );
}

function normalFormRow(c, L, encoding) {
  const next = kNext[c.normal_form];
  const violation = next && c.violations[next];
  return el(
    'tr',
    {},
    el('td', { text: c.component === null ? L.wholeSchema : `R${c.component}` }),
    el('td', {}, namesText(L, encoding, joined, [c.attributes])),
    el('td', { class: 'form', text: c.normal_form + (c.bounded ? ` (${L.bounded})` : '') }),
    el('td', {}, namesText(L, encoding, joined, c.keys)),
    el('td', { class: 'dep' }, violation ? dependencyNode(violation, L, encoding, (l, r) => `${arrowText(l, r)} (${next})`) : '–'),
  );
}

function normalFormsSection(rows, L, encoding) {
  const head = el('tr', {}, ...[L.component, L.attributes, L.normalForm, L.keysColumn, L.violation].map((t) => el('th', { text: t })));
  const body = el('tbody');
  const box = el('div', { class: 'table-box' }, el('table', {}, el('thead', {}, head), body));
  const scrolled = scrolledRows(
    box,
    body,
    rows.length,
    (i) => normalFormRow(rows.at(i), L, encoding),
    (first, last) => rows.load(first, last),
  );
  return section('course-normal-forms', L.normalForms, scrolled ? el('p', { class: 'note', text: L.scrolled(rows.length) }) : null, box);
}

// A synthesis: its input as dekompviz reads it, a button that puts it into the text area, and
// what it gave up.
function synthesisSection(id, heading, s, fileName, L, encoding, load) {
  const bytes = fromEscaped(s.input);
  const button = el('button', { type: 'button', class: 'load', text: L.loadInput });
  button.addEventListener('click', () => load(bytes, fileName));
  return section(
    id,
    heading,
    el('pre', { class: 'input', text: new TextDecoder(encoding).decode(bytes) }),
    el('p', {}, button),
    s.key_added ? el('p', { class: 'note', text: L.keyAdded }) : null,
    s.lost.length ? el('p', { text: L.lostDependencies(s.lost.map((d) => dependencyText(d, encoding)).join('; ')) }) : null,
    s.unchecked.length ? el('p', { class: 'note', text: L.unchecked(s.unchecked.map((x) => setText(x, encoding)).join(', ')) }) : null,
  );
}

// The elements for doc in language L, names in encoding; load(bytes, fileName) takes a
// synthesis back into the text area. doc is the document as the course worker sends it: its
// long lists in doc.lists (cover, keys, forms: PagedRows), its bytes in doc.download (a Blob).
export function renderCourse(doc, L, encoding, load) {
  const download = el('a', {
    id: 'download-course',
    href: URL.createObjectURL(doc.download),
    download: 'dekompviz-course.json',
    text: L.downloadCourse,
  });
  return [
    doc.closure ? closureSection(doc.closure, L, encoding) : null,
    coverSection(doc.lists.cover, L, encoding),
    keysSection(doc.keys, doc.lists.keys, L, encoding),
    normalFormsSection(doc.lists.forms, L, encoding),
    synthesisSection('course-3nf', L.synthesis3nf, doc.synthesis_3nf, 'synthesis_3nf.txt', L, encoding, load),
    synthesisSection('course-bcnf', L.decompositionBcnf, doc.decomposition_bcnf, 'decomposition_bcnf.txt', L, encoding, load),
    el('p', { class: 'downloads' }, download),
  ].filter(Boolean);
}
