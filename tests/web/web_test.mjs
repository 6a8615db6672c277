// The browser build in Debian's Chromium at a phone's size with touch: the
// language chosen at the first start, taps and chords heard in the page's trace, a script whose trace matches the
// headless runner's, a screenshot of the play screen, a setting kept across a
// reload; then the page as a phone app (phone_app.mjs).
// Usage: node web_test.mjs SITE_DIR HEADLESS_TINYBAND
import { startServer as serve } from './page_server.mjs';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { runNetwork } from './network.mjs';
import { phoneApp } from './phone_app.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [site, tinyband] = process.argv.slice(2);
const root = join(here, '..', '..');
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};
const step = 15000;  // what any one wait may take

// The phone: 844 x 390 CSS pixels at 3 device pixels each, touch.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The 800 x 480 space letterboxed into it, as CSS pixels.
const scale = Math.min(844 / 800, 390 / 480);
const at = (x, y) => ({ x: (844 - 800 * scale) / 2 + x * scale, y: (390 - 480 * scale) / 2 + y * scale });
const traceLine = /^\d+ /;

function findChromium() {
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (existsSync(join(dir, name))) return join(dir, name);
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

const startServer = (dir = site, port = '0') => serve(dir, { port });

// Opens the page and collects its trace lines.
async function open(context, query, route) {
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'log' && traceLine.test(m.text())) lines.push(m.text());
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (route) await page.route('**/test-script.txt', (r) => r.fulfill({ body: route, contentType: 'text/plain' }));
  await page.goto(url + query);
  page.lines = lines;
  page.errors = errors;
  return page;
}

async function until(page, what, test) {
  const end = Date.now() + step;
  while (Date.now() < end) {
    if (test()) return true;
    await page.waitForTimeout(20);
  }
  console.log(`  (waited ${step / 1000} s for ${what}; page errors: ${page.errors.join(' | ') || 'none'})`);
  return false;
}

