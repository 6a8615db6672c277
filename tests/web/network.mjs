// The page on a phone's network: throttled first and second visits (CDP
// network emulation), what comes before the first screen, the bar, pictures
// only drawn once decoded and within their budget, sounds heard or skipped
// while their clips come, the renderer's memory on the play screen. Prints
// every figure; asserts only what is exact. Used by web_test.mjs and by
// scripts/web-network (the figures alone, a few runs each).
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

// The networks of the figures: bits a second down and up, and the round trip.
export const profiles = {
  fast: { name: '9 Mbit/s, 40 ms RTT', down: 9e6, up: 3e6, rtt: 40 },
  slow: { name: '1.6 Mbit/s, 150 ms RTT', down: 1.6e6, up: 0.75e6, rtt: 150 },
};
// Decoded pictures held at most on any screen (textures, width x height x 4),
// the page's own bound (pictures_glue.js).
export const pictureBudget = 256 * 1024 * 1024;

// The offline worker, which copies the whole site behind the start, is kept
// out: the figures are the loading path's own.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
                serviceWorkers: 'block' };
const scale = Math.min(844 / 800, 390 / 480);
const at = (x, y) => ({ x: (844 - 800 * scale) / 2 + x * scale, y: (390 - 480 * scale) / 2 + y * scale });
const mb = (bytes) => (bytes / 1e6).toFixed(2);

// Counts the page's requests by how they were answered.
function countRequests(cdp) {
  const seen = new Map();
  cdp.on('Network.requestWillBeSent', (e) => { if (!seen.has(e.requestId)) seen.set(e.requestId, { url: e.request.url }); });
  cdp.on('Network.requestServedFromCache', (e) => { const r = seen.get(e.requestId); if (r) r.cache = true; });
  cdp.on('Network.loadingFinished', (e) => { const r = seen.get(e.requestId); if (r) r.finished = true; });
  cdp.on('Network.responseReceived', (e) => {
    const r = seen.get(e.requestId);
    if (!r) return;
    r.status = e.response.status;
    if (e.response.fromDiskCache || e.response.fromPrefetchCache) r.cache = true;
  });
  return () => {
    const all = [...seen.values()].filter((r) => !r.url.startsWith('data:') && !r.url.startsWith('blob:'));
    const network = all.filter((r) => !r.cache);
    return { all: all.length, network: network.length, revalidated: all.filter((r) => r.status === 304).length,
             finished: all.filter((r) => r.finished).map((r) => r.url), urls: network.map((r) => r.url),
             names: network.map((r) => r.url.replace(/^.*\//, '').replace(/\?.*$/, '') + (r.status ? ' ' + r.status : '')) };
  };
}

async function throttled(context, profile) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (profile) {
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: profile.rtt, downloadThroughput: profile.down / 8, uploadThroughput: profile.up / 8,
    });
  }
  const requests = countRequests(cdp);
  const lines = [];
  page.on('console', (m) => { if (m.type() === 'log' && /^\d+ /.test(m.text())) lines.push(m.text()); });
  return { page, cdp, requests, lines };
}

// One visit until the first screen is drawn: its figures.
async function visit(context, url, profile, step) {
  const v = await throttled(context, profile);
  await v.page.goto(url + '?trace=1');
  await v.page.waitForFunction(() => window.tinyband && window.tinyband.pictures && window.tinyband.pictures.firstDrawAt > 0,
                               null, { timeout: step * 4, polling: 20 });
  v.figures = await v.page.evaluate(() => {
    const started = window.Module.tbStartedAt;
    const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
    const before = entries.filter((e) => e.responseEnd <= started);
    return {
      firstScreen: window.tinyband.pictures.firstDrawAt,
      bytesBefore: before.reduce((sum, e) => sum + e.encodedBodySize, 0),
      requestsBefore: before.length,
      progress: window.Module.tbProgress,
      listed: window.Module.tbProgress.total,
    };
  });
  return v;
}

