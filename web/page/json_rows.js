// json_rows: a long array of a JSON answer that crosses from the engine worker to the page as
// one JSON text per element, parsed on the page only when its row is drawn. Handing the page
// 20,000 parsed objects costs its thread the time to copy every one of them in (structured
// clone), all at once; 20,000 strings cost a fraction of that, and a list drawn as it
// scrolls (rows.js) parses a few dozen.
// Tested by web/tests/page.test.mjs (a large profiled input, compared with dekompviz).

// The worker's side: the elements of array as JSON texts.
export function toJsonRows(array) {
  return array.map((x) => JSON.stringify(x));
}

// The page's side: length and at(i) as an array has them, each element parsed once, when asked.
export class JsonRows {
  constructor(texts) {
    this.texts = texts;
    this.parsed = new Map();
  }

  get length() {
    return this.texts.length;
  }

  at(i) {
    let x = this.parsed.get(i);
    if (x === undefined) {
      x = JSON.parse(this.texts[i]);
      this.parsed.set(i, x);
    }
    return x;
  }
}
