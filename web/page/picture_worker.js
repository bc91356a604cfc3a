// picture_worker: renders the decomposition's DOT to SVG with Graphviz in WebAssembly
// (@viz-js/viz), off the page's thread. The build puts viz's global build in front of this
// file; the page starts the text as a Worker from a Blob, as it does the engine, and terminates
// it when the picture it draws is no longer wanted (a new analysis, a Cancel), since a layout
// cannot be stopped from outside.
// Message in: { id, dot }. Message out: { id, svg } or { id, error }.
// The trap: Graphviz reports some faults of its own that still give a picture (dot's edge
// router prints "triangulation failed" and leaves that one edge straight), so only a render
// that gave no SVG is an error; the messages of one that did are dropped.
// Tested by web/tests/page.test.mjs (the picture of each example is on its screenshot).

/* global Viz */
let viz = null;

self.onmessage = async (event) => {
  const { id, dot } = event.data;
  try {
    viz ??= Viz.instance();
    const result = (await viz).render(dot, { format: 'svg', engine: 'dot' });
    if (result.status === 'success') {
      self.postMessage({ id, svg: result.output });
      return;
    }
    const error = result.errors.find((e) => e.level === 'error') ?? result.errors[0];
    self.postMessage({ id, error: error?.message ?? 'render failed' });
  } catch (err) {
    viz = null;
    self.postMessage({ id, error: String((err && err.message) || err) });
  }
};
