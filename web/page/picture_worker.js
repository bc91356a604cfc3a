// picture_worker: renders the decomposition's DOT to SVG with Graphviz in WebAssembly
// (@viz-js/viz), off the page's thread. The build puts viz's global build in front of this
// file; the page starts the text as a Worker from a Blob, as it does the engine.
// Message in: { id, dot }. Message out: { id, svg } or { id, error }.
// Tested by web/tests/page.test.mjs (the picture of each example is on its screenshot).

/* global Viz */
let viz = null;

self.onmessage = async (event) => {
  const { id, dot } = event.data;
  try {
    viz ??= Viz.instance();
    const svg = (await viz).renderString(dot, { format: 'svg', engine: 'dot' });
    self.postMessage({ id, svg });
  } catch (err) {
    viz = null;
    self.postMessage({ id, error: String((err && err.message) || err) });
  }
};
