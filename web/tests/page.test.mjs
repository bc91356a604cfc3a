// The page in a real browser: headless Debian Chromium driven by playwright-core. Every case
// that the page answers is checked against the dekompviz binary run on the same bytes: the
// console output and the report file must be byte for byte the same, and the verdict and the
// listing on the page must read as those bytes decoded. Screenshots of the examples go to the
// artifacts folder for whoever changes the page to look at; nothing here measures time (the
// benchmark does, web/bench.mjs).
//
// Environment: DEKOMPVIZ (the native binary, default build/dekompviz), DEKOMPVIZ_EXPLAIN (default
// build/src/explain/dekompviz-explain), DEKOMPVIZ_COURSE (default
// build/src/course/dekompviz-course), PAGE (the built page, default build-web/page), ARTIFACTS
// (default build-web/test-artifacts). web/test.sh sets them.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { closeSync, ftruncateSync, mkdirSync, mkdtempSync, openSync, readFileSync, readdirSync, existsSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { deflateRawSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const dekompviz = resolve(root, process.env.DEKOMPVIZ ?? 'build/dekompviz');
const explainTool = resolve(root, process.env.DEKOMPVIZ_EXPLAIN ?? 'build/src/explain/dekompviz-explain');
const courseTool = resolve(root, process.env.DEKOMPVIZ_COURSE ?? 'build/src/course/dekompviz-course');
const pageDir = resolve(root, process.env.PAGE ?? 'build-web/page');
const artifacts = resolve(root, process.env.ARTIFACTS ?? 'build-web/test-artifacts');
const pageUrl = pathToFileURL(join(pageDir, 'index.html')).href;
const scratch = mkdtempSync(join(tmpdir(), 'dekompviz-web-'));

// The flags the machine notes call for: without the networking ones Chromium keeps trying
// hosts that a closed network refuses.
const kChromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

let browser;
before(async () => {
  mkdirSync(artifacts, { recursive: true });
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: kChromiumArgs });
});
after(async () => {
  await browser?.close();
});

// --- The native tool -----------------------------------------------------------------------

let runs = 0;
function native(bytes) {
  const dir = join(scratch, `run${++runs}`);
  mkdirSync(dir);
  writeFileSync(join(dir, 'in.txt'), bytes);
  const stdout = execFileSync(dekompviz, ['in.txt', 'out.txt'], { cwd: dir, maxBuffer: 256 * 1024 * 1024 });
  return { stdout, report: readFileSync(join(dir, 'out.txt')) };
}

// What dekompviz-explain prints with args for the bytes in a file named in.txt (UTF-8 text).
function nativeExplain(bytes, args) {
  const dir = join(scratch, `run${++runs}`);
  mkdirSync(dir);
  writeFileSync(join(dir, 'in.txt'), bytes);
  const r = spawnSync(explainTool, [...args, 'in.txt'], { cwd: dir, maxBuffer: 64 * 1024 * 1024 });
  // 0: preserving, 1: a dependency is lost; anything else is a failure of the test's own.
  assert.ok(r.status === 0 || r.status === 1, `${explainTool} ${args.join(' ')}: ${r.stderr}`);
  return r.stdout.toString('utf8');
}

// What `dekompviz-course --format json all` prints for the bytes in a file named in.txt, with
// --attrs given as bytes (read from a file by the shell, so that ISO 8859-2 names pass as they are).
function nativeCourse(bytes, attrs) {
  const dir = join(scratch, `run${++runs}`);
  mkdirSync(dir);
  writeFileSync(join(dir, 'in.txt'), bytes);
  const args = ['-f', 'json', 'all'];
  let r;
  if (attrs === null) {
    r = spawnSync(courseTool, [...args, 'in.txt'], { cwd: dir, maxBuffer: 64 * 1024 * 1024 });
  } else {
    writeFileSync(join(dir, 'attrs'), attrs);
    r = spawnSync('bash', ['-c', 'exec "$0" "$@" -a "$(cat attrs)" in.txt', courseTool, ...args], { cwd: dir, maxBuffer: 64 * 1024 * 1024 });
  }
  // 0: complete, 1: an answer stopped at a limit and says so.
  assert.ok(r.status === 0 || r.status === 1, `${courseTool}: ${r.stderr}`);
  return r.stdout;
}

// The bytes of a name of a JSON document (lossless: U+F700 + byte for a byte that is not UTF-8).
function nameBytes(escaped) {
  const bytes = [];
  for (const c of escaped) {
    const cp = c.codePointAt(0);
    if (cp >= 0xf700 && cp <= 0xf7ff) bytes.push(cp - 0xf700);
    else bytes.push(...Buffer.from(c, 'utf8'));
  }
  return Buffer.from(bytes);
}

// The name as the page shows it in encoding.
function nameText(escaped, encoding) {
  return new TextDecoder(encoding).decode(nameBytes(escaped));
}

// The warning lines of a text explanation, without their indent: the block after its heading.
function warningLinesOf(text) {
  const lines = text.split('\n');
  const at = lines.findIndex((l) => /^(Warnings|Figyelmeztetések):$/.test(l));
  if (at < 0) return [];
  const end = lines.indexOf('', at);
  return lines.slice(at + 1, end).map((l) => l.trim());
}

// The title and the legend of a DOT picture as they read in the drawing.
function dotTitleAndLegend(dot) {
  const unescape = (t) =>
    t.replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
  return [
    unescape(dot.match(/POINT-SIZE="16">(.*?)<\/FONT>/)[1]),
    ...[...dot.matchAll(/ALIGN="LEFT">(.*?)<\/TD>/g)].map((m) => unescape(m[1])),
  ];
}

function isUtf8(bytes) {
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    return true;
  } catch {
    return false;
  }
}

// What the page must show for the native console output: names decoded as the page says it
// decodes them (UTF-8 when the input is valid UTF-8, ISO 8859-2 otherwise), the verdict line
// as ISO 8859-2.
function expectedDisplay(input, stdout) {
  const names = isUtf8(input) ? 'utf-8' : 'iso-8859-2';
  const lines = stdout.toString('latin1').split('\n');
  const verdictAt = lines.length - 3; // ..., verdict, "Normal EXIT", ""
  return lines
    .map((l, i) => new TextDecoder(i === verdictAt ? 'iso-8859-2' : names).decode(Buffer.from(l, 'latin1')))
    .join('\n');
}

// --- The page ------------------------------------------------------------------------------

async function openPage(url = pageUrl) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 900 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  await page.selectOption('#lang', 'en');
  return { page, errors, close: () => context.close() };
}

function pickFile(page, name, bytes) {
  return page.setInputFiles('#file', { name, mimeType: 'text/plain', buffer: Buffer.from(bytes) });
}

async function giveFile(page, name, bytes) {
  await pickFile(page, name, bytes);
  await page.waitForFunction((n) => document.getElementById('source').textContent.includes(n), name);
}

// Presses the button and waits for the verdict or a message.
async function analyse(page, timeout = 30000) {
  await page.click('#analyse');
  await page.waitForSelector('#verdict, #message:not([hidden])', { timeout });
}

// The texts of the picture on the page, once it is drawn.
async function pictureTexts(page) {
  await page.waitForSelector('#picture-image', { timeout: 30000 });
  return page.evaluate(async () => {
    const svg = await (await fetch(document.getElementById('picture-image').src)).text();
    const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
    return [...doc.querySelectorAll('text')].map((t) => t.textContent);
  });
}

async function downloaded(page, selector) {
  const [d] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return readFileSync(await d.path());
}

// The page's answer on input must be the binary's, byte for byte.
// Slows the page's renderer, its workers included, by rate through the DevTools protocol, so
// that work the engine now finishes in a few tens of milliseconds still lasts long enough for a
// test to act while it runs (press Cancel, watch the page's clock move).
async function slowCpu(page, rate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return async () => cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
}

async function expectSameAsNative(page, input) {
  const want = native(input);
  const verdictLine = want.stdout.toString('latin1').split('\n').at(-3);
  assert.equal(await page.textContent('#verdict .words'), new TextDecoder('iso-8859-2').decode(Buffer.from(verdictLine, 'latin1')));
  assert.equal(await page.textContent('#listing'), expectedDisplay(input, want.stdout));
  assert.deepEqual(await downloaded(page, '#download-console'), want.stdout, 'console output bytes');
  assert.deepEqual(await downloaded(page, '#download-report'), want.report, 'report file bytes');
  return want;
}

// Pasting normalises line ends in a text area, so only plain ASCII text without CR is pasted;
// everything else goes through the file picker, byte for byte.
async function enter(page, name, bytes) {
  const pasteable = bytes.every((b) => b < 0x80 && b !== 0x0d && b !== 0);
  if (pasteable) await page.fill('#text', Buffer.from(bytes).toString('latin1'));
  else await giveFile(page, name, bytes);
}

const examples = readdirSync(join(root, 'examples'))
  .filter((f) => f.endsWith('.txt'))
  .sort();

