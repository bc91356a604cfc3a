// bench.mjs: the page's analysis time beside the native tools', on the benchmark's generated
// workloads (bench/gen.py). For each input it prints the medians of
//   dekompviz    the native tool, whole process (read, echo, list, decide);
//   explain      native dekompviz-explain --format json, whole process: the same work as the
//                page's engine (it also explains every dependency and runs the lossless-join
//                chase), without the listing and the report;
//   engine       the page's WebAssembly call in its worker (the "Analysis: N ms" on the page);
//   page         from the button press to the verdict on the page: reading the file in the
//                worker, the engine, the downloads made there, moving the answer to the page
//                and building the first rows;
//   longest run  the longest the page's own thread was held at a stretch, from the press to
//                half a second after the verdict (Chromium's PerformanceObserver of the
//                'longtask' type, which sees stretches over 50 ms): what a user waits for the
//                page to answer a click or a scroll.
// The page's columns come from headless Chromium through playwright-core, one fresh page per
// input, the engine warmed by one run first.
// Usage: node web/bench.mjs [--quick] (after web/build.sh and a Release build in build-release/,
// or set DEKOMPVIZ_BUILD_DIR).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const buildDir = resolve(root, process.env.DEKOMPVIZ_BUILD_DIR ?? 'build-release');
const dekompviz = join(buildDir, 'dekompviz');
const explain = join(buildDir, 'src/explain/dekompviz-explain');
const pageUrl = pathToFileURL(resolve(root, process.env.PAGE ?? 'build-web/page', 'index.html')).href;
const quick = process.argv.includes('--quick');
const kRepeats = 3;
const scratch = mkdtempSync(join(tmpdir(), 'dekompviz-web-bench-'));

// family, size, broken: the profiled ladder, and the cycle as the adversarial row. The tool
// decides a cycle of thousands at once; the explanation's lossless-join chase is what a cycle
// slows down (a round per component, each sorting the rows once per dependency), so its size
// is one that the native explain still answers in a few seconds.
const rows = quick
  ? [['profiled', 1000, false], ['profiled', 5000, true]]
  : [
      ['profiled', 1000, false],
      ['profiled', 5000, false],
      ['profiled', 20000, false],
      ['profiled', 20000, true],
      ['profiled', 50000, true],
      // About 21 MB: past what the page once took, and a long console read in parts.
      ['profiled', 300000, true],
      ['cycle', 300, false],
    ];

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function timeNative(cmd, args) {
  const ms = [];
  for (let i = 0; i < kRepeats; ++i) {
    const t = process.hrtime.bigint();
    try {
      execFileSync(cmd, args, { cwd: scratch, stdio: 'ignore' });
    } catch (err) {
      // dekompviz-explain exits 1 when a dependency is lost: that is an answer.
      if (err.status !== 1) throw err;
    }
    ms.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  return median(ms);
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

async function timePage(file) {
  const page = await browser.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready=true]');
  await page.selectOption('#lang', 'en');
  await page.setInputFiles('#file', file);
  await page.waitForFunction(
    () => document.getElementById('source').textContent.includes('.txt') || !document.getElementById('message').hidden,
  );
  if (await page.isVisible('#message')) {
    await page.close();
    return null;
  }
  const engine = [];
  const wall = [];
  const longest = [];
  for (let i = 0; i <= kRepeats; ++i) {
    const { ms, held, refused } = await page.evaluate(
      () =>
        new Promise((done) => {
          document.getElementById('result').replaceChildren();
          let held = 0;
          const stretches = new PerformanceObserver((list) => {
            for (const e of list.getEntries()) held = Math.max(held, e.duration);
          });
          stretches.observe({ type: 'longtask' });
          const t = performance.now();
          const seen = new MutationObserver(() => {
            if (document.getElementById('verdict')) {
              seen.disconnect();
              const ms = performance.now() - t;
              setTimeout(() => {
                stretches.disconnect();
                done({ ms, held });
              }, 500);
            }
          });
          seen.observe(document.getElementById('result'), { childList: true });
          // A page that refuses the file (one built with a smaller bound) says so in its message.
          const message = document.getElementById('message');
          new MutationObserver(() => !message.hidden && done({ refused: true })).observe(message, { attributes: true });
          document.getElementById('analyse').click();
        }),
    );
    if (refused) return null;
    const note = await page.textContent('#console > p.note:last-child');
    if (i > 0) {
      wall.push(ms);
      longest.push(held);
      engine.push(Number(note.match(/(\d+) ms/)[1]));
    }
  }
  await page.close();
  return { engine: median(engine), page: median(wall), held: median(longest) };
}

const fmt = (ms) => (ms >= 1000 ? `${(ms / 1000).toFixed(2)} s` : `${Math.round(ms)} ms`);
console.log('| input | size | dekompviz | explain --format json | page: engine | page: press to verdict | page: longest run |');
console.log('|---|---|---|---|---|---|---|');
for (const [family, size, broken] of rows) {
  const file = join(scratch, `${family}-${size}${broken ? '-broken' : ''}.txt`);
  const args = [join(root, 'bench/gen.py'), family, String(size), ...(broken ? ['--broken'] : [])];
  writeFileSync(file, execFileSync('python3', args, { maxBuffer: 1 << 28 }));
  const kb = Math.round(readFileSync(file).length / 1024);
  const tool = timeNative(dekompviz, [file, join(scratch, 'report.txt')]);
  const json = timeNative(explain, ['--format', 'json', file]);
  const p = await timePage(file);
  if (!p) {
    console.log(`| ${family} ${size}${broken ? ' broken' : ''} | ${kb} KB | ${fmt(tool)} | ${fmt(json)} | refused | refused | refused |`);
    continue;
  }
  console.log(`| ${family} ${size}${broken ? ' broken' : ''} | ${kb} KB | ${fmt(tool)} | ${fmt(json)} | ${fmt(p.engine)} | ${fmt(p.page)} | ${p.held ? fmt(p.held) : 'none over 50 ms'} |`);
}
await browser.close();
