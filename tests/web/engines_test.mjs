// The browser build in each engine a parent's device may run, from Debian's
// packages: Chromium served without cross-origin isolation (the program
// without threads) and with WebGL refused (the Canvas 2D drawing), Firefox ESR
// over WebDriver BiDi, WebKitGTK through its WebDriver under Xvfb. In each:
// the first screen drawn, a flag tap leading to the play screen, a key tap
// heard (its samples reaching the output), a reload keeping the language.
// Every run is bounded in time and names what it waited for when it fails.
// Usage: node engines_test.mjs SITE_DIR [ENGINE...]
//   ENGINE: chromium-unisolated chromium-2d firefox webkit (all by default)
import { startServer as serve } from './page_server.mjs';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const [site, ...chosen] = process.argv.slice(2);
const step = 20000;  // what any one wait may take
const engineLimit = 120000;  // what one engine's whole run may take
const viewport = { width: 844, height: 390 };

function onPath(names) {
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of names) if (existsSync(join(dir, name))) return join(dir, name);
  return null;
}

const startServer = (isolated) => serve(site, { isolated });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- one driver a kind of browser: open, run a function in the page, tap,
// take a screenshot (base64 PNG), close. Functions go as source text, so
// every driver runs them the same way.

async function playwrightDriver(args) {
  const executablePath = onPath(['chromium', 'chromium-browser']);
  if (!executablePath) return { missing: 'chromium' };
  const browser = await chromium.launch({ executablePath, headless: true, timeout: step, args });
  const context = await browser.newContext({ viewport, hasTouch: true });
  let page = null;
  const errors = [];
  return {
    errors,
    async open(url) {
      if (page) await page.close();
      page = await context.newPage();
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(url);
    },
    run: (source) => page.evaluate(`(${source})()`),
    tap: (x, y) => page.touchscreen.tap(x, y),
    screenshot: async () => (await page.screenshot()).toString('base64'),
    close: () => browser.close(),
  };
}

async function firefoxDriver() {
  const executablePath = onPath(['firefox-esr', 'firefox']);
  if (!executablePath) return { missing: 'firefox-esr' };
  const profile = mkdtempSync(join(tmpdir(), 'tb_firefox_'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath, headless: true, protocol: 'webDriverBiDi', timeout: step,
    userDataDir: profile, extraPrefsFirefox: { 'webgl.disabled': true },
  });
  let page = (await browser.pages())[0] || await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport(viewport);
  return {
    errors,
    async open(url) { await page.goto(url); },
    run: (source) => page.evaluate(`(${source})()`),
    tap: (x, y) => page.mouse.click(x, y),
    screenshot: () => page.screenshot({ encoding: 'base64' }),
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// WebKitGTK's own WebDriver (classic WebDriver over HTTP), in a virtual X display.
async function webkitDriver() {
  const driverPath = onPath(['WebKitWebDriver']);
  const xvfb = onPath(['xvfb-run']);
  if (!driverPath) return { missing: 'webkit2gtk-driver' };
  if (!xvfb) return { missing: 'xvfb' };
  const port = 4400 + Math.floor(Math.random() * 500);
  const driver = spawn(xvfb, ['-a', '-s', '-screen 0 1280x800x24', driverPath, `--port=${port}`],
                       { stdio: 'ignore', detached: true });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const r = await fetch(base + path, {
      method, headers: { 'Content-Type': 'application/json' }, body: body ? JSON.stringify(body) : undefined,
      signal: AbortSignal.timeout(step),
    });
    const json = await r.json();
    if (!r.ok) throw new Error(`${path}: ${json.value && json.value.message}`);
    return json.value;
  };
  let session = null;
  for (const end = Date.now() + step; Date.now() < end && !session;) {
    try {
      session = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { args: ['--automation'] } } } });
    } catch (e) { await sleep(250); }
  }
  const kill = () => { try { process.kill(-driver.pid); } catch (e) { /* gone */ } };
  if (!session) { kill(); throw new Error('WebKitWebDriver gave no session'); }
  const s = `/session/${session.sessionId}`;
  await call('POST', `${s}/window/rect`, { width: viewport.width, height: viewport.height }).catch(() => {});
  return {
    errors: [],
    open: (url) => call('POST', `${s}/url`, { url }),
    run: (source) => call('POST', `${s}/execute/async`, {
      script: `const done = arguments[0]; Promise.resolve((${source})()).then(done, (e) => done('error: ' + e));`,
      args: [] }),
    tap: (x, y) => call('POST', `${s}/actions`, { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }] }),
    screenshot: () => call('GET', `${s}/screenshot`),
    async close() {
      await call('DELETE', s).catch(() => {});
      kill();
    },
  };
}

