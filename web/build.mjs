// build.mjs: bundles the page into one folder that works from file:// and from any static
// server. Browsers refuse module scripts and worker files on file://, so the page's modules
// become one classic script (esbuild), and each worker's whole text (the Emscripten engine or
// Graphviz, followed by its handler) is a string inside it that the page starts from a Blob.
// The bundled examples are read from examples/*.txt at build time.
// Usage: node web/build.mjs ENGINE_JS OUT_DIR (web/build.sh runs it).
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [engineJs, outDir] = process.argv.slice(2);
if (!engineJs || !outDir) {
  console.error('usage: node web/build.mjs ENGINE_JS OUT_DIR');
  process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const page = join(web, 'page');
const root = dirname(web);

// A worker: the text of what it runs on, then its own handler bundled as a classic script.
async function workerSource(prefix, entry) {
  const r = await build({ entryPoints: [join(page, entry)], bundle: true, format: 'iife', write: false, minify: true, target: 'chrome100' });
  return prefix + '\n' + r.outputFiles[0].text;
}

const exampleDir = join(root, 'examples');
const examples = readdirSync(exampleDir)
  .filter((f) => f.endsWith('.txt'))
  .sort()
  .map((f) => ({ name: f, text: readFileSync(join(exampleDir, f), 'utf8') }));

const generated = {
  'bundled:engine-worker': await workerSource(readFileSync(engineJs, 'utf8'), 'engine_worker.js'),
  'bundled:picture-worker': await workerSource(
    readFileSync(join(web, 'node_modules/@viz-js/viz/dist/viz-global.js'), 'utf8'),
    'picture_worker.js',
  ),
  'bundled:examples': examples,
};

const bundled = {
  name: 'bundled',
  setup(b) {
    b.onResolve({ filter: /^bundled:/ }, (a) => ({ path: a.path, namespace: 'bundled' }));
    b.onLoad({ filter: /.*/, namespace: 'bundled' }, (a) => ({
      contents: `export default ${JSON.stringify(generated[a.path])};`,
      loader: 'js',
    }));
  },
};

mkdirSync(outDir, { recursive: true });
await build({
  entryPoints: [join(page, 'main.js')],
  bundle: true,
  format: 'iife',
  target: 'chrome100',
  outfile: join(outDir, 'app.js'),
  plugins: [bundled],
  legalComments: 'inline',
});
for (const f of ['index.html', 'style.css']) copyFileSync(join(page, f), join(outDir, f));