describe('bundled examples', () => {
  for (const name of examples) {
    test(name, async () => {
      const { page, errors, close } = await openPage();
      try {
        const input = readFileSync(join(root, 'examples', name));
        await enter(page, name, input);
        await analyse(page);
        await expectSameAsNative(page, input);
        await page.waitForSelector('#picture-image', { timeout: 30000 });
        await page.waitForFunction(() => document.getElementById('picture-image').complete);
        await page.screenshot({ path: join(artifacts, `example-${name.replace(/\.txt$/, '')}.png`), fullPage: true });
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('the menu offers every example and fills the text area', async () => {
    const { page, close } = await openPage();
    try {
      const offered = await page.$$eval('#examples option', (os) => os.map((o) => o.value).filter(Boolean));
      assert.deepEqual(offered, examples);
      await page.selectOption('#examples', 'lost.txt');
      assert.equal(await page.inputValue('#text'), readFileSync(join(root, 'examples/lost.txt'), 'latin1'));
    } finally {
      await close();
    }
  });
});

// The end-to-end fixtures that the tool completes (no "status" file: exit 0), except the empty
// file, which the page refuses with a message (tested below).
const fixtures = readdirSync(join(root, 'tests/e2e')).filter((f) => {
  const dir = join(root, 'tests/e2e', f);
  return existsSync(join(dir, 'before/in.txt')) && !existsSync(join(dir, 'status')) && f !== 'empty_file';
});

describe('end-to-end fixtures', () => {
  test('there are fixtures to check', () => assert.ok(fixtures.length >= 5, fixtures.join(' ')));
  for (const name of fixtures) {
    test(name, async () => {
      const { page, errors, close } = await openPage();
      try {
        const input = readFileSync(join(root, 'tests/e2e', name, 'before/in.txt'));
        await enter(page, `${name}.txt`, input);
        await analyse(page);
        await expectSameAsNative(page, input);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

// Hungarian names, once as ISO 8859-2 bytes and once as UTF-8: both through the file picker,
// and the UTF-8 one once more dropped on the page.
const kHungarian = 'Név, Cím, Irányítószám\nCím, Város\n\nNév -> Cím\nIrányítószám -> Város\nNév -> Város\nVáros -> Ország\n';
const kLatin2 = Buffer.from(
  [...kHungarian].map((c) => ({ é: 0xe9, í: 0xed, á: 0xe1, ó: 0xf3, Á: 0xc1 })[c] ?? c.charCodeAt(0)),
);
const kUtf8 = Buffer.from(kHungarian, 'utf8');

describe('encodings', () => {
  for (const [name, bytes, encoding] of [
    ['latin2.txt', kLatin2, 'ISO-8859-2'],
    ['utf8.txt', kUtf8, 'UTF-8'],
  ]) {
    test(`${encoding} through the file picker`, async () => {
      const { page, close } = await openPage();
      try {
        await giveFile(page, name, bytes);
        assert.match(await page.textContent('#source'), new RegExp(encoding));
        await analyse(page);
        await expectSameAsNative(page, bytes);
        // The names read as Hungarian, in the listing and in the explanation.
        assert.match(await page.textContent('#listing'), /Irányítószám,Név,/);
        assert.match(await page.textContent('#dependencies'), /Város → Ország/);
        assert.match(await page.textContent('#dependencies'), /missing: \{Ország\}/);
        // The picture names them too, not as \xNN escapes.
        await page.waitForSelector('#picture-image');
        const svg = await page.evaluate(async () => (await fetch(document.getElementById('picture-image').src)).text());
        assert.match(svg, />Irányítószám</);
        assert.doesNotMatch(svg, /\\x[0-9A-F]{2}/);
      } finally {
        await close();
      }
    });
  }

  test('the menu overrides how names are decoded; the bytes stay', async () => {
    const { page, close } = await openPage();
    try {
      await giveFile(page, 'utf8.txt', kUtf8);
      await analyse(page);
      await page.selectOption('#encoding', 'iso-8859-2');
      // UTF-8 bytes read as ISO 8859-2: "é" (C3 A9) shows as two letters, "ĂŠ".
      assert.match(await page.textContent('#listing'), /NĂŠv/);
      assert.deepEqual(await downloaded(page, '#download-report'), native(kUtf8).report);
      await page.selectOption('#encoding', 'auto');
      assert.match(await page.textContent('#listing'), /Név/);
    } finally {
      await close();
    }
  });

  test('a dropped file is read like a picked one', async () => {
    const { page, close } = await openPage();
    try {
      const dataTransfer = await page.evaluateHandle((bytes) => {
        const dt = new DataTransfer();
        dt.items.add(new File([new Uint8Array(bytes)], 'dropped.txt', { type: 'text/plain' }));
        return dt;
      }, [...kLatin2]);
      await page.dispatchEvent('main', 'drop', { dataTransfer });
      await page.waitForFunction(() => document.getElementById('source').textContent.includes('dropped.txt'));
      await analyse(page);
      await expectSameAsNative(page, kLatin2);
    } finally {
      await close();
    }
  });
});

describe('bad input', () => {
  // Text is refused when the button is pressed, a file as soon as it is picked.
  const cases = [
    ['an empty text area', async (page) => page.fill('#text', ''), /The input is empty/, true],
    ['spaces and line ends only', async (page) => page.fill('#text', '  \n\n '), /The input is empty/, true],
    [
      'a binary file',
      async (page) => pickFile(page, 'picture.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13])),
      /binary file \(a NUL byte at offset 8\)/,
      false,
    ],
    [
      // Sparse: the page refuses it by its size, before reading a byte.
      'a 300 MB file',
      async (page) => {
        const big = join(scratch, 'big.txt');
        const fd = openSync(big, 'w');
        ftruncateSync(fd, 300 * 1024 * 1024);
        closeSync(fd);
        await page.setInputFiles('#file', big);
      },
      /The file is 300\.0 MB; the page takes files up to 256 MB/,
      false,
    ],
  ];
  for (const [what, give, message, press] of cases) {
    test(`${what}: a clear message, and the page still answers`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await give(page);
        if (press) await analyse(page);
        await page.waitForSelector('#message:not([hidden])');
        assert.match(await page.textContent('#message'), message);
        assert.equal(await page.$('#verdict'), null);
        await page.selectOption('#examples', 'example.txt');
        await analyse(page);
        await page.waitForSelector('#verdict');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('language', () => {
  test('the explanation switches between English and Hungarian, the tool bytes do not', async () => {
    const { page, close } = await openPage();
    try {
      await page.selectOption('#examples', 'lost.txt');
      await analyse(page);
      const listing = await page.textContent('#listing');
      assert.match(await page.textContent('#dependencies'), /lost.*missing: \{C\}/s);
      assert.match(await page.textContent('#join'), /lossless: row 2 of the tableau/);
      await page.selectOption('#lang', 'hu');
      assert.match(await page.textContent('#dependencies'), /elveszett.*hiányzik: \{C\}/s);
      assert.match(await page.textContent('#verdict'), /nem függőségőrző.*1 függőség elveszett/s);
      assert.equal(await page.textContent('#analyse'), 'Elemzés');
      assert.equal(await page.textContent('#listing'), listing);
    } finally {
      await close();
    }
  });
});

// Names with an accent, a hyphen before the arrow (its column counts bytes, so it differs
// between the two encodings), a shorthand name, a line without an arrow, a repeated dependency.
const kWarned = 'Név, Cím-kód, Irányítószám\nCím-kód, Város\n\nNév -> Cím-kód\nCím-kód -> Város\n' +
  'NévVáros -> Irányítószám\nIrányítószám Város\nNév -> Cím-kód\n';
const kWarnedLatin2 = Buffer.from(
  [...kWarned].map((c) => ({ é: 0xe9, í: 0xed, á: 0xe1, ó: 0xf3 })[c] ?? c.charCodeAt(0)),
);
const kWarnedUtf8 = Buffer.from(kWarned, 'utf8');

describe('both languages', () => {
  for (const [what, bytes] of [
    ['ISO 8859-2', kWarnedLatin2],
    ['UTF-8', kWarnedUtf8],
  ]) {
    for (const lang of ['hu', 'en']) {
      test(`${what} input, ${lang}: the warnings read as dekompviz-explain prints them`, async () => {
        const { page, errors, close } = await openPage();
        try {
          await giveFile(page, 'in.txt', bytes);
          await page.selectOption('#lang', lang);
          await analyse(page);
          const want = warningLinesOf(nativeExplain(bytes, ['--lang', lang]));
          assert.ok(want.length >= 4, want.join('\n'));
          assert.deepEqual(await page.$$eval('#warnings li', (ls) => ls.map((l) => l.textContent)), want);
          assert.deepEqual(errors, []);
        } finally {
          await close();
        }
      });
    }
  }

  // The picture is drawn in the language of the page, also when it changes after the analysis.
  const pictures = [
    ['lost.txt', readFileSync(join(root, 'examples/lost.txt')), 'en', 'hu'],
    ['lost.txt', readFileSync(join(root, 'examples/lost.txt')), 'hu', 'hu'],
    ['lost.txt', readFileSync(join(root, 'examples/lost.txt')), 'hu', 'en'],
    ['ISO 8859-2 names', kLatin2, 'en', 'hu'],
    ['UTF-8 names', kUtf8, 'hu', 'hu'],
  ];
  for (const [what, bytes, analysedIn, shownIn] of pictures) {
    test(`the picture of ${what}, analysed in ${analysedIn}, shown in ${shownIn}`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await giveFile(page, 'in.txt', bytes);
        await page.selectOption('#lang', analysedIn);
        await analyse(page);
        await page.waitForSelector('#picture-image', { timeout: 30000 });
        await page.selectOption('#lang', shownIn);
        const want = dotTitleAndLegend(nativeExplain(bytes, ['--lang', shownIn, '--format', 'dot']));
        let texts = [];
        for (let tries = 0; tries < 300; ++tries) {
          texts = await pictureTexts(page);
          if (want.every((w) => texts.includes(w))) break;
          await page.waitForTimeout(100);
        }
        assert.deepEqual(want.filter((w) => !texts.includes(w)), [], texts.join(' | '));
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('the language chosen is the language of the next visit', async () => {
    const context = await browser.newContext();
    try {
      for (const [lang, button] of [
        ['hu', 'Elemzés'],
        ['en', 'Analyse'],
      ]) {
        const first = await context.newPage();
        await first.goto(pageUrl);
        await first.waitForSelector('body[data-ready=true]');
        await first.selectOption('#lang', lang);
        await first.close();
        const next = await context.newPage();
        await next.goto(pageUrl);
        await next.waitForSelector('body[data-ready=true]');
        assert.equal(await next.inputValue('#lang'), lang);
        assert.equal(await next.textContent('#analyse'), button);
        await next.close();
      }
    } finally {
      await context.close();
    }
  });
});

// The accessible name of the element at selector, as Chromium gives it to a screen reader.
async function accessibleName(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root: doc } = await cdp.send('DOM.getDocument');
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: doc.nodeId, selector });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    return nodes[0].name?.value ?? '';
  } finally {
    await cdp.detach();
  }
}

function profiledInput(broken = false) {
  return execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000', ...(broken ? ['--broken'] : [])], {
    maxBuffer: 64 * 1024 * 1024,
  });
}

// Long names in a lost dependency: the widest table and picture a course input makes.
const kWide =
  'Hallgató_Neptun_kódja, Tantárgy_kódja, Vizsgaidőpont_napja\nTantárgy_kódja, Oktató_neve, Terem_száma\n\n' +
  'Hallgató_Neptun_kódja, Tantárgy_kódja -> Vizsgaidőpont_napja\nTantárgy_kódja -> Oktató_neve\n' +
  'Oktató_neve -> Terem_száma\nHallgató_Neptun_kódja, Vizsgaidőpont_napja -> Terem_száma\n';

describe('accessibility and small screens', () => {
  for (const lang of ['hu', 'en']) {
    test(`${lang}: the text area is named by its visible label, not by its placeholder`, async () => {
      const { page, close } = await openPage();
      try {
        await page.selectOption('#lang', lang);
        const name = await accessibleName(page, '#text');
        assert.equal(name, await page.textContent('label[for=text]'));
        assert.notEqual(name, '');
        assert.notEqual(name, await page.getAttribute('#text', 'placeholder'));
      } finally {
        await close();
      }
    });
  }

  // The focus after the keyboard starts (or cancels) a run: where it was, never the page's body.
  const focusCases = [
    ['Enter on Analyse, a verdict', 'example.txt', 'Enter', '#verdict'],
    ['Space on Analyse, a verdict', 'lost.txt', ' ', '#verdict'],
    ['Enter on Analyse, an empty input', '', 'Enter', '#message:not([hidden])'],
  ];
  for (const [what, example, key, shown] of focusCases) {
    test(`focus: ${what}`, async () => {
      const { page, errors, close } = await openPage();
      try {
        if (example) await page.selectOption('#examples', example);
        await page.focus('#analyse');
        await page.keyboard.press(key === ' ' ? 'Space' : key);
        await page.waitForSelector(shown);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'analyse');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('focus: Cancel holds it while a run lasts, Analyse gets it back', async () => {
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'profiled.txt', profiledInput());
      await page.focus('#analyse');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#busy:not([hidden])');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'cancel');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#message:not([hidden])');
      assert.match(await page.textContent('#message'), /cancelled/);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'analyse');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The page never scrolls sideways; the table keeps within the screen (it wraps, or scrolls in
  // its box) and the picture keeps a readable size (at least four fifths of its own) in a box
  // that scrolls.
  for (const [width, height] of [
    [390, 844],
    [768, 1024],
    [1200, 900],
  ]) {
    test(`a ${width}x${height} screen`, async () => {
      const context = await browser.newContext({ viewport: { width, height } });
      const page = await context.newPage();
      try {
        await page.goto(pageUrl);
        await page.waitForSelector('body[data-ready=true]');
        await page.selectOption('#lang', 'hu');
        await page.fill('#text', kWide);
        await analyse(page);
        await page.waitForSelector('#picture-image', { timeout: 30000 });
        await page.waitForFunction(() => document.getElementById('picture-image').complete);
        const m = await page.evaluate(() => {
          const box = (id) => document.querySelector(id).getBoundingClientRect();
          const img = document.getElementById('picture-image');
          const picture = document.getElementById('picture');
          return {
            page: document.documentElement.scrollWidth,
            table: box('#dependencies .table-box').right,
            picture: box('#picture').right,
            img: img.getBoundingClientRect().width,
            natural: img.naturalWidth,
            scrolls: picture.scrollWidth > picture.clientWidth,
            fits: img.getBoundingClientRect().width <= picture.clientWidth,
          };
        });
        await page.screenshot({ path: join(artifacts, `screen-${width}x${height}.png`), fullPage: true });
        assert.ok(m.page <= width, `the page is ${m.page} px wide`);
        assert.ok(m.table <= width, `the table ends at ${m.table} px`);
        assert.ok(m.picture <= width, `the picture's box ends at ${m.picture} px`);
        assert.ok(m.img - 2 >= 0.8 * m.natural - 1, `the picture is ${m.img} px for ${m.natural}`);
        assert.ok(m.scrolls || m.fits, 'a picture wider than its box scrolls');
      } finally {
        await context.close();
      }
    });
  }
});

// Opens url in a browser of its own, as someone who was sent the link does.
async function followLink(url) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 900 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  return { page, errors, close: () => context.close() };
}

const toBase64Url = (bytes) => Buffer.from(bytes).toString('base64url');

describe('links', () => {
  const cases = [
    [
      'typed text and the closure names typed',
      async (page) => {
        await page.selectOption('#examples', 'lost.txt');
        await page.fill('#closure-attrs', 'A, B');
      },
      'en',
      'auto',
      readFileSync(join(root, 'examples/lost.txt')),
    ],
    ['an ISO 8859-2 file, in Hungarian', (page) => giveFile(page, 'latin2.txt', kLatin2), 'hu', 'auto', kLatin2],
    ['a UTF-8 file, names as ISO 8859-2', (page) => giveFile(page, 'utf8.txt', kUtf8), 'en', 'iso-8859-2', kUtf8],
    ['warnings, in Hungarian', (page) => giveFile(page, 'in.txt', kWarnedLatin2), 'hu', 'auto', kWarnedLatin2],
  ];
  for (const [what, give, lang, names, bytes] of cases) {
    test(`a link to ${what} opens with its input, its view and its verdict`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await give(page);
        await page.selectOption('#lang', lang);
        await page.selectOption('#encoding', names);
        await analyse(page);
        const shown = async (p) => ({
          text: await p.inputValue('#text'),
          lang: await p.inputValue('#lang'),
          names: await p.inputValue('#encoding'),
          closure: await p.inputValue('#closure-attrs'),
          verdict: await p.textContent('#verdict'),
          listing: await p.textContent('#listing'),
          warnings: await p.$$eval('#warnings li', (ls) => ls.map((l) => l.textContent)),
        });
        const want = await shown(page);
        await page.click('#share');
        await page.waitForSelector('#share-box:not([hidden])');
        const link = await page.inputValue('#share-link');
        assert.match(link, /^file:.*#v1\.[A-Za-z0-9_-]+$/);
        assert.equal(await page.evaluate(() => location.href), link);
        assert.notEqual(await page.textContent('#share-note'), '');

        const opened = await followLink(link);
        try {
          await opened.page.waitForSelector('#verdict');
          assert.deepEqual(await shown(opened.page), want);
          assert.deepEqual(await downloaded(opened.page, '#download-report'), native(bytes).report);
          assert.deepEqual(opened.errors, []);
        } finally {
          await opened.close();
        }
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a link pasted into the open page opens its input', async () => {
    const { page, close } = await openPage();
    try {
      await page.selectOption('#examples', 'cycle.txt');
      await page.click('#share');
      await page.waitForSelector('#share-box:not([hidden])');
      const fragment = new URL(await page.inputValue('#share-link')).hash;
      await page.fill('#text', 'A, B\n\nA -> B\n');
      await page.evaluate(() => {
        location.hash = '';
      });
      await page.evaluate((f) => {
        location.hash = f;
      }, fragment);
      await page.waitForSelector('#verdict');
      assert.equal(await page.inputValue('#text'), readFileSync(join(root, 'examples/cycle.txt'), 'latin1'));
    } finally {
      await close();
    }
  });

  const header = (h) => JSON.stringify(h) + '\n';
  const damaged = [
    ['not base64url', 'v1.***'],
    ['not deflate', `v1.${toBase64Url([0, 0, 0, 0xff])}`],
    ['no header line', `v1.${toBase64Url(deflateRawSync('A, B\n\nA -> B\n'))}`],
    ['a header of another shape', `v1.${toBase64Url(deflateRawSync(header({ lang: 'de', names: 'auto', file: null }) + 'A -> B\n'))}`],
    ['closure names that are no text', `v1.${toBase64Url(deflateRawSync(header({ lang: 'en', names: 'auto', file: null, closure: 7 }) + 'A -> B\n'))}`],
    ['a part of neither kind', `v1.${toBase64Url(deflateRawSync(header({ lang: 'en', names: 'auto', file: null }) + 'A -> B\n'))}&colour=red`],
    ['an exercise without its number', 'kind=keys&size=small'],
    ['another version', 'v7.AAAA'],
    ['cut short', `v1.${toBase64Url(deflateRawSync(header({ lang: 'en', names: 'auto', file: null }) + 'A, B\n\nA -> B\n')).slice(0, 12)}`],
    [
      'an input past the largest a link carries',
      `v1.${toBase64Url(deflateRawSync(Buffer.concat([Buffer.from(header({ lang: 'en', names: 'auto', file: null })), Buffer.alloc(20 * 1024 * 1024, 'A')])))}`,
    ],
  ];
  for (const [what, fragment] of damaged) {
    test(`a damaged link (${what}): a message, and the page still answers`, async () => {
      const { page, errors, close } = await followLink(`${pageUrl}#${fragment}`);
      try {
        await page.waitForSelector('#message:not([hidden])');
        assert.match(await page.textContent('#message'), /This link is damaged/);
        assert.equal(await page.$('#verdict'), null);
        await page.selectOption('#examples', 'example.txt');
        await analyse(page);
        await page.waitForSelector('#verdict');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a link made before the closure names travelled opens, with no closure names', async () => {
    const fragment = `v1.${toBase64Url(deflateRawSync(header({ lang: 'en', names: 'auto', file: null }) + 'A, B\n\nA -> B\n'))}`;
    const { page, errors, close } = await followLink(`${pageUrl}#${fragment}`);
    try {
      await page.waitForSelector('#verdict');
      assert.equal(await page.inputValue('#text'), 'A, B\n\nA -> B\n');
      assert.equal(await page.inputValue('#closure-attrs'), '');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('an input too large for a link says so, and makes none', async () => {
    // Names that do not compress well: letters from a generator with a fixed start.
    let state = 12345;
    const letter = () => {
      state = (Math.imul(state, 1103515245) + 12345) >>> 0;
      return String.fromCharCode(97 + ((state >>> 16) % 26));
    };
    const name = () => Array.from({ length: 10 }, letter).join('');
    let text = 'A, B\n\n';
    for (let i = 0; i < 20000; ++i) text += `${name()} -> ${name()}\n`;
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'big.txt', Buffer.from(text));
      await page.click('#share');
      await page.waitForSelector('#message:not([hidden])');
      assert.match(await page.textContent('#message'), /too large for a link: \d+ KB even compressed.*up to 64 KB/);
      assert.equal(await page.isVisible('#share-box'), false);
      assert.equal(await page.evaluate(() => location.hash), '');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('course analyses', () => {
  const kHungarianLatin2Attrs = Buffer.from([0x4e, 0xe9, 0x76]); // "Név" in ISO 8859-2
  const cases = [
    ...examples.map((name) => [name, readFileSync(join(root, 'examples', name)), '', null]),
    ['course.txt, the closure of {student}', readFileSync(join(root, 'examples/course.txt')), 'student', Buffer.from('student')],
    ['course.txt, the closure of two names', readFileSync(join(root, 'examples/course.txt')), 'teacher, student', Buffer.from('teacher, student')],
    ['ISO 8859-2 names, the closure of {Név}', kLatin2, 'Név', kHungarianLatin2Attrs],
    ['UTF-8 names, the closure of {Név}', kUtf8, 'Név', Buffer.from('Név')],
  ];
  for (const [what, bytes, typed, attrs] of cases) {
    test(`${what}: the page computes what dekompviz-course --format json all prints`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await giveFile(page, 'in.txt', bytes);
        await page.fill('#closure-attrs', typed);
        await page.click('#course-run');
        await page.waitForSelector('#download-course, #course-message:not([hidden])', { timeout: 60000 });
        const want = nativeCourse(bytes, attrs);
        assert.deepEqual(await downloaded(page, '#download-course'), want);

        // What the page shows is read from the same document.
        const doc = JSON.parse(want.toString('utf8'));
        const encoding = isUtf8(bytes) ? 'utf-8' : 'iso-8859-2';
        const set = (names) => `{${names.map((n) => nameText(n, encoding)).join(', ')}}`;
        const dep = (d) =>
          `${d.left.map((n) => nameText(n, encoding)).join(', ')} → ${d.right.map((n) => nameText(n, encoding)).join(', ')}`;
        if (attrs !== null) {
          assert.equal(await page.textContent('#course-closure p'), `${set(doc.closure.attributes)}⁺ = ${set(doc.closure.closure)}`);
        } else {
          assert.equal(await page.$('#course-closure'), null);
        }
        assert.deepEqual(await page.$$eval('#course-cover li', (ls) => ls.map((l) => l.textContent)), doc.cover.dependencies.map(dep));
        assert.deepEqual(await page.$$eval('#course-keys li', (ls) => ls.map((l) => l.textContent)), doc.keys.keys.map(set));
        assert.deepEqual(
          await page.$$eval('#course-normal-forms tbody tr', (rs) => rs.map((r) => r.cells[2].textContent)),
          doc.normal_forms.components.map((c) => c.normal_form),
        );
        for (const [id, key] of [
          ['#course-3nf', 'synthesis_3nf'],
          ['#course-bcnf', 'decomposition_bcnf'],
        ]) {
          const input = nameBytes(doc[key].input);
          assert.equal(await page.textContent(`${id} pre`), new TextDecoder(encoding).decode(input));
        }

        // The 3NF synthesis goes back into the text area, byte for byte: dekompviz agrees on it.
        await page.click('#course-3nf button.load');
        const synthesis = nameBytes(doc.synthesis_3nf.input);
        await analyse(page);
        await expectSameAsNative(page, synthesis);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('the course analyses follow the language and the names menu without a second run', async () => {
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'in.txt', kUtf8);
      await page.click('#course-run');
      await page.waitForSelector('#download-course');
      assert.match(await page.textContent('#course-section'), /Candidate keys.*Prime attributes: \{.*Név.*\}/s);
      await page.selectOption('#lang', 'hu');
      assert.match(await page.textContent('#course-section'), /Kulcsjelöltek.*Elsődleges attribútumok: \{.*Név.*\}/s);
      assert.match(await page.textContent('#course-section'), /BCNF szétvágás/);
      await page.selectOption('#encoding', 'iso-8859-2');
      assert.match(await page.textContent('#course-keys'), /NĂŠv/);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  const refused = [
    ['a name the input does not have', 'A, B\n\nA -> B\n', 'Q', /The input has no attribute named Q/],
    ['an input that names no attribute', ',\n\n->\n', '', /The input names no attribute/],
    ['an empty input', '\n\n', '', /The input is empty/],
  ];
  for (const [what, text, typed, message] of refused) {
    test(`course analyses on ${what}: a message, and the page still answers`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await page.fill('#text', text);
        await page.fill('#closure-attrs', typed);
        await page.click('#course-run');
        await page.waitForSelector('#course-message:not([hidden])');
        assert.match(await page.textContent('#course-message'), message);
        await page.selectOption('#examples', 'course.txt');
        await page.fill('#closure-attrs', '');
        await page.click('#course-run');
        await page.waitForSelector('#download-course');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('a large profiled input', () => {
  test('20,000 dependencies: the page stays responsive while the worker decides', async () => {
    const input = execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000', '--broken'], {
      maxBuffer: 64 * 1024 * 1024,
    });
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'profiled.txt', input);
      const fullSpeed = await slowCpu(page, 20);
      await page.click('#analyse');
      // The busy clock starts at 0.0 s and ticks on the page's own thread: it can only move
      // while the analysis runs if that thread is free, the work being in the worker.
      await page.waitForFunction(
        () => !document.getElementById('busy').hidden && /[1-9]/.test(document.getElementById('busy-text').textContent),
        null,
        { timeout: 180000 },
      );
      assert.equal(await page.evaluate(() => document.getElementById('analyse').disabled), true);
      await page.waitForSelector('#verdict', { timeout: 180000 });
      await fullSpeed();
      await expectSameAsNative(page, input);
      assert.match(await page.textContent('#picture-summary'), /^A summary picture: 20001 dependencies/);
      // The table is drawn as it scrolls: far fewer rows than dependencies are in the DOM, and
      // scrolled to its end it shows the last dependency.
      assert.match(await page.textContent('#dependencies .note'), /^20001 rows, drawn as the list scrolls\.$/);
      assert.ok((await page.$$eval('#dependencies tbody tr', (rs) => rs.length)) < 200);
      assert.equal(await page.getAttribute('#dependencies table', 'aria-rowcount'), '20002');
      await page.$eval('#dependencies .table-box', (b) => (b.scrollTop = b.scrollHeight));
      const lastLine = String(input.toString('latin1').split('\n').length - 1);
      await page.waitForFunction((want) => [...document.querySelectorAll('#dependencies tbody tr:not(.spacer)')].at(-1)?.cells[0].textContent === want, lastLine);
      assert.ok((await page.$$eval('#dependencies tbody tr', (rs) => rs.length)) < 200);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The stages as the programs' progress line names them (kit/program_messages.cpp).
  const kStages = {
    en: ['reading the input', 'lossless-join test', 'dependency preservation', 'writing the output', 'minimal cover', 'candidate keys', 'normal forms'],
    hu: ['a bemenet olvasása', 'veszteségmentesség vizsgálata', 'függőségőrzés vizsgálata', 'a kimenet írása', 'minimális fedés', 'kulcsok', 'normálformák'],
  };
  for (const lang of ['en', 'hu']) {
    test(`${lang}: the analysis and the course analyses show the stage they are in, and Cancel stops them`, async () => {
      const input = execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000', '--broken'], { maxBuffer: 64 * 1024 * 1024 });
      const { page, errors, close } = await openPage();
      try {
        await page.selectOption('#lang', lang);
        await giveFile(page, 'profiled.txt', input);
        // The stages are posted at most every 100 ms: at full speed both runs can end before one.
        const fullSpeed = await slowCpu(page, 20);
        await page.click('#analyse');
        const stage = lang === 'en' ? /^Analysing: (.+?)(?: [\d/%]+)?… \d+\.\d s$/ : /^Elemzés folyamatban: (.+?)(?: [\d/%]+)?… \d+\.\d s$/;
        await page.waitForFunction((re) => new RegExp(re).test(document.getElementById('busy-text').textContent), stage.source, { timeout: 180000 });
        const shown = (await page.textContent('#busy-text')).match(stage)[1];
        assert.ok(kStages[lang].includes(shown), shown);
        await page.locator('#input-section').screenshot({ path: join(artifacts, `progress-${lang}.png`) });
        await page.waitForSelector('#verdict', { timeout: 180000 });
        // Cancel is pressed the moment a stage shows, in the same turn of the event loop: the
        // run cannot have ended by then.
        const course = lang === 'en' ? /^Computing: (.+?)(?: [\d/%]+)?…$/ : /^Számolás: (.+?)(?: [\d/%]+)?…$/;
        const seen = await page.evaluate(
          (re) =>
            new Promise((resolve) => {
              const text = document.getElementById('course-busy-text');
              const observer = new MutationObserver(() => {
                if (!new RegExp(re).test(text.textContent)) return;
                observer.disconnect();
                resolve(text.textContent);
                document.getElementById('course-cancel').click();
              });
              observer.observe(text, { childList: true, characterData: true, subtree: true });
              document.getElementById('course-run').click();
            }),
          course.source,
        );
        assert.ok(kStages[lang].includes(seen.match(course)[1]), seen);
        await fullSpeed();
        assert.equal(await page.isVisible('#course-busy'), false);
        assert.equal(await page.$('#download-course'), null);
        assert.equal(await page.isVisible('#course-message'), true);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a running analysis can be cancelled, and the next one answers', async () => {
    const input = execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000'], {
      maxBuffer: 64 * 1024 * 1024,
    });
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'profiled.txt', input);
      await page.click('#analyse');
      await page.click('#cancel');
      await page.waitForSelector('#message:not([hidden])');
      assert.match(await page.textContent('#message'), /cancelled/);
      assert.equal(await page.isVisible('#busy'), false);
      await page.selectOption('#examples', 'lost.txt');
      await analyse(page);
      await expectSameAsNative(page, readFileSync(join(root, 'examples/lost.txt')));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

// About 20 MB, past what the page once took: two components of 1000 names each, some 700,000
// dependencies inside one of them, and the last one lost between them.
function largeInput() {
  const n = 1000;
  const names = (from) => Array.from({ length: n }, (_, k) => `name${from + k}`).join(', ');
  const lines = [names(0), names(n), ''];
  let size = 0;
  for (let i = 0; size < 20 * 1024 * 1024; ++i) {
    const c = (i % 2) * n;
    const a = c + (Math.floor(i / 2) % n);
    let b = c + ((i * 7919 + 13) % n);
    if (a === b) b = c + ((b - c + 1) % n);
    const line = `name${a}, name${c + ((a - c + Math.floor(i / 2000) + 1) % n)} -> name${b}`;
    lines.push(line);
    size += line.length + 1;
  }
  lines.push(`name0 -> name${2 * n - 1}`);
  return Buffer.from(lines.join('\n') + '\n');
}

// Two components of 1000 names each and a few thousand dependencies inside them, the last one
// lost between them: every row's reason names a component of 1000 names.
// n components {a_i, b_i}, each holding its one dependency a_i -> b_i.
function pairComponents(n) {
  let text = '';
  for (let i = 0; i < n; ++i) text += `a${i}, b${i}\n`;
  text += '\n';
  for (let i = 0; i < n; ++i) text += `a${i} -> b${i}\n`;
  return text;
}

function wideInput(deps = 3000) {
  const n = 1000;
  const names = (from) => Array.from({ length: n }, (_, k) => `name${from + k}`).join(', ');
  const lines = [names(0), names(n), ''];
  for (let i = 0; i < deps; ++i) {
    const c = (i % 2) * n;
    lines.push(`name${c + (i % n)} -> name${c + ((i * 7919 + 13) % n === i % n ? (i + 1) % n : (i * 7919 + 13) % n)}`);
  }
  lines.push(`name0 -> name${2 * n - 1}`);
  return Buffer.from(lines.join('\n') + '\n');
}

// The rows of a list drawn as it scrolls, without its spacers, once scrolled to its end and
// last(row) holds.
async function scrolledToEnd(page, box, rows, last) {
  await page.$eval(box, (b) => (b.scrollTop = b.scrollHeight));
  await page.waitForFunction(
    ([sel, test]) => {
      const shown = [...document.querySelectorAll(sel)].filter((r) => !r.classList.contains('spacer'));
      return shown.length > 0 && new Function('r', `return ${test}`)(shown.at(-1));
    },
    [rows, last],
    { timeout: 60000 },
  );
}

describe('large answers, read from the engine in parts', () => {
  // A row that spelled out its component's 1000 names held the page's thread for a quarter of a
  // second while the first rows were laid out: a long set is shortened in the row, whole once
  // its details are opened. Checked by the text laid out, not by time.
  test('rows whose reasons name components of 1000 names: shortened, whole on demand, in both languages', async () => {
    const input = wideInput();
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'wide.txt', input);
      await analyse(page, 60000);
      const rows = '#dependencies tbody tr:not(.spacer)';
      const texts = await page.$$eval(rows, (rs) => rs.map((r) => r.textContent));
      assert.ok(texts.length >= 10, String(texts.length));
      for (const t of texts) assert.ok(t.length < 300, `a row of ${t.length} characters: ${t.slice(0, 120)}`);
      const r1 = JSON.parse(nativeExplain(input, ['--format', 'json'])).components[0].attributes;
      assert.equal(r1.length, 1000);
      const shortR1 = `{${[...r1.slice(0, 6), '… 992 more …', ...r1.slice(-2)].join(', ')}}`;
      const first = await page.$$eval(rows, (rs) => [...rs[0].cells].map((c) => c.textContent));
      assert.deepEqual(first, ['4', 'name0 → name13', 'preserved', `holds inside component R1 (line 1: ${shortR1})`]);
      await page.locator('#dependencies').screenshot({ path: join(artifacts, 'wide-rows-shortened.png') });
      // Opened, the reason holds the whole set.
      await page.click(`${rows} >> nth=0 >> details.names summary`);
      await page.locator('#dependencies').screenshot({ path: join(artifacts, 'wide-rows-opened.png') });
      assert.equal(await page.textContent(`${rows} >> nth=0 >> details.names .whole`), `holds inside component R1 (line 1: {${r1.join(', ')}})`);
      await page.selectOption('#lang', 'hu');
      const hu = await page.$$eval(rows, (rs) => rs[0].cells[3].textContent);
      assert.equal(hu, `az R1 komponensen belül érvényes (1. sor: {${[...r1.slice(0, 6), '… további 992 …', ...r1.slice(-2)].join(', ')}})`);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('20 MB: the verdict, the first and last rows and lines, and both downloads as dekompviz writes them', async () => {
    const input = largeInput();
    const want = native(input);
    const stdoutLines = want.stdout.toString('latin1').split('\n');
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'large.txt', input);
      // The text area holds the file's beginning only; the analysis reads all of it.
      assert.ok((await page.inputValue('#text')).length <= 1024 * 1024);
      assert.match(await page.textContent('#source'), /shows the file's first 1 MB; the analysis reads the whole file/);
      await analyse(page, 180000);
      assert.equal(await page.textContent('#verdict .words'), new TextDecoder('iso-8859-2').decode(Buffer.from(stdoutLines.at(-3), 'latin1')));
      assert.match(await page.textContent('#verdict'), /1 dependency is lost/);
      const count = input.toString('latin1').split('\n').length - 4;
      assert.equal(await page.textContent('#dependencies .note'), `${count} rows, drawn as the list scrolls.`);
      const first = await page.$$eval('#dependencies tbody tr:not(.spacer)', (rs) => [...rs[0].cells].map((c) => c.textContent));
      assert.deepEqual(first.slice(0, 3), ['4', 'name0, name1 → name13', 'preserved']);
      assert.match(first[3], /^holds inside component R1 \(line 1: \{name0, name1, name10, /);
      await scrolledToEnd(page, '#dependencies .table-box', '#dependencies tbody tr', `r.cells[0].textContent === '${count + 3}'`);
      const last = await page.$$eval('#dependencies tbody tr:not(.spacer)', (rs) => [...rs.at(-1).cells].map((c) => c.textContent));
      assert.deepEqual(last.slice(0, 3), [String(count + 3), 'name0 → name1999', 'lost']);
      assert.ok((await page.$$eval('#dependencies tbody tr', (rs) => rs.length)) < 200);
      // The console, a line a row: its first line and, scrolled to its end, its last three.
      const consoleLine = (i) => stdoutLines.at(i);
      assert.equal(await page.textContent('#listing li:not(.spacer)'), consoleLine(0));
      await scrolledToEnd(page, '#console .scrolled', '#listing li', `r.textContent === 'Normal EXIT'`);
      const tail = await page.$$eval('#listing li:not(.spacer)', (ls) => ls.slice(-3).map((l) => l.textContent));
      assert.deepEqual(tail, [consoleLine(-4), new TextDecoder('iso-8859-2').decode(Buffer.from(consoleLine(-3), 'latin1')), 'Normal EXIT']);
      assert.ok((await page.$$eval('#listing li', (ls) => ls.length)) < 200);
      assert.ok((await downloaded(page, '#download-console')).equals(want.stdout), 'console output bytes');
      assert.ok((await downloaded(page, '#download-report')).equals(want.report), 'report file bytes');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('the course analyses of the same file: the long lists come from their worker as they scroll, the download is the program\'s', async () => {
    // 3000 components of two names each: 3000 rows of the cover and of the normal forms, far
    // past the rows that the first answer carries.
    const input = Buffer.from(pairComponents(3000));
    const doc = JSON.parse(nativeCourse(input, null).toString('utf8'));
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'in.txt', input);
      await page.click('#course-run');
      await page.waitForSelector('#download-course', { timeout: 120000 });
      const dep = (d) => d.left.join(', ') + ' → ' + d.right.join(', ');
      const middle = doc.cover.dependencies[1500];
      for (const [list, rows, at, want] of [
        ['#course-cover', 'li', 0.5, dep(middle)],
        ['#course-cover', 'li', 1, dep(doc.cover.dependencies.at(-1))],
        ['#course-normal-forms', 'tbody tr', 1, 'R3000'],
      ]) {
        await page.$eval(`${list} .scrolled`, (b, f) => (b.scrollTop = f * b.scrollHeight), at);
        await page.waitForFunction(
          ([sel, w]) => [...document.querySelectorAll(sel)].some((r) => !r.classList.contains('spacer') && r.firstChild.textContent === w),
          [`${list} ${rows}`, want],
          { timeout: 60000 },
        );
      }
      assert.deepEqual(await downloaded(page, '#download-course'), nativeCourse(input, null));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a thousand warnings: the list scrolls, and its last lines are the programs\' own', async () => {
    // Each repeated dependency is a warning of its own.
    let text = 'A, B\n\n';
    for (let i = 0; i < 1000; ++i) text += 'A -> B\n';
    const input = Buffer.from(text);
    const want = warningLinesOf(nativeExplain(input, ['--lang', 'en']));
    assert.equal(want.length, 999);
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'in.txt', input);
      await analyse(page);
      assert.equal(await page.textContent('#warnings .note'), '999 rows, drawn as the list scrolls.');
      assert.equal(await page.textContent('#warnings li:not(.spacer)'), want[0]);
      await scrolledToEnd(page, '#warnings .scrolled', '#warnings li', `r.textContent === ${JSON.stringify(want.at(-1))}`);
      const tail = await page.$$eval('#warnings li:not(.spacer)', (ls) => ls.slice(-2).map((l) => l.textContent));
      assert.deepEqual(tail, want.slice(-2));
      assert.ok((await page.$$eval('#warnings li', (ls) => ls.length)) < 200);
      await expectSameAsNative(page, input);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('the course analyses\' Cancel leaves the analysis on the page, its rows still coming from the engine', async () => {
    const input = execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000', '--broken'], { maxBuffer: 64 * 1024 * 1024 });
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'profiled.txt', input);
      await analyse(page, 180000);
      // Run and Cancel in one task of the page, so that Cancel meets the run still going however
      // fast the worker answers: the run is busy from its click on, synchronously.
      await page.evaluate(() => {
        document.getElementById('course-run').click();
        document.getElementById('course-cancel').click();
      });
      assert.match(await page.textContent('#course-message'), /cancelled/);
      const lastLine = String(input.toString('latin1').split('\n').length - 1);
      await scrolledToEnd(page, '#dependencies .table-box', '#dependencies tbody tr', `r.cells[0].textContent === '${lastLine}'`);
      await expectSameAsNative(page, input);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('served over HTTP', () => {
  test('python3 -m http.server serves a working page', async () => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0', '-d', pageDir], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    try {
      const port = await new Promise((ok, fail) => {
        let seen = '';
        server.stdout.on('data', (d) => {
          seen += d;
          const m = seen.match(/port (\d+)/);
          if (m) ok(m[1]);
        });
        server.on('exit', () => fail(new Error(`http.server ended: ${seen}`)));
      });
      const { page, close } = await openPage(`http://127.0.0.1:${port}/index.html`);
      try {
        const input = readFileSync(join(root, 'examples/example.txt'));
        await enter(page, 'example.txt', input);
        await analyse(page);
        await expectSameAsNative(page, input);
      } finally {
        await close();
      }
    } finally {
      server.kill();
    }
  });
});

// --- Practice ------------------------------------------------------------------------------

// What dekompviz-course prints with args (no input file: exercise).
function nativeCourseArgs(args) {
  const r = spawnSync(courseTool, args, { maxBuffer: 64 * 1024 * 1024 });
  assert.equal(r.status, 0, `${courseTool} ${args.join(' ')}: ${r.stderr}`);
  return r.stdout;
}

function nativeExercise(kind, size, number, json = false) {
  const args = ['exercise', '--kind', kind, '--number', number, '--size', size];
  return json ? JSON.parse(nativeCourseArgs(['-f', 'json', ...args, '--answer']).toString('utf8')) : nativeCourseArgs(args);
}

// Runs a command line that the page shows, with options after the program's name, in a
// directory holding files (name -> bytes), as a student who copies it would.
function runShown(command, options, files) {
  const dir = join(scratch, `run${++runs}`);
  mkdirSync(dir);
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  assert.match(command, /^dekompviz-course /);
  const line = command.replace(/^dekompviz-course /, `dekompviz-course ${options} `);
  return spawnSync('bash', ['-c', line], {
    cwd: dir,
    env: { ...process.env, PATH: `${dirname(courseTool)}:${process.env.PATH}` },
    maxBuffer: 64 * 1024 * 1024,
  });
}

// Draws the exercise through the practice's form and waits for it.
async function draw(page, kind, size, number) {
  await page.selectOption('#practice-kind', kind);
  await page.selectOption('#practice-size', size);
  await page.fill('#practice-number', number);
  await page.click('#practice-draw');
  const command = `dekompviz-course exercise --kind ${kind} --number ${number} --size ${size}`;
  await page.waitForFunction((c) => document.getElementById('practice-command')?.textContent === c, command);
}

// Types or chooses answer (practice's fields by id -> value) and checks it.
async function giveAnswer(page, answer, button = '#practice-check') {
  for (const [id, value] of Object.entries(answer)) {
    if (await page.$eval(`#${id}`, (e) => e.tagName === 'SELECT')) await page.selectOption(`#${id}`, value);
    else await page.fill(`#${id}`, value);
  }
  await page.click(button);
  await page.waitForSelector('#practice-result .verdict-box, #practice-result .practice-mistake');
}

// The verdicts on the page: each box's word, sentence, witness lines, rest and warnings, and,
// for a check, its command line and the bytes of its downloads.
async function verdicts(page) {
  const boxes = await page.$$('#practice-result .verdict-box');
  const out = [];
  for (const box of boxes) {
    const text = async (sel) => (await box.$(sel)) && (await box.$eval(sel, (e) => e.textContent));
    const v = {
      word: await text('.words'),
      sentence: await text('.sentence'),
      mistake: await text('.mistake'),
      witness: await box.$$eval('.witness li', (ls) => ls.map((l) => l.textContent)),
      rest: await text('pre.rest'),
      warnings: await box.$$eval('.warnings li', (ls) => ls.map((l) => l.textContent)),
      command: await text('.check-command'),
    };
    for (const [key, selector] of [
      ['json', '.download-check'],
      ['answer', '.download-answer'],
    ]) {
      if (await box.$(selector)) {
        const [d] = await Promise.all([page.waitForEvent('download'), box.$eval(selector, (a) => a.click())]);
        v[key] = readFileSync(await d.path());
      }
    }
    out.push(v);
  }
  return out;
}

// A check's verdict must be the program's: run the command line shown, on the exercise and
// the answer file the page offers, and compare the JSON bytes, the exit status and the text.
function expectSameCheck(v, exercise, lang) {
  const files = { 'exercise.txt': exercise, ...(v.answer ? { 'answer.txt': v.answer } : {}) };
  const json = runShown(v.command, '-f json', files);
  assert.deepEqual(v.json, json.stdout, `${v.command}: the JSON of the check`);
  const text = runShown(v.command, `--lang ${lang} --no-warnings`, files);
  assert.equal(text.status, json.status);
  const lines = text.stdout.toString('utf8').split('\n');
  const witnessEnd = lines.findIndex((l, i) => i > 0 && !l.startsWith('  '));
  assert.equal(v.sentence, lines[0]);
  assert.deepEqual(v.witness, lines.slice(1, witnessEnd).map((l) => l.slice(2)));
  assert.equal(v.rest ?? '', lines.slice(witnessEnd).join('\n'));
  assert.equal(v.word, { 0: lang === 'hu' ? 'Jó' : 'Right', 1: lang === 'hu' ? 'Nem jó' : 'Wrong' }[json.status]);
  return json.status;
}

const dependencyLine = (d) => `${d.left.join(', ')}${d.left.length ? ' ' : ''}-> ${d.right.join(', ')}`;

// One round per kind: the right answer, from the program's answer key, and a wrong one; each
// checked answer as the program checks it, each chosen one against the program's answer key.
// The rounds alternate the languages and sizes.
const kRounds = [
  {
    kind: 'keys',
    size: 'small',
    number: '7',
    lang: 'hu',
    right: (a) => ({ 'practice-answer': a.keys.keys.map((k) => k.join(', ')).join('\n'), 'practice-prime': a.keys.prime.join(', ') }),
    // The first key and one more name: a superkey, not a minimal one; and the first key alone.
    // The prime attributes are right: the keys alone make the answer wrong.
    wrong: (a, doc) => ({
      'practice-answer': `${[...a.keys.keys[0], ...doc.schema.filter((n) => !a.keys.keys[0].includes(n)).slice(0, 1)].sort().join(', ')}\n${a.keys.keys[0].join(', ')}`,
      'practice-prime': a.keys.prime.join(', '),
    }),
    witness: /nem minimális/,
    // Each line is judged alone; the count is of the answer key's keys among those that hold.
    summary: (a, holds) => (holds ? `Mind a(z) ${a.keys.keys.length} kulcsjelölt megvan.` : `A(z) ${a.keys.keys.length} kulcsjelöltből 1 van meg, ${a.keys.keys.length - 1} hiányzik.`),
  },
  {
    kind: 'cover',
    size: 'medium',
    number: '4294967303',
    lang: 'en',
    right: (a) => ({ 'practice-answer': a.cover.dependencies.map(dependencyLine).join('\n') }),
    wrong: (a) => ({ 'practice-answer': a.cover.dependencies.slice(1).map(dependencyLine).join('\n') }),
    witness: /does not follow from G/,
  },
  {
    kind: 'synthesis',
    size: 'small',
    number: '18446744073709551615',
    lang: 'en',
    right: (a) => ({ 'practice-answer': a.synthesis_3nf.components.map((c) => c.join(', ')).join('\n') }),
    wrong: (a) => ({ 'practice-answer': a.synthesis_3nf.components.slice(0, -1).map((c) => c.join(', ')).join('\n') }),
    witness: /lossless join: no/,
  },
  {
    kind: 'normal-form',
    size: 'medium',
    number: '12',
    lang: 'hu',
    right: (a) => Object.fromEntries(a.normal_forms.components.map((c) => [`practice-nf-${c.component}`, c.normal_form])),
    wrong: (a) =>
      Object.fromEntries(a.normal_forms.components.map((c, i) => [`practice-nf-${c.component}`, i === 0 ? (c.normal_form === 'BCNF' ? '3NF' : 'BCNF') : c.normal_form])),
  },
  {
    kind: 'preservation',
    size: 'small',
    number: '8',
    lang: 'en',
    right: (a) => ({ 'practice-yes-no': a.dependency_preserving ? 'yes' : 'no' }),
    wrong: (a) => ({ 'practice-yes-no': a.dependency_preserving ? 'no' : 'yes' }),
  },
  {
    kind: 'lossless',
    size: 'medium',
    number: '3',
    lang: 'hu',
    right: (a) => ({ 'practice-yes-no': a.lossless_join.lossless ? 'yes' : 'no' }),
    wrong: (a) => ({ 'practice-yes-no': a.lossless_join.lossless ? 'no' : 'yes' }),
  },
];

describe('practice', () => {
  test('every kind and size draws the exercise of dekompviz-course exercise, byte for byte', async () => {
    const { page, errors, close } = await openPage();
    try {
      for (const kind of ['keys', 'cover', 'normal-form', 'preservation', 'lossless', 'synthesis']) {
        for (const [size, number] of [
          ['small', '0'],
          ['medium', '4294967296'],
          ['small', '18446744073709551615'],
        ]) {
          await draw(page, kind, size, number);
          const want = nativeExercise(kind, size, number);
          assert.equal(await page.inputValue('#text'), want.toString('utf8'), `${kind} ${size} ${number}`);
          assert.deepEqual(await downloaded(page, '.download-exercise'), want);
          const doc = nativeExercise(kind, size, number, true);
          assert.equal(await page.textContent('#practice-question'), `Question: ${doc.exercise.question.en}`);
        }
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  for (const round of kRounds) {
    test(`${round.kind}, ${round.size}, in ${round.lang}: a right answer is accepted, a wrong one refused`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await page.selectOption('#lang', round.lang);
        await draw(page, round.kind, round.size, round.number);
        const doc = nativeExercise(round.kind, round.size, round.number, true);
        const exercise = nativeExercise(round.kind, round.size, round.number);
        assert.equal(
          await page.textContent('#practice-question'),
          `${round.lang === 'hu' ? 'Kérdés:' : 'Question:'} ${doc.exercise.question[round.lang]}`,
        );
        const schema = { schema: [...new Set(exercise.toString('utf8').split(/[\n,]|->/).map((n) => n.trim()).filter(Boolean))].sort() };
        const right = round.lang === 'hu' ? 'Jó' : 'Right';
        const wrong = round.lang === 'hu' ? 'Nem jó' : 'Wrong';
        for (const [answer, holds] of [
          [round.right(doc.answer, schema), true],
          [round.wrong(doc.answer, schema), false],
        ]) {
          await giveAnswer(page, answer);
          const shown = await verdicts(page);
          assert.equal(shown[0].word, holds ? right : wrong, JSON.stringify(answer));
          if (round.summary) assert.equal(shown[0].sentence, round.summary(doc.answer, holds));
          if (round.witness) {
            // The checked kinds: every check is the program's, and a wrong one has its witness.
            const statuses = shown.filter((v) => v.command).map((v) => expectSameCheck(v, exercise, round.lang));
            assert.equal(statuses.every((s) => s === 0), holds);
            if (!holds) assert.ok(shown.some((v) => round.witness.test(v.sentence + v.witness.join('\n'))), JSON.stringify(shown));
          } else if (round.kind === 'normal-form') {
            // A chosen answer: the right one is named beside it.
            const cells = await page.$$eval('#practice-result .verdict-box tbody tr', (rs) => rs.map((r) => r.cells[2].textContent));
            assert.deepEqual(cells, doc.answer.normal_forms.components.map((c) => c.normal_form));
          }
          // The answer key follows, as the program prints it after its "Answer:" line; open
          // beside a chosen answer, which it explains.
          const printed = nativeCourseArgs([
            '--lang',
            round.lang,
            'exercise',
            '--kind',
            round.kind,
            '--number',
            round.number,
            '--size',
            round.size,
            '--answer',
          ]).toString('utf8');
          const heading = `\n${round.lang === 'hu' ? 'Megoldás:' : 'Answer:'}\n`;
          assert.equal(await page.textContent('#practice-result .answer-key pre'), printed.slice(printed.indexOf(heading) + heading.length));
          assert.equal(await page.$eval('#practice-result .answer-key', (d) => d.open), !round.witness);
        }
        // The wrong answer's verdict, to look at.
        await page.locator('#practice-section').screenshot({ path: join(artifacts, `practice-${round.kind}-${round.lang}.png`) });
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  // The keys right, the prime attributes typed as given: the sentences that say what is
  // missing and what is too many, against the answer key of dekompviz-course exercise --answer.
  const kPrimeCases = [
    { what: 'right, in another order', lang: 'en', prime: (p) => [...p].reverse(), want: (p) => [`The prime attributes are right: {${p.join(', ')}}.`] },
    { what: 'one missing', lang: 'hu', prime: (p) => p.slice(1), want: (p) => [`Hiányzó elsődleges attribútumok: {${p[0]}}.`] },
    { what: 'one too many', lang: 'en', prime: (p, extra) => [...p, extra], want: (p, extra) => [`Too many, not prime: {${extra}}.`] },
    {
      what: 'one missing and one too many',
      lang: 'hu',
      prime: (p, extra) => [extra, ...p.slice(1)],
      want: (p, extra) => [`Hiányzó elsődleges attribútumok: {${p[0]}}.`, `Fölösleges, mert nem elsődleges: {${extra}}.`],
    },
    { what: 'none', lang: 'en', prime: () => [], want: (p) => [`Prime attributes missing: {${p.join(', ')}}.`] },
  ];
  for (const c of kPrimeCases) {
    test(`keys: the prime attributes ${c.what}, in ${c.lang}`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await page.selectOption('#lang', c.lang);
        await draw(page, 'keys', 'small', '7');
        const a = nativeExercise('keys', 'small', '7', true).answer;
        const schema = nativeExercise('keys', 'small', '7').toString('utf8').split('\n')[0].split(',').map((n) => n.trim());
        const extra = schema.find((n) => !a.keys.prime.includes(n));
        assert.ok(extra, 'the exercise has a name that is not prime');
        await giveAnswer(page, { 'practice-answer': a.keys.keys.map((k) => k.join(', ')).join('\n'), 'practice-prime': c.prime(a.keys.prime, extra).join(', ') });
        const word = await page.textContent('#practice-result .verdict-box .words');
        const right = c.what.startsWith('right');
        assert.equal(word, right ? (c.lang === 'hu' ? 'Jó' : 'Right') : c.lang === 'hu' ? 'Nem jó' : 'Wrong');
        assert.deepEqual(await page.$$eval('#practice-result .verdict-box .prime', (ps) => ps.map((p) => p.textContent)), c.want(a.keys.prime, extra));
        if (c.what === 'one missing and one too many') {
          await page.locator('#practice-section').screenshot({ path: join(artifacts, 'practice-keys-prime.png') });
        }
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a closure on the way is checked as check closure checks it, and follows the language', async () => {
    const { page, errors, close } = await openPage();
    try {
      await draw(page, 'keys', 'small', '7');
      const exercise = nativeExercise('keys', 'small', '7');
      await page.click('#practice-closure summary');
      for (const [X, S, holds] of [
        ['A, E', 'A, B, D, E', true],
        ['A, E', 'A, D, E', false],
      ]) {
        await giveAnswer(page, { 'practice-x': X, 'practice-plus': S }, '#practice-check-closure');
        const [v] = await verdicts(page);
        assert.equal(expectSameCheck(v, exercise, 'en'), holds ? 0 : 1);
        await page.selectOption('#lang', 'hu');
        const [hu] = await verdicts(page);
        expectSameCheck(hu, exercise, 'hu');
        await page.selectOption('#lang', 'en');
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // A mistake in the answer reads as the program's: its line on standard error without the
  // program's name; the page's own words only where no program has any.
  const mistakes = [
    ['keys', 'a name outside the schema', { 'practice-answer': 'A, Q' }, 'en'],
    ['keys', 'no key at all', { 'practice-answer': '\n  \n' }, 'hu'],
    ['cover', 'no dependency', { 'practice-answer': '' }, 'en'],
    ['cover', 'a name outside the schema', { 'practice-answer': 'A, Q -> B' }, 'hu'],
    ['cover', 'two names glued together', { 'practice-answer': 'E -> F\nAF -> C' }, 'en'],
    ['synthesis', 'no component', { 'practice-answer': '' }, 'en'],
  ];
  for (const [kind, what, answer, lang] of mistakes) {
    test(`${kind}, ${what}, in ${lang}: the program's words`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await page.selectOption('#lang', lang);
        await draw(page, kind, 'small', '7');
        await giveAnswer(page, answer);
        const [v] = await verdicts(page);
        const files = { 'exercise.txt': nativeExercise(kind, 'small', '7'), ...(v.answer ? { 'answer.txt': v.answer } : {}) };
        const r = runShown(v.command, `--lang ${lang}`, files);
        assert.equal(r.status, 2);
        const stderr = r.stderr.toString('utf8').trimEnd().split('\n').map((l) => l.replace(/^dekompviz-course: /, ''));
        assert.equal(v.mistake, stderr.at(-1));
        // The warnings that go before it on standard error, as the page lists them.
        assert.deepEqual(v.warnings, stderr.slice(0, -1));
        assert.equal(v.word, lang === 'hu' ? 'Nem jó' : 'Wrong');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  const ownMistakes = [
    ['synthesis', 'a name outside the exercise', { 'practice-answer': 'A, Q\nB, C' }, "answer.txt: 'Q' is not an attribute of exercise.txt"],
    ['normal-form', 'a component without a form', {}, 'Choose a normal form for every component.'],
    ['lossless', 'no choice', {}, 'Choose yes or no.'],
  ];
  for (const [kind, what, answer, message] of ownMistakes) {
    test(`${kind}, ${what}: a mistake, and no verdict`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await draw(page, kind, 'small', '7');
        await giveAnswer(page, answer);
        assert.equal(await page.textContent('#practice-result .mistake, #practice-result .practice-mistake'), message);
        assert.equal(await page.$('#practice-result .verdict-box.good'), null);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a verdict goes when the answer changes', async () => {
    const { page, errors, close } = await openPage();
    try {
      await draw(page, 'preservation', 'small', '7');
      await giveAnswer(page, { 'practice-yes-no': 'yes' });
      await page.selectOption('#practice-yes-no', 'no');
      assert.equal(await page.$('#practice-result .verdict-box'), null);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('the address names the exercise: opened in a fresh browser, it draws the same one', async () => {
    const { page, errors, close } = await openPage();
    try {
      await page.selectOption('#practice-kind', 'normal-form');
      await page.selectOption('#practice-size', 'medium');
      await page.click('#practice-new');
      await page.waitForSelector('#practice-command');
      const number = await page.inputValue('#practice-number');
      assert.match(number, /^[0-9]+$/);
      const address = await page.evaluate(() => location.href);
      assert.ok(address.endsWith(`#kind=normal-form&size=medium&number=${number}`), address);
      const opened = await followLink(address);
      try {
        await opened.page.waitForSelector('#practice-command');
        for (const selector of ['#practice-command', '#practice-input', '#practice-question']) {
          assert.equal(await opened.page.textContent(selector), await page.textContent(selector));
        }
        assert.equal(await opened.page.inputValue('#text'), nativeExercise('normal-form', 'medium', number).toString('utf8'));
        assert.equal(await opened.page.inputValue('#practice-number'), number);
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.close();
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a link made during an exercise carries the input and the exercise', async () => {
    const { page, errors, close } = await openPage();
    try {
      await draw(page, 'cover', 'small', '7');
      await page.fill('#text', 'A, B\n\nA -> B\n');
      await page.click('#share');
      await page.waitForSelector('#share-box:not([hidden])');
      const link = await page.inputValue('#share-link');
      assert.match(link, /#v1\.[A-Za-z0-9_-]+&kind=cover&size=small&number=7$/);
      const opened = await followLink(link);
      try {
        await opened.page.waitForSelector('#verdict');
        await opened.page.waitForSelector('#practice-command');
        // The input is the one shared; the exercise checked against is the exercise.
        assert.equal(await opened.page.inputValue('#text'), 'A, B\n\nA -> B\n');
        assert.equal(await opened.page.textContent('#practice-input'), nativeExercise('cover', 'small', '7').toString('utf8'));
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.close();
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  const badAddresses = [
    ['a kind there is none of', 'kind=tableau&number=1', /no kind of exercise named tableau/],
    ['a size there is none of', 'kind=keys&size=large&number=1', /no size of exercise named large/],
    ['a number past 64 bits', 'kind=keys&number=18446744073709551616', /whole number from 0 to 18446744073709551615/],
    ['a number that is no number', 'kind=keys&number=1e3', /whole number from 0 to 18446744073709551615/],
  ];
  for (const [what, fragment, message] of badAddresses) {
    test(`an address with ${what}: a message, and practice still draws`, async () => {
      const { page, errors, close } = await followLink(`${pageUrl}#${fragment}`);
      try {
        await page.waitForSelector('#practice-message:not([hidden])');
        assert.match(await page.textContent('#practice-message'), message);
        assert.equal(await page.$('#practice-command'), null);
        await draw(page, 'keys', 'small', '1');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  // The practice view on a phone and a desktop, in both languages, after a wrong synthesis
  // (the widest verdict: long sentences and a tableau): never wider than the screen.
  for (const [width, height] of [
    [390, 844],
    [1200, 900],
  ]) {
    for (const lang of ['hu', 'en']) {
      test(`the practice view on a ${width}x${height} screen, in ${lang}`, async () => {
        const context = await browser.newContext({ viewport: { width, height } });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        try {
          await page.goto(pageUrl);
          await page.waitForSelector('body[data-ready=true]');
          await page.selectOption('#lang', lang);
          await draw(page, 'synthesis', 'medium', '5');
          const doc = nativeExercise('synthesis', 'medium', '5', true);
          await giveAnswer(page, { 'practice-answer': doc.answer.synthesis_3nf.components.slice(1).map((c) => c.join(', ')).join('\n') });
          await page.click('#practice-closure summary');
          const m = await page.evaluate(() => ({
            page: document.documentElement.scrollWidth,
            section: document.getElementById('practice-section').getBoundingClientRect().right,
          }));
          assert.ok(m.page <= width, `the page is ${m.page} px wide`);
          assert.ok(m.section <= width, `the practice ends at ${m.section} px`);
          await page.locator('#practice-section').screenshot({ path: join(artifacts, `practice-${lang}-${width}x${height}.png`) });
          assert.deepEqual(errors, []);
        } finally {
          await context.close();
        }
      });
    }
  }
});

describe('the picture being drawn', () => {
  // Runs act in the page the moment the picture's worker starts a layout: in the same turn of
  // the event loop, so the layout cannot have finished. Counts the workers the page terminates.
  async function whileDrawing(page, act) {
    await page.evaluate((actText) => {
      window.terminated = 0;
      const terminate = Worker.prototype.terminate;
      Worker.prototype.terminate = function () {
        ++window.terminated;
        return terminate.call(this);
      };
      return new Promise((resolve) => {
        const busy = document.getElementById('picture-busy');
        new MutationObserver((_, observer) => {
          if (busy.hidden) return;
          observer.disconnect();
          new Function(actText)();
          resolve();
        }).observe(busy, { attributes: true });
        document.getElementById('analyse').click();
      });
    }, act);
  }

  test('a new analysis stops the picture being drawn, and its own picture comes', async () => {
    const { page, errors, close } = await openPage();
    try {
      await page.selectOption('#examples', 'cycle.txt');
      await whileDrawing(
        page,
        `const menu = document.getElementById('examples');
         menu.value = 'lost.txt';
         menu.dispatchEvent(new Event('change'));
         document.getElementById('analyse').click();`,
      );
      assert.ok((await page.evaluate(() => window.terminated)) >= 1, 'the drawing worker is terminated');
      await page.waitForSelector('#verdict');
      const bytes = readFileSync(join(root, 'examples/lost.txt'));
      await expectSameAsNative(page, bytes);
      // The text area's input is named "text" on the page, in.txt on the command line.
      const want = dotTitleAndLegend(nativeExplain(bytes, ['--lang', 'en', '--format', 'dot'])).map((t) => t.replace(/^in\.txt: /, 'text: '));
      const texts = await pictureTexts(page);
      assert.deepEqual(want.filter((w) => !texts.includes(w)), [], texts.join(' | '));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('Cancel beside the picture stops it; the next analysis draws again', async () => {
    const { page, errors, close } = await openPage();
    try {
      await page.selectOption('#examples', 'lost.txt');
      await whileDrawing(page, `document.getElementById('picture-cancel').click();`);
      assert.equal(await page.evaluate(() => window.terminated), 1);
      assert.equal(await page.isVisible('#picture-busy'), false);
      assert.equal(await page.textContent('#picture-note'), 'The picture was not drawn: stopped.');
      assert.equal(await page.$('#picture-image'), null);
      await analyse(page);
      await page.waitForSelector('#picture-image', { timeout: 30000 });
      assert.equal(await page.textContent('#picture-note'), '');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('the summary picture', () => {
  const gen = (...args) => execFileSync('python3', [join(root, 'bench/gen.py'), ...args], { maxBuffer: 64 * 1024 * 1024 });
  // 60 components {a_i, b_i}; a_i -> b_i holds inside one, b_i -> a_(i+1) is lost: 60 lost.
  let pairs = '';
  for (let i = 0; i < 60; ++i) pairs += `a${i}, b${i}\n`;
  pairs += '\n';
  for (let i = 0; i < 60; ++i) pairs += `a${i} -> b${i}\nb${i} -> a${(i + 1) % 60}\n`;
  // summary: null for the full picture; components and lost: the boxes of each the summary
  // draws; counted: the texts of its dashed boxes.
  const kCases = [
    { what: '30 components and dependencies', input: gen('cycle', '30'), summary: null },
    { what: '31 components', input: gen('cycle', '31'), summary: /^A summary picture: 31 dependencies and 31 components .* No dependency is lost\. .* a dashed box counts the rest\.$/, components: 30, lost: 0, counted: ['… (1)'] },
    { what: 'a few hundred dependencies, one lost', input: gen('profiled', '300', '--broken'), summary: /^A summary picture: 301 dependencies and 10 components/, components: 10, lost: 1, counted: [] },
    { what: 'a few hundred dependencies, none lost', input: gen('profiled', '300'), summary: /No dependency is lost\.$/, components: 10, lost: 0, counted: [] },
    // The first 30 components and those the first 40 lost start from: R1 to R40.
    { what: '60 lost of 120', input: Buffer.from(pairs), summary: /^A summary picture: 120 dependencies and 60 components .* a dashed box counts the rest\.$/, components: 40, lost: 40, counted: ['… (20)', '… (20)'] },
  ];
  for (const c of kCases) {
    test(`${c.what}: ${c.summary ? 'the summary' : 'the full picture'}`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await giveFile(page, 'in.txt', c.input);
        await analyse(page);
        const texts = await pictureTexts(page);
        const [title] = dotTitleAndLegend(nativeExplain(c.input, ['--lang', 'en', '--format', 'dot']));
        assert.ok(texts.includes(title), texts.join(" | "));
        if (!c.summary) {
          assert.equal(await page.textContent('#picture-summary'), '');
          return;
        }
        assert.match(await page.textContent('#picture-summary'), c.summary);
        // Each component one box: its label, and no node of its own for each name.
        assert.equal(texts.filter((t) => /^R\d+: /.test(t)).length, c.components);
        assert.equal(texts.filter((t) => t.includes(' → ')).length, c.lost);
        assert.deepEqual(texts.filter((t) => t.startsWith('…')), c.counted);
        // Nothing else: a node for each component, lost dependency (and its left side, where
        // no component holds it) and dashed box.
        const nodes = await page.evaluate(async () => {
          const svg = await (await fetch(document.getElementById('picture-image').src)).text();
          return new DOMParser().parseFromString(svg, 'image/svg+xml').querySelectorAll('g.node').length;
        });
        assert.ok(nodes >= c.components + c.lost + c.counted.length && nodes <= c.components + 2 * c.lost + c.counted.length, String(nodes));
        await page.locator('#picture-section').screenshot({ path: join(artifacts, `summary-${c.what.replace(/[ ,]+/g, '-')}.png`) });
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('analysis and edits', () => {
  // Each way the input can change, after lost.txt was analysed.
  const kEdits = [
    ['typing', (page) => page.fill('#text', 'A, B\n\nA -> B\n')],
    ['a file', (page) => giveFile(page, 'in.txt', Buffer.from('A, B\n\nA -> B\n'))],
    ['an example', (page) => page.selectOption('#examples', 'example.txt')],
    ['a drawn exercise', (page) => draw(page, 'keys', 'small', '7')],
  ];
  for (const [what, edit] of kEdits) {
    test(`${what} takes the analysis and its picture away, with a note; Analyse answers the new input`, async () => {
      const { page, errors, close } = await openPage();
      try {
        await page.selectOption('#examples', 'lost.txt');
        await analyse(page);
        await page.waitForSelector('#picture-image', { timeout: 30000 });
        assert.equal(await page.isVisible('#result-stale'), false);
        await edit(page);
        assert.equal(await page.$('#verdict'), null);
        assert.equal(await page.$('#dependencies'), null);
        assert.equal(await page.$('#download-report'), null);
        assert.equal(await page.isVisible('#picture-section'), false);
        assert.equal(await page.isVisible('#result-stale'), true);
        assert.equal(await page.getAttribute('#result-stale', 'role'), 'status');
        assert.match(await page.textContent('#result-stale'), /The input has changed/);
        if (what !== 'an example') assert.equal(await page.inputValue('#examples'), '');
        await page.screenshot({ path: join(artifacts, `stale-${what.replace(/ /g, '-')}.png`) });
        await analyse(page);
        assert.equal(await page.isVisible('#result-stale'), false);
        await expectSameAsNative(page, Buffer.from(await page.inputValue('#text')));
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('an edit while the analysis runs stops it: no answer to the old input arrives', async () => {
    const input = execFileSync('python3', [join(root, 'bench/gen.py'), 'profiled', '20000'], { maxBuffer: 64 * 1024 * 1024 });
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'profiled.txt', input);
      await page.click('#analyse');
      await page.waitForSelector('#busy:not([hidden])');
      await page.fill('#text', 'A, B\n\nA -> B\n');
      assert.equal(await page.isVisible('#busy'), false);
      assert.equal(await page.isVisible('#result-stale'), true);
      await analyse(page);
      await expectSameAsNative(page, Buffer.from('A, B\n\nA -> B\n'));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('course analyses and edits', () => {
  test('editing the input takes the course analyses away; Analyse computes them for the new input', async () => {
    const { page, errors, close } = await openPage();
    try {
      await page.selectOption('#examples', 'course.txt');
      await page.click('#course-run');
      await page.waitForSelector('#download-course');
      await giveFile(page, 'in.txt', Buffer.from('A, B\n\nA -> B\n'));
      assert.equal(await page.$('#course-result section'), null);
      assert.equal(await page.isVisible('#course-stale'), true);
      await analyse(page);
      await page.waitForSelector('#download-course');
      assert.equal(await page.isVisible('#course-stale'), false);
      assert.deepEqual(await downloaded(page, '#download-course'), nativeCourse(Buffer.from('A, B\n\nA -> B\n'), null));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('drawing an exercise takes them away too', async () => {
    const { page, errors, close } = await openPage();
    try {
      await page.selectOption('#examples', 'course.txt');
      await page.click('#course-run');
      await page.waitForSelector('#download-course');
      await draw(page, 'keys', 'small', '7');
      assert.equal(await page.$('#course-result section'), null);
      assert.equal(await page.isVisible('#course-stale'), true);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('long lists are drawn as they scroll', async () => {
    // 600 components of two names each: a cover of 600 dependencies, 600 rows of normal forms.
    const text = pairComponents(600);
    const { page, errors, close } = await openPage();
    try {
      await giveFile(page, 'wide.txt', Buffer.from(text));
      await page.click('#course-run');
      await page.waitForSelector('#download-course', { timeout: 120000 });
      const doc = JSON.parse(nativeCourse(Buffer.from(text), null).toString('utf8'));
      for (const [list, rows, last] of [
        ['#course-cover', 'li', doc.cover.dependencies.at(-1).left.join(', ') + ' → ' + doc.cover.dependencies.at(-1).right.join(', ')],
        ['#course-normal-forms', 'tbody tr', 'R600'],
      ]) {
        assert.match(await page.textContent(`${list} .note`), /^600 rows, drawn as the list scrolls\.$/);
        assert.ok((await page.$$eval(`${list} ${rows}`, (rs) => rs.length)) < 150, list);
        await page.$eval(`${list} .scrolled`, (b) => (b.scrollTop = b.scrollHeight));
        await page.waitForFunction(
          ([sel, want]) => [...document.querySelectorAll(sel)].filter((r) => !r.classList.contains('spacer')).at(-1)?.firstChild.textContent === want,
          [`${list} ${rows}`, last],
        );
      }
      await page.locator('#course-normal-forms').screenshot({ path: join(artifacts, 'course-long-list-scrolled.png') });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
