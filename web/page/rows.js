// rows: a long list drawn as it scrolls. Up to kAllAtOnce rows are all built; past that the
// list scrolls inside its own box and holds only the rows in view and kOverscan either side,
// between two empty rows whose heights stand for the rest, so that a list of 20,000 rows costs
// the page's thread what a list of a hundred does, once and at every scroll.
// The trap: rows differ in height (a long reason wraps), and the box has no height until it is
// on the page; the first rows drawn while it is on the page give the average height that maps
// a scroll position to a row, so a scroll bar is close, not exact, which a list can afford.
// Rows that come from the engine worker (paged_rows.js) are asked for before they are drawn;
// until they arrive the rows drawn before stay.
// Tested by web/tests/page.test.mjs (the large inputs, the course analyses' long lists).

const kAllAtOnce = 200;
const kOverscan = 15;
// The rows drawn before the box is on the page and has a height.
const kFirstWindow = 60;
// A row's height until one is measured, in pixels.
const kGuessedHeight = 28;
// The tallest a list's box grows, in pixels: browsers cut an element's height at some tens of
// millions of pixels, which a million rows pass. A list taller than this scrolls a share of its
// height: the scroll position, as a share of the way, names the row at the top of the view.
const kMostHeight = 4e6;

function spacer(list) {
  const table = list.tagName === 'TBODY';
  const s = document.createElement(table ? 'tr' : 'li');
  s.className = 'spacer';
  s.setAttribute('aria-hidden', 'true');
  if (table) {
    const cell = document.createElement('td');
    cell.colSpan = 100;
    s.append(cell);
  }
  return { element: s, sized: table ? s.firstChild : s };
}

// Fills list (a tbody or a ul inside box) with the rows row(0) ... row(count - 1): all of them
// when they are few, otherwise as box scrolls. load(first, last), when given, is called before
// rows [first, last) are drawn: null when they are there, or a promise of them (a list of
// kAllAtOnce rows or fewer must be there at once). Returns whether the list scrolls; box then
// has the class "scrolled", which bounds its height.
export function scrolledRows(box, list, count, row, load = null) {
  if (count <= kAllAtOnce) {
    const rows = document.createDocumentFragment();
    for (let i = 0; i < count; ++i) rows.append(row(i));
    list.append(rows);
    return false;
  }
  box.classList.add('scrolled');
  // A screen reader counts the rows that are not there from these.
  const table = list.tagName === 'TBODY';
  if (table) list.parentElement?.setAttribute('aria-rowcount', String(count + 1));
  const placed = (r, i) => {
    if (table) r.setAttribute('aria-rowindex', String(i + 2));
    else {
      r.setAttribute('aria-setsize', String(count));
      r.setAttribute('aria-posinset', String(i + 1));
    }
    return r;
  };
  const top = spacer(list);
  const bottom = spacer(list);
  let height = 0;
  let drawn = [-1, -1];
  let queued = false;

  // The row at the top of the view: by its position, or, in a list too tall for the page, by the
  // share of the way scrolled, so that the end of the scroll shows the last rows.
  const atTop = (scrolled, h, view) => {
    if (count * h <= kMostHeight) return Math.floor(scrolled / h);
    const share = Math.min(1, scrolled / Math.max(1, kMostHeight - view));
    return Math.round(share * Math.max(0, count - Math.ceil(view / h)));
  };

  const draw = () => {
    queued = false;
    const h = height || kGuessedHeight;
    const view = box.clientHeight;
    const scrolled = box.scrollTop;
    const at = atTop(scrolled, h, view);
    const first = Math.min(Math.max(0, at - kOverscan), Math.max(0, count - 1));
    const last = Math.min(count, first + (view ? Math.ceil(view / h) + 2 * kOverscan : kFirstWindow));
    if (first === drawn[0] && last === drawn[1]) return;
    const waiting = load && load(first, last);
    if (waiting) {
      waiting.then(() => {
        if (queued) return;
        queued = true;
        requestAnimationFrame(draw);
      }, () => {});
      return;
    }
    drawn = [first, last];
    const rows = document.createDocumentFragment();
    rows.append(top.element);
    for (let i = first; i < last; ++i) rows.append(placed(row(i), i));
    rows.append(bottom.element);
    list.replaceChildren(rows);
    if (!height && box.isConnected && last > first) {
      const span = bottom.element.getBoundingClientRect().top - top.element.getBoundingClientRect().bottom;
      if (span > 0) height = span / (last - first);
    }
    const used = height || h;
    if (count * used <= kMostHeight) {
      top.sized.style.height = `${first * used}px`;
      bottom.sized.style.height = `${(count - last) * used}px`;
      return;
    }
    // The row at the top meets the view's top, and the whole keeps its height, kMostHeight:
    // measured as drawn, since rows differ in height. Measuring lays out the new rows between
    // the old spacers, which may be shorter than the scroll position: the browser then moves
    // the position, and it is put back.
    const start = top.element.getBoundingClientRect().bottom;
    const offset = list.children[at - first + 1].getBoundingClientRect().top - start;
    const drawnHeight = bottom.element.getBoundingClientRect().top - start;
    const above = Math.max(0, scrolled - offset);
    top.sized.style.height = `${above}px`;
    bottom.sized.style.height = `${Math.max(0, kMostHeight - above - drawnHeight)}px`;
    if (box.scrollTop !== scrolled) box.scrollTop = scrolled;
  };
  // One drawing per frame, however many scroll events come.
  box.addEventListener('scroll', () => {
    if (queued) return;
    queued = true;
    requestAnimationFrame(draw);
  });
  // The box gets its height once on the page: the first rows are drawn again then, measured.
  new ResizeObserver(() => {
    drawn = [-1, -1];
    draw();
  }).observe(box);
  draw();
  return true;
}