// Runs the throttled visits; `check` records an exact assertion, `log` a figure.
export async function runNetwork({ browser, url, site, check, log, step, runs = 1, full = true }) {
  const listing = JSON.parse(readFileSync(join(site, 'files.json'), 'utf8'));
  const files = listing.files;
  const figures = { fast: [], slow: [], second: [], voice: [], memory: [] };
  for (let run = 0; run < runs; ++run) {
    // ---- first visit at 9 Mbit/s: the download before the first screen, and
    // the first voice's clips behind it
    const fastContext = await browser.newContext(phone);
    const fast = await visit(fastContext, url, profiles.fast, step);
    const p = fast.figures.progress;
    const forward = p.shown.every((f, i) => i === 0 || f >= p.shown[i - 1]);
    // What the bar waits for, from the list alone: the code, the catalogue,
    // the bank's head and tail, the first screen's pages at the page's density, the settings.
    const wanted = ['index.js', 'index.worker.js', 'index.wasm', 'assets/art/catalogue.txt', 'tinyband.conf']
      .reduce((sum, n) => sum + (files[n] ? files[n].size : 0), 0) + files[listing.bank.head].size +
      files[listing.bank.tail].size +
      Object.values(files).filter((f) => f.group === 'first' && f.scale === 2).reduce((sum, f) => sum + f.size, 0);
    if (run === 0) {
      check(forward && p.shown[p.shown.length - 1] === 1 && p.done === p.total,
            `the loading bar only moves forward, to its end (${p.shown.length} steps)`);
      check(p.total === wanted, `the bar's total is the listed size of what the first screen waits for (${p.total} of ${wanted} bytes)`);
    }
    await fast.page.waitForFunction(() => window.Module.tbSounds.firstVoiceAt > 0, null, { timeout: step * 2, polling: 50 })
      .catch(() => {});
    const voiceAt = await fast.page.evaluate(() => window.Module.tbSounds.firstVoiceAt);
    figures.fast.push(fast.figures.firstScreen);
    figures.voice.push(voiceAt ? voiceAt - fast.figures.firstScreen : NaN);
    const r = fast.requests();
    log(`  9 Mbit/s: first screen at ${(fast.figures.firstScreen / 1000).toFixed(2)} s, ` +
        `${mb(fast.figures.bytesBefore)} MB in ${fast.figures.requestsBefore} requests before it (${r.all} so far); ` +
        `the first voice's clips in ${voiceAt ? ((voiceAt - fast.figures.firstScreen) / 1000).toFixed(2) + ' s' : 'not'} after it`);
    figures.bytes = fast.figures.bytesBefore;
    await fastContext.close();

    // ---- first and second visit at 1.6 Mbit/s
    const slowContext = await browser.newContext(phone);
    const slow = await visit(slowContext, url, profiles.slow, step);
    figures.slow.push(slow.figures.firstScreen);
    const firstTime = slow.requests();
    await slow.page.close();
    const again = await visit(slowContext, url, profiles.slow, step);
    const second = again.requests();
    // A file under a hashed name that came whole on the first visit is the cache's to answer.
    const hashed = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
    const asked = second.urls.filter((u) => hashed.test(u) && firstTime.finished.includes(u));
    if (run === 0) {
      check(asked.length === 0, `the second visit asks the network for no file the first one brought whole ` +
            `(${asked.map((u) => u.replace(/^.*\//, '')).join(', ') || 'none'})`);
    }
    figures.second.push(again.figures.firstScreen);
    log(`  1.6 Mbit/s: first screen at ${(slow.figures.firstScreen / 1000).toFixed(2)} s; second visit at ` +
        `${(again.figures.firstScreen / 1000).toFixed(2)} s, ${second.network} of ${second.all} requests on the network ` +
        `(${second.revalidated} revalidated: ${second.names.join(', ')})`);
    figures.secondRequests = second;
    await slowContext.close();
  }
  if (!full) return figures;

  // ---- the play screen at 1.6 Mbit/s: a voice chosen while its clips are
  // still coming, then its keys; a rotation across the density line
  const context = await browser.newContext(phone);
  const v = await throttled(context, profiles.slow);
  await v.page.goto(url + '?trace=1');
  await v.page.waitForFunction(() => window.tinyband && window.tinyband.pictures && window.tinyband.pictures.firstDrawAt > 0,
                               null, { timeout: step * 4, polling: 20 });
  await v.page.waitForTimeout(1200);
  const flag = at(343, 394);
  await v.page.touchscreen.tap(flag.x, flag.y);
  // The play screen shows once its pages are in (until then the splash's last frame stays).
  const playing = await v.page.waitForFunction(() => window.tinyband.pictures.room === 'arkaplan' &&
                                               !window.tinyband.pictures.holding, null,
                                               { timeout: step * 3, polling: 50 }).then(() => true, () => false);
  check(playing, 'on a slow network the flag still leads to the play screen, shown with its pictures');
  await v.page.waitForTimeout(600);
  const marimba = at(164, 116), key = at(40, 450), other = at(100, 450);
  await v.page.touchscreen.tap(marimba.x, marimba.y);
  await v.page.touchscreen.tap(key.x, key.y);
  await v.page.touchscreen.tap(other.x, other.y);
  const skipped = await v.page.evaluate(() => (window.tinyband.sounds ? window.tinyband.sounds.skipped.slice() : []));
  // Every skipped clip comes in behind, and the same key then sounds.
  const cameIn = await v.page.waitForFunction((names) => names.every((n) => window.Module.tbSounds.isIn(n)), skipped,
                                              { timeout: step * 2, polling: 100 }).then(() => true, () => false);
  await v.page.touchscreen.tap(key.x, key.y);
  await v.page.waitForTimeout(300);
  const sounds = await v.page.evaluate(() => window.tinyband.sounds || { heard: 0, skipped: [] });
  const played = v.lines.filter((l) => / play /.test(l)).length;
  check(played > 0 && played === sounds.heard + sounds.skipped.length,
        `every sound played was heard or skipped and told (${played} played: ${sounds.heard} heard, ` +
        `${sounds.skipped.length} skipped before their clips came${sounds.skipped.length ? ': ' + sounds.skipped.join(' ') : ''})`);
  check(cameIn, 'every clip skipped came in behind it');

  // Memory on the play screen at 2x with every page near it decoded.
  await v.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await v.page.waitForFunction(() => window.tinyband.pictures.settled(), null, { timeout: step, polling: 100 }).catch(() => {});
  await v.page.waitForTimeout(1000);
  figures.memory.push(await memory(browser));
  {
    // What of the renderer is the page's own: its script heap, and the
    // program's memory (the pages of it ever written to, counted as pages
    // holding a byte that is not zero).
    const heap = await v.cdp.send('Runtime.getHeapUsage');
    const wasm = await v.page.evaluate(() => {
      const h = window.Module.HEAPU8, words = new Uint32Array(h.buffer, 0, h.length >> 2);
      let used = 0;
      for (let page = 0; page < words.length; page += 1024) {
        for (let i = page; i < page + 1024; ++i) if (words[i]) { ++used; break; }
      }
      return { size: h.length, used: used * 4096 };
    });
    Object.assign(figures.memory[figures.memory.length - 1], { script: heap.totalSize, program: wasm.used });
    log(`  of the renderer, the page's own: script heap ${mb(heap.totalSize)} MB (${mb(heap.usedSize)} used), ` +
        `the program's memory ${mb(wasm.size)} MB reserved, ${mb(wasm.used)} MB of it written`);
  }
  // Once everything the page fetches behind the first screen is in, the page
  // left alone asks for nothing more (a request a frame, a retry or a
  // revalidation would cost a phone its battery and its data).
  const allIn = () => { const r = v.requests(); return r.finished.length === r.all; };
  await v.page.waitForFunction(() => window.Module.tbFetching() === 0, null, { timeout: step * 4, polling: 100 }).catch(() => {});
  for (const end = Date.now() + step; !allIn() && Date.now() < end; ) await v.page.waitForTimeout(100);
  const before = v.requests();
  await v.page.waitForTimeout(3000);
  const after = v.requests();
  check(before.all > 0 && allIn() && after.all === before.all,
        `the page left alone makes no request once everything behind its first screen is in (${after.all - before.all} in 3 s` +
        `${after.names.length > before.names.length ? ': ' + after.names.slice(before.names.length).join(' ') : ''})`);
  // The CPU the page's worker threads (the mixer's among them) take over 3 s,
  // shown and then hidden.
  const workers = await workerShare(browser, v.page, 3000);
  await v.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await v.page.waitForTimeout(300);
  const hiddenShare = await workerShare(browser, v.page, 3000);
  await v.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  figures.workers = { shown: workers, hidden: hiddenShare };
  log(`  the page's worker threads (mixer, decoder): ${(100 * workers).toFixed(1)} % of a core on the play screen, ` +
      `${(100 * hiddenShare).toFixed(1)} % while hidden`);

  // The main menu: its pages decoded as it draws them, the play screen's kept (it is one tap away).
  const menu = at(761, 39);
  await v.page.touchscreen.tap(menu.x, menu.y);
  const inMenu = await v.page.waitForFunction(() => window.tinyband.pictures.room === 'menu_oda' &&
                                              !window.tinyband.pictures.holding, null,
                                              { timeout: step, polling: 50 }).then(() => true, () => false);
  check(inMenu, 'the menu button opens the main menu');
  await v.page.waitForTimeout(1500);
  // Portrait takes the 1x pages: the screen waits for them rather than showing without.
  await v.page.setViewportSize({ width: 390, height: 844 });
  await v.page.waitForFunction(() => window.tinyband.pictures.scale === 1, null, { timeout: step, polling: 50 }).catch(() => {});
  await v.page.waitForTimeout(800);
  await v.page.setViewportSize(phone.viewport);
  await v.page.waitForTimeout(800);
  const pics = await v.page.evaluate(() => {
    const t = window.tinyband.pictures;
    return { missing: t.drawnMissing, waits: t.waits, peak: t.peak, scale: t.scale };
  });
  check(pics.missing === 0, `no screen was drawn without its pictures, across a rotation (${pics.waits} frames waited for them)`);
  const over = Object.entries(pics.peak).filter(([, bytes]) => bytes > pictureBudget);
  check(over.length === 0, `every screen held at most ${mb(pictureBudget)} MB of decoded pictures (` +
        Object.entries(pics.peak).map(([room, bytes]) => `${room} ${mb(bytes)}`).join(', ') + ')');
  const m = figures.memory[figures.memory.length - 1];
  log(`  memory on the play screen, phone landscape at 2x: renderer ${mb(m.renderer)} MB resident (${mb(m.rendererPss)} MB proportional), ` +
      `GPU process ${mb(m.gpu)} MB (${mb(m.gpuPss)} MB)`);
  await context.close();
  return figures;
}