// ---- in the page

// The 800 x 480 space letterboxed into the page's window, in CSS pixels.
const spaceSource = `() => ({ w: window.innerWidth, h: window.innerHeight })`;
const linesSource = `() => (window.tinybandLines || []).filter((l) => /^\\d+ /.test(l))`;
const stateSource = `() => {
  const t = window.tinyband;
  return { threads: window.Module && window.Module.tbThreads, drawing: t && t.drawing, sound: t && t.sound,
           audio: t && t.audio ? t.audio.context.state : 'none', heard: !!(t && t.audio && t.audio.node &&
           t.slots(4) > 0 && ((t.slots(0) - t.slots(3)) | 0) > 0),
           muted: !!document.getElementById('tb-muted') && document.getElementById('tb-muted').style.display !== 'none' };
}`;
// How many colours a screenshot holds (the page decodes it).
const coloursSource = (png) => `async () => {
  const img = new Image();
  img.src = 'data:image/png;base64,${png}';
  await img.decode();
  const c = document.createElement('canvas');
  c.width = img.width; c.height = img.height;
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const d = g.getImageData(0, 0, c.width, c.height).data, colours = new Set();
  for (let i = 0; i < d.length; i += 4 * 7) colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | d[i + 2] >> 4);
  return colours.size;
}`;

// ---- one engine's run

