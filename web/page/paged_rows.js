// paged_rows: a long list of an answer that stays in the engine worker, read by the page a page
// of rows at a time as a list scrolls (rows.js). Handing the page every row of a large input at
// once costs its thread the time to copy them all in and holds them all in its memory; a list
// drawn as it scrolls needs a few dozen.
// The traps: a request answers an analysis that may have been replaced meanwhile (the worker
// answers 'gone' then, and the rows stay missing: the page that asked has gone too), and a
// list scrolled from end to end must not keep every page it saw, so at most kKeptPages stay.
// Tested by web/tests/page.test.mjs (the large inputs, the course analyses' long lists).

// Rows per request: a screenful many times over, so that a scroll seldom waits.
export const kPageRows = 200;
const kKeptPages = 32;

export class PagedRows {
  // count rows, the first of them given (at most kPageRows, or all when they are fewer);
  // ask(first, last) resolves to the array of rows [first, last).
  constructor(count, first, ask) {
    this.count = count;
    this.ask = ask;
    this.pages = new Map(); // page number -> its rows, oldest first
    this.asked = new Map(); // page number -> the promise of its rows
    if (first.length) this.pages.set(0, first);
  }

  get length() {
    return this.count;
  }

  // Row i, or undefined while its page is not here.
  at(i) {
    const page = this.pages.get(Math.floor(i / kPageRows));
    return page && page[i % kPageRows];
  }

  // null when rows [first, last) are all here, otherwise a promise that resolves once they are.
  load(first, last) {
    const wanted = [];
    for (let p = Math.floor(first / kPageRows); p * kPageRows < Math.min(last, this.count); ++p) {
      if (!this.pages.has(p)) wanted.push(this.fetch(p));
    }
    return wanted.length ? Promise.all(wanted) : null;
  }

  fetch(p) {
    let promise = this.asked.get(p);
    if (!promise) {
      promise = this.ask(p * kPageRows, Math.min(this.count, (p + 1) * kPageRows)).then((rows) => {
        this.asked.delete(p);
        this.pages.set(p, rows);
        // The page drawn first stays: it is what the list shows when it is opened again.
        for (const old of this.pages.keys()) {
          if (this.pages.size <= kKeptPages) break;
          if (old !== 0 && old !== p) this.pages.delete(old);
        }
      });
      this.asked.set(p, promise);
      promise.catch(() => this.asked.delete(p));
    }
    return promise;
  }
}