const plays = (lines) => lines.filter((l) => / play /.test(l));
const { server, url } = await startServer();
process.on('exit', () => server.kill());
// However the browser hangs, the test ends in bounded time with a message.
setTimeout(() => {
  console.log('web test: FAIL, did not finish in 450 s');
  process.exit(1);
}, 450000).unref();
let browser;
try {
  const launch = (args = []) => chromium.launch({ executablePath: findChromium(), headless: true, timeout: step, args });
  browser = await launch();
  // The page without its offline worker here: the tests of that have their
  // own contexts (a worker would also answer the requests routed below).
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });

  // ---- the first start asks for the language; a tap on a flag leads through
  // the splash to the play screen, where a tapped key plays its note
  const first = await open(context, '?trace=1');
  check(await until(first, 'the language screen', () => first.lines.some((l) => / room dil_secim$/.test(l))),
        'the page starts on the language screen');
  // The flag buttons come 40 frames after the screen (later on a loaded
  // machine): tapped until the choice is saved.
  const turkish = at(343, 394);
  for (const end = Date.now() + step; Date.now() < end && !first.lines.some((l) => / save dils\.ini 0$/.test(l));) {
    await first.touchscreen.tap(turkish.x, turkish.y);
    await first.waitForTimeout(700);
  }
  check(await until(first, 'the play screen', () => first.lines.some((l) => / room arkaplan$/.test(l))),
        'a tap on the Turkish flag leads through the splash to the play screen');
  // Everything the page fetched before its first screen, and what it fetched
  // behind it: the menus' pictures, which come in by themselves.
  const bytes = await first.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .filter((e) => e.responseEnd <= window.Module.tbStartedAt)
    .reduce((sum, e) => sum + e.encodedBodySize, 0));
  const menusIn = await first.waitForFunction(() => {
    const images = window.Module.tbPicturesIn();
    return images.some((url) => /menus_2x_/.test(url)) && !images.some((url) => /_1x_/.test(url));
  }, null, { timeout: step }).then(() => true, () => false);
  check(menusIn, 'the menus\' pictures come in behind the first screen, at the one density the page draws with');
  await first.waitForTimeout(300);
  let before = plays(first.lines).length;
  const key = at(40, 450);
  await first.touchscreen.tap(key.x, key.y);
  check(await until(first, 'a note', () => plays(first.lines).length > before), 'a tapped key plays its note');
  // The audio context is made in that first touch, and its note is heard: the
  // worklet plays past the frame the note started at.
  const heard = await first.waitForFunction(() => {
    const t = window.tinyband;
    return t.audio && t.audio.node && t.slots(4) > 0 && ((t.slots(0) - t.slots(3)) | 0) > 0;
  }, null, { timeout: step, polling: 20 }).then(() => true, () => false);
  check(heard, 'the first touch makes the audio context and its note is heard');

  // Two fingers on two keys in one touch: two notes in one frame.
  const cdp = await context.newCDPSession(first);
  const a = at(160, 450), b = at(280, 450);
  before = plays(first.lines).length;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }] });
  await until(first, 'two notes', () => plays(first.lines).length >= before + 2);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const chord = plays(first.lines).slice(before);
  check(chord.length >= 2 && chord[0].split(' ')[0] === chord[1].split(' ')[0],
        `two fingers on two keys play two notes in one frame (${chord.slice(0, 2).join(' / ')})`);

  // Touch to sound, a few taps apart once the audio runs. The taps are pointer
  // events raised in the page: the test driver's own touches wait some 25 ms
  // in its input path before the page's queued tasks run, which no finger does.
  await first.evaluate(async ([xs, y]) => {
    const canvas = document.getElementById('canvas');
    for (const [i, x] of xs.entries()) {
      const o = { pointerId: 50 + i, pointerType: 'touch', clientX: x, clientY: y, bubbles: true, cancelable: true };
      canvas.dispatchEvent(new PointerEvent('pointerdown', o));
      await new Promise((r) => setTimeout(r, 80));
      canvas.dispatchEvent(new PointerEvent('pointerup', o));
      await new Promise((r) => setTimeout(r, 200));
    }
  }, [[100, 220, 340, 460, 580, 700].map((x) => at(x, 450).x), at(0, 450).y]);

  // ---- a screenshot that shows the play screen: the white keys along the
  // bottom of the space, black bars beside it, and more than a few colours.
  await first.waitForTimeout(500);
  const shot = (await first.screenshot()).toString('base64');
  // The bars hold nothing the app draws; the page's full-screen control stands in one.
  const control = await first.evaluate(() => {
    const e = document.getElementById('full');
    if (!e || e.hidden) return [0, 0, 0, 0];
    const r = e.getBoundingClientRect();
    return [r.left * 3, r.top * 3, r.right * 3, r.bottom * 3];
  });
  const look = await first.evaluate(async ([png, left, right, control]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let white = 0, band = 0, bar = 0, barBlack = 0;
    for (let y = 0; y < c.height; y += 3) for (let x = 0; x < c.width; x += 3) {
      const i = (y * c.width + x) * 4, r = d[i], gr = d[i + 1], b = d[i + 2];
      colours.add((r >> 4) << 8 | (gr >> 4) << 4 | b >> 4);
      const onControl = x >= control[0] && x < control[2] && y >= control[1] && y < control[3];
      if ((x < left - 3 || x > right + 3) && !onControl) { ++bar; if (r + gr + b < 30) ++barBlack; }
      else if (y > c.height * 0.9) { ++band; if (r > 220 && gr > 220 && b > 220) ++white; }
    }
    return { w: c.width, h: c.height, colours: colours.size, white: white / band, black: barBlack / bar };
  }, [shot, at(0, 0).x * 3, at(800, 0).x * 3, control]);
  check(look.w === 844 * 3 && look.colours > 20 && look.white > 0.4 && look.black > 0.99,
        `the screenshot shows the play screen (${look.w}x${look.h}, ${look.colours} colours, ` +
        `${Math.round(look.white * 100)}% white along the keys, ${Math.round(look.black * 100)}% black bars)`);

  // Figures: the download before the first screen, the frame time on the play
  // screen, touch to sound and the audio context's own latency.
  const figures = await first.evaluate(() => {
    const t = window.tinyband, ms = t.frameMs.slice().sort((x, y) => x - y);
    return { median: ms[ms.length >> 1], p95: ms[Math.floor(ms.length * 0.95)], n: ms.length,
             touch: t.touchToSound, input: t.touchDelivery, base: t.baseLatency, output: t.outputLatency,
             state: t.audio && t.audio.context.state, dry: t.slots(2) };
  });
  console.log(`  downloaded before the first screen: ${(bytes / 1e6).toFixed(2)} MB`);
  console.log(`  play screen frame: median ${figures.median?.toFixed(3)} ms, 95th ${figures.p95?.toFixed(3)} ms over ${figures.n} frames`);
  const list = (xs) => xs.map((x) => x.toFixed(1)).join(', ');
  console.log(`  touch to its note's first sample, in the audio device's frames from the page handling the touch: ` +
              `${list(figures.touch)} ms (the first ones by the driver's touches); the browser's delivery of the touch ` +
              `before that: ${list(figures.input)} ms`);
  console.log(`  audio context: baseLatency ${figures.base} s, outputLatency ${figures.output} s, ${figures.state};` +
              ` the worklet found the ring dry ${figures.dry} times`);
  check(figures.touch.length > 1, 'taps after the first sound (their samples reached the audio worklet)');

  // ---- the canvas follows a rotation to portrait
  await first.setViewportSize({ width: 390, height: 844 });
  const turned = await first.waitForFunction(() => document.getElementById('canvas').width === 390 * 3 &&
                                                  window.tinyband.frameMs.length > 0, null, { timeout: step })
    .then(() => true, () => false);
  check(turned, 'the canvas follows a rotation to portrait in device pixels');
  await first.setViewportSize(phone.viewport);

  // ---- hiding the page releases the held finger and pauses the sound
  before = plays(first.lines).length;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: key.x, y: key.y, id: 3 }] });
  await until(first, 'a held note', () => plays(first.lines).length > before);
  const hidden = await first.evaluate(async () => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((r) => setTimeout(r, 200));
    return window.tinyband.audio ? window.tinyband.audio.context.state : 'none';
  });
  check(hidden === 'suspended', `a hidden page pauses its sound (audio ${hidden})`);
  await first.evaluate(async () => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((r) => setTimeout(r, 200));
  });
  const shown = await first.evaluate(() => window.tinyband.audio.context.state);
  check(shown === 'running', `the shown page sounds again (audio ${shown})`);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const saves = first.lines.filter((l) => / save /.test(l));
  await first.close();

  // ---- a script through the page gives the headless runner's trace
  const scriptPath = join(here, 'script.txt');
  const run = await open(context, '?trace=1&seed=7&script=test-script.txt', readFileSync(scriptPath, 'utf8'));
  const status = await run.waitForFunction(() => window.tinyband && window.tinyband.over !== undefined,
                                           null, { timeout: step, polling: 50 })
    .then(() => run.evaluate(() => window.tinyband.over), () => 'not finished');
  // The page chose Turkish above, which saved the language, the first theme and
  // the first-run flag: both runs are later starts with those files.
  const saveDir = mkdtempSync(join(tmpdir(), 'tb_web_'));
  for (const [file, value] of [['gecx.ini', 1], ['tema.ini', 1], ['dils.ini', 0]])
    writeFileSync(join(saveDir, file), `[Score]\nScore2=${value}\n`);
  const headless = execFileSync(tinyband, ['--headless', '--script', scriptPath, '--seed', '7', '--save-dir', saveDir],
                                { encoding: 'utf8' })
    .split('\n').filter((l) => traceLine.test(l));
  rmSync(saveDir, { recursive: true, force: true });
  const same = status === 0 && headless.length > 0 && JSON.stringify(run.lines) === JSON.stringify(headless);
  check(same, `a script through the page prints the headless runner's trace (${run.lines.length} and ${headless.length} lines)`);
  if (!same) {
    const n = run.lines.findIndex((l, i) => l !== headless[i]);
    console.log(`  first difference at line ${n + 1}: page "${run.lines[n]}", headless "${headless[n]}"`);
  }
  await run.close();

  // ---- a saved setting is still set after a reload
  if (saves.length === 0) {
    console.log('SKIP a saved setting after a reload: no screen of this build saved a setting');
  } else {
    const again = await open(context, '?trace=1');
    await until(again, 'the page', () => again.lines.length > 0);
    const kept = await again.evaluate((list) => list.map(([file, value]) => {
      const text = window.localStorage.getItem(file);
      return text !== null && text.includes(value);
    }), saves.map((l) => l.split(' ').slice(2, 4)));
    check(kept.every(Boolean), `after a reload the saved settings are still set (${saves.join(' / ')})`);
    await again.close();
  }

  // ---- the page as a phone app (phone_app.mjs)
  await phoneApp({ browser, launch, serve: startServer, site, root, phone, check, step });

  // ---- on a phone's network (network.mjs)
  console.log('on throttled networks:');
  await runNetwork({ browser, url, site, check, log: (line) => console.log(line), step });
} finally {
  if (browser) await browser.close();
  server.kill();
}
if (failures.length) {
  console.log(`web test: ${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('web test: all passed');