// The share of one core the renderer's dedicated-worker threads took over `ms`.
async function workerShare(browser, page, ms) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  const ticks = () => processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => {
    let dirs = [];
    try { dirs = readdirSync(`/proc/${p.id}/task`); } catch (e) { return sum; }
    for (const tid of dirs) {
      try {
        if (!/^DedicatedWorker/.test(readFileSync(`/proc/${p.id}/task/${tid}/comm`, 'utf8'))) continue;
        // Time on a core in nanoseconds (the scheduler's own count, finer than the tick-sampled stat).
        sum += Number(readFileSync(`/proc/${p.id}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
      } catch (e) { /* the thread ended */ }
    }
    return sum;
  }, 0);
  const before = ticks(), t = Date.now();
  await page.waitForTimeout(ms);
  return (ticks() - before) / 1e9 / ((Date.now() - t) / 1000);
}

// The memory of the browser's renderer and GPU processes, from /proc: resident
// (the browser's own code pages counted whole) and proportional (pages shared
// with its other processes counted in shares).
async function memory(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  const field = (pid, name) => {
    try {
      const m = new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      return m ? Number(m[1]) * 1024 : 0;
    } catch (e) {
      return 0;
    }
  };
  // The renderer of the page is the largest one.
  const largest = (type) => processInfo.filter((p) => p.type === type)
    .reduce((best, p) => (!best || field(p.id, 'Rss') > field(best.id, 'Rss') ? p : best), null);
  const r = largest('renderer'), g = largest('GPU');
  return { renderer: r ? field(r.id, 'Rss') : 0, rendererPss: r ? field(r.id, 'Pss') : 0,
           gpu: g ? field(g.id, 'Rss') : 0, gpuPss: g ? field(g.id, 'Pss') : 0 };
}
