// render: the result of one analysis as page elements, in the chosen language and with names
// decoded in the chosen encoding. Pure DOM building from the engine's result: nothing here
// computes a verdict. Text goes in through textContent only, so a name can never become markup.
// Tested by web/tests/page.test.mjs.
import { decode, decodeMarkedNames, fromEscaped } from './bytes.js';

// How many rows of a list are built before "show all": a profiled input has tens of thousands
// of dependencies, and building every row at once would stall the page for seconds.
const kFirstRows = 500;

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

function why(d, explain, L, encoding) {
  const w = d.witness;
  switch (w.kind) {
    case 'inside': {
      const c = explain.components[w.component - 1];
      return L.inside(w.component, c.line, setText(c.attributes, encoding));
    }
    case 'derived': {
      const base = w.components.length > 0 ? L.derived(w.components.map((k) => `R${k}`).join(', ')) : null;
      const lines = [...new Set(w.reused)];
      return lines.length === 0 ? base : L.reused(base, lines);
    }
    case 'trivial':
      return L.trivial;
    default:
      return L.lostWhy(setText(w.reached, encoding), setText(w.missing, encoding));
  }
}

function dependencyRow(d, explain, L, encoding) {
  const arrow = `${sideText(d.left, encoding)} → ${sideText(d.right, encoding)}`;
  return el(
    'tr',
    { class: d.preserved ? 'kept' : 'lost' },
    el('td', { text: String(d.line) }),
    el('td', { class: 'dep', text: arrow }),
    el('td', { class: 'status', text: d.preserved ? L.preserved : L.lost }),
    el('td', { text: why(d, explain, L, encoding) }),
  );
}

// Fills list with the first rows of count made by row(i) and returns null; when there are more
// than kFirstRows, returns a note that says so (shown(first, count)) with a button that adds
// the rest, for the caller to put after the list.
export function cappedRows(list, count, row, shown, L) {
  const addRows = (from, to) => {
    const rows = document.createDocumentFragment();
    for (let i = from; i < to; ++i) rows.append(row(i));
    list.append(rows);
  };
  addRows(0, Math.min(count, kFirstRows));
  if (count <= kFirstRows) return null;
  const note = el('p', { class: 'note', text: shown(kFirstRows, count) + ' ' });
  const more = el('button', { type: 'button', text: L.showAll });
  more.addEventListener('click', () => {
    addRows(kFirstRows, count);
    note.remove();
  });
  note.append(more);
  return note;
}

function dependencyTable(explain, L, encoding) {
  const deps = explain.dependencies;
  const body = el('tbody');
  const note = cappedRows(body, deps.length, (i) => dependencyRow(deps[i], explain, L, encoding), L.shownRows, L);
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
  return el('section', { id: 'dependencies' }, el('h2', { text: L.dependencies }), el('div', { class: 'table-box' }, table), note);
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

// The warnings as the programs print them, "line 4: ...", in the page's language.
function warningsSection(lines, L, encoding) {
  if (lines.length === 0) return null;
  const list = el('ul');
  for (const line of lines) list.append(el('li', { text: decodeMarkedNames(line, encoding) }));
  return el('section', { id: 'warnings' }, el('h2', { text: L.warnings }), list);
}

function downloadLink(bytes, fileName, text, id) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  return el('a', { id, href: url, download: fileName, text });
}

function concatBytes(...parts) {
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

const kLineEnd = new Uint8Array([0x0a]);
const kNormalExit = new TextEncoder().encode('Normal EXIT\n');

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

  // The console as dekompviz writes it: the listing, the verdict line, "Normal EXIT".
  const consoleBytes = concatBytes(result.listing, result.verdict, kLineEnd, kNormalExit);
  const consoleText =
    decode(result.listing, encoding) + verdictWords + '\n' + 'Normal EXIT\n';
  const consoleSection = el(
    'section',
    { id: 'console' },
    el('h2', { text: L.console }),
    el('pre', { id: 'listing', text: consoleText }),
    el(
      'p',
      { class: 'downloads' },
      downloadLink(result.report, 'outputdv.txt', L.downloadReport, 'download-report'),
      downloadLink(consoleBytes, 'console.txt', L.downloadConsole, 'download-console'),
    ),
    el('p', { class: 'note', text: L.millis(Math.round(result.millis)) }),
  );

  return [
    verdict,
    warningsSection(result.warning_lines[lang], L, encoding),
    dependencyTable(explain, L, encoding),
    joinSection(explain.lossless_join, L, encoding),
    consoleSection,
  ].filter(Boolean);
}