async function play(name, makeDriver, isolated, expect) {
  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${what}`);
    if (!ok) failures.push(`${name}: ${what}`);
  };
  const { server, url } = await startServer(isolated);
  let driver = null;
  try {
    driver = await makeDriver();
    if (driver.missing) {
      check(false, `the browser is installed (apt-get install ${driver.missing})`);
      return failures;
    }
    const until = async (what, source, test) => {
      let last;
      for (const end = Date.now() + step; Date.now() < end;) {
        last = await driver.run(source);
        if (test(last)) return true;
        await sleep(100);
      }
      console.log(`  ${name}: waited ${step / 1000} s for ${what} (last seen: ${JSON.stringify(last).slice(0, 300)};` +
                  ` page errors: ${driver.errors.join(' | ') || 'none'})`);
      return false;
    };
    const hasRoom = (room) => (lines) => lines.some((l) => l.endsWith(` room ${room}`));
    const plays = (lines) => lines.filter((l) => / play /.test(l)).length;

    await driver.open(url + '?trace=1');
    // A fresh profile, but the same origin may have run already in this browser.
    await driver.run(`() => { localStorage.clear(); return true; }`);
    await driver.open(url + '?trace=1');
    if (!await until('the language screen', linesSource, hasRoom('dil_secim'))) {
      check(false, 'the page starts on the language screen');
      return failures;
    }
    await sleep(1500);  // the flag buttons come 40 frames after the screen
    const colours = await driver.run(coloursSource(await driver.screenshot()));
    check(colours > 12, `the first screen is drawn (${colours} colours)`);
    const { w, h } = await driver.run(spaceSource);
    const k = Math.min(w / 800, h / 480);
    const at = (x, y) => [(w - 800 * k) / 2 + x * k, (h - 480 * k) / 2 + y * k];
    await driver.tap(...at(343, 394));
    check(await until('the play screen', linesSource, hasRoom('arkaplan')),
          'a tap on the Turkish flag leads through the splash to the play screen');
    await sleep(500);
    const before = plays(await driver.run(linesSource));
    await driver.tap(...at(40, 450));
    check(await until('the key\'s note', linesSource, (lines) => plays(lines) > before), 'a tapped key plays its note');
    // Where the machine has no output device for this browser, the page says
    // so with its muted sign, and the tap has still reached the app (above).
    const silent = expect.silent;
    delete expect.silent;
    const heard = silent ? await until('the muted sign', stateSource, (s) => s.muted)
      : await until('the note\'s samples played by the output', stateSource, (s) => s.heard);
    const state = await driver.run(stateSource);
    check(heard, (silent ? 'with no sound device the muted sign shows' : 'the note is heard') +
                 ` (drawing with ${state.drawing}, audio ${state.audio} through ${state.sound}${state.muted ? ', the muted sign showing' : ''})`);
    for (const [what, want] of Object.entries(expect))
      check(state[what] === want, `the page takes its ${what} path: ${state[what]} (wanted ${want})`);

    // Figures: touch to sound and the frame time, for the README. The taps
    // are pointer events raised in the page, so no driver's input path is in them.
    if (!silent) {
      const taps = [100, 220, 340, 460, 580, 700].map((x) => at(x, 450));
      const dryBefore = await driver.run(`() => window.tinyband.slots(2)`);
      await driver.run(`async () => {
        const canvas = document.getElementById('canvas');
        for (const [i, [x, y]] of ${JSON.stringify(taps)}.entries()) {
          const o = { pointerId: 50 + i, pointerType: 'touch', clientX: x, clientY: y, bubbles: true, cancelable: true };
          canvas.dispatchEvent(new PointerEvent('pointerdown', o));
          await new Promise((r) => setTimeout(r, 80));
          canvas.dispatchEvent(new PointerEvent('pointerup', o));
          await new Promise((r) => setTimeout(r, 200));
        }
        return true;
      }`);
      await sleep(300);
      const f = await driver.run(`() => {
        const t = window.tinyband, ms = t.frameMs.slice().sort((x, y) => x - y);
        return { median: ms[ms.length >> 1], p95: ms[Math.floor(ms.length * 0.95)], n: ms.length,
                 touch: t.touchToSound.slice(-6), dry: t.slots(2), lead: t.slots(5), played: t.slots(0) };
      }`);
      console.log(`  ${name}: play screen frame median ${f.median.toFixed(2)} ms, 95th ${f.p95.toFixed(2)} ms over ` +
                  `${f.n} frames; touch to its note's first sample ${f.touch.map((x) => x.toFixed(1)).join(', ')} ms ` +
                  `(the device's frames); the output ran dry ${f.dry - dryBefore} times over those taps (${f.dry} since the start), ` +
                  `least lead ${f.lead} frames`);
    }

    // ---- a reload keeps the language: the later start goes on to the splash by itself
    await driver.open(url + '?trace=1');
    const later = await until('the splash after a reload, with no tap', linesSource, hasRoom('giris1'));
    const kept = await driver.run(`() => localStorage.getItem('dils.ini')`);
    check(later && /Score2="?0[^1-9]/.test(kept || ''),
          `after a reload the language is kept (Turkish in dils.ini: ${JSON.stringify(kept)})`);
  } catch (e) {
    check(false, `the run went through (${e.message})`);
  } finally {
    if (driver && driver.close) await driver.close().catch(() => {});
    server.kill();
  }
  return failures;
}

const engines = {
  // A host without the isolation headers: the program without threads.
  'chromium-unisolated': () => play('chromium without isolation', () => playwrightDriver([]), false,
                                    { threads: false, sound: 'posted' }),
  'chromium-2d': () => play('chromium without WebGL', () => playwrightDriver(['--disable-webgl', '--disable-3d-apis']),
                            true, { threads: true, drawing: '2d' }),
  // Headless Firefox here finds no sound device: its context never runs.
  // Headless Firefox refuses WebGL here anyway; the preference makes it sure.
  firefox: () => play('firefox', firefoxDriver, true, { threads: true, drawing: '2d', silent: true }),
  // WebKitGTK has no SharedArrayBuffer even when isolated.
  webkit: () => play('webkit', webkitDriver, true, { threads: false }),
};

const names = chosen.length ? chosen : Object.keys(engines);
const failures = [];
for (const name of names) {
  if (!engines[name]) throw new Error(`no engine ${name} (${Object.keys(engines).join(', ')})`);
  const started = Date.now();
  let timer;
  const limit = new Promise((resolve) => {
    timer = setTimeout(() => resolve([`${name}: did not finish in ${engineLimit / 1000} s`]), engineLimit);
  });
  const got = await Promise.race([engines[name](), limit]);
  clearTimeout(timer);
  console.log(`  ${name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  failures.push(...got);
}
if (failures.length) {
  console.log(`engines test: ${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('engines test: all passed');
process.exit(0);
