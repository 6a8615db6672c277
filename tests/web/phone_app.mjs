// The page as a phone app, on a copy of the site served by its own server:
// the manifest and icons, the full-screen control in the letterbox, the
// picture asking to turn an upright phone, the page's language, the
// grown-ups' gate opening its page inside the release, the offline copy (a
// return visit with the network off whose first tap is heard, a held first
// touch whose note does not come late, a new version taking over cleanly),
// and what a browser without WebGL, shared memory or JavaScript is told.
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';

// Before the page's own scripts: a tap on what reaches the speakers (the
// loudest sample so far), and every window the page opens, with the event it
// was opened in and whether the page had the person's leave then.
function listen() {
  window.__heard = 0;
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    const out = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode) {
      const tap = this.context.createAnalyser();
      tap.fftSize = 2048;
      connect.call(this, tap);
      const data = new Float32Array(tap.fftSize);
      setInterval(() => {
        tap.getFloatTimeDomainData(data);
        for (const v of data) window.__heard = Math.max(window.__heard, Math.abs(v));
      }, 5);
    }
    return out;
  };
  window.__opened = [];
  window.open = (address) => {
    window.__opened.push({ address: String(address), event: window.event ? window.event.type : null,
                           active: navigator.userActivation ? navigator.userActivation.isActive : null });
    return null;
  };
}

function filesOf(dir) {
  const out = [];
  const walk = (d) => {
    for (const e of readdirSync(d, { withFileTypes: true })) {
      if (e.isDirectory()) walk(join(d, e.name));
      else out.push(relative(dir, join(d, e.name)));
    }
  };
  walk(dir);
  return out.sort();
}

// The version and file list the build wrote into the offline worker.
function workerList(site) {
  const text = readFileSync(join(site, 'sw.js'), 'utf8');
  return { version: /const VERSION = '([0-9a-f]+)'/.exec(text)[1],
           files: JSON.parse(/const FILES = (\[[\s\S]*?\n\]);/.exec(text)[1]).map((f) => f[0]) };
}

// The 800 x 480 space letterboxed into a viewport, in CSS pixels.
function space({ width, height }) {
  const fit = Math.min(width / 800, height / 480);
  const l = (width - 800 * fit) / 2, t = (height - 480 * fit) / 2;
  return { l, t, r: l + 800 * fit, b: t + 480 * fit };
}

export async function phoneApp({ browser, launch, serve, site, root, phone, check, step }) {
  const at = (x, y) => {
    const s = space(phone.viewport), k = (s.r - s.l) / 800;
    return { x: s.l + x * k, y: s.t + y * k };
  };
  const copy = mkdtempSync(join(tmpdir(), 'tb_site_'));
  cpSync(site, copy, { recursive: true });
  let { server, url } = await serve(copy);
  const contexts = [];
  const context = async (options) => {
    const c = await browser.newContext(options);
    contexts.push(c);
    return c;
  };
  const visit = async (c, query = '?trace=1') => {
    const page = await c.newPage();
    Object.assign(page, { lines: [], errors: [], failed: [], requested: [] });
    page.on('console', (m) => {
      if (m.type() === 'log' && /^\d+ /.test(m.text())) page.lines.push(m.text());
      if (m.type() === 'error') page.errors.push(m.text());
    });
    page.on('pageerror', (e) => page.errors.push(String(e)));
    page.on('request', (r) => page.requested.push(new URL(r.url()).pathname));
    page.on('response', (r) => { if (r.status() >= 400) page.failed.push(`${r.status()} ${r.url()}`); });
    page.on('requestfailed', (r) => page.failed.push(`failed ${r.url()}`));
    await page.goto(url + query);
    return page;
  };
  // An offline copy is some 25 MB fetched and checked: on a loaded machine
  // its install may take longer than any other wait.
  const install = 4 * step;
  const until = async (page, what, test, bound = step) => {
    const end = Date.now() + bound;
    while (Date.now() < end) {
      if (await test()) return true;
      await page.waitForTimeout(20);
    }
    console.log(`  (waited ${bound / 1000} s for ${what}; page errors: ${page.errors.join(' | ') || 'none'})`);
    return false;
  };
  const line = (page, pattern) => until(page, String(pattern), () => page.lines.some((l) => pattern.test(l)));
  const tap = async (page, x, y) => {
    const p = at(x, y);
    await page.touchscreen.tap(p.x, p.y);
  };
  // On a loaded machine the page runs fewer frames than its 60 a second, and
  // a screen's buttons come some frames after it: a tap is made again until
  // the trace shows what it does.
  const tapUntil = async (page, x, y, pattern) => {
    const end = Date.now() + step;
    while (Date.now() < end) {
      await tap(page, x, y);
      for (const stop = Date.now() + 700; Date.now() < stop;) {
        if (page.lines.some((l) => pattern.test(l))) return true;
        await page.waitForTimeout(20);
      }
    }
    console.log(`  (tapped (${x}, ${y}) for ${step / 1000} s and saw no ${pattern})`);
    return false;
  };
  const hold = async (page, x, y, wait) => {
    const cdp = await page.context().newCDPSession(page);
    const p = at(x, y);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
    await wait();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  };

  try {
    const app = await context(phone);
    await app.addInitScript(listen);

    // ---- the first visit: the language screen, then English
    const first = await visit(app);
    await line(first, / room dil_secim$/);
    const before = await first.evaluate(() => [document.documentElement.lang, document.title]);
    await tapUntil(first, 502, 367, / save dils\.ini 1$/);  // the English flag
    await line(first, / room arkaplan$/);
    const after = await first.evaluate(() => [document.documentElement.lang, document.title]);
    check(before[0] === 'tr' && /müzik/.test(before[1]) && after[0] === 'en' && /music/.test(after[1]),
          `the page's language and title follow the app's (${before.join(', ')} / ${after.join(', ')})`);

    // ---- the manifest, its icons and the favicon
    const found = await first.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const response = await fetch(link.href);
      const manifest = await response.json();
      const picture = async (href) => {
        const img = new Image();
        img.src = href;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.naturalWidth;
        c.height = img.naturalHeight;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const alpha = (x, y) => g.getImageData(x, y, 1, 1).data[3];
        return { w: img.naturalWidth, h: img.naturalHeight, corner: alpha(1, 1), middle: alpha(c.width >> 1, c.height >> 1) };
      };
      const icons = [];
      for (const icon of manifest.icons) icons.push({ ...icon, ...(await picture(new URL(icon.src, link.href))) });
      const links = [];
      for (const l of document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]'))
        links.push({ rel: l.rel, sizes: l.getAttribute('sizes'), status: (await fetch(l.href)).status, ...(await picture(l.href)) });
      return { manifest, icons, links, type: response.headers.get('Content-Type'), origin: location.origin,
               theme: document.querySelector('meta[name="theme-color"]').content, base: link.href };
    });
    const m = found.manifest;
    const colour = /^#[0-9a-f]{6}$/i;
    const within = (u) => new URL(u, found.base).href.startsWith(found.origin + '/');
    check(m.name && m.short_name && m.short_name.length <= 12 && m.display === 'fullscreen' &&
          m.display_override[0] === 'fullscreen' && m.display_override.includes('standalone') &&
          m.orientation === 'landscape' && colour.test(m.theme_color) && colour.test(m.background_color) &&
          found.theme === m.theme_color && within(m.start_url) && within(m.scope) && /manifest\+json/.test(found.type),
          `the manifest names the app, opens it full screen (standalone else) in landscape, with its colours (${JSON.stringify(m).slice(0, 160)}...)`);
    const icon = (size, purpose) => found.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
    const sized = found.icons.filter((i) => i.sizes !== 'any');
    check([192, 512].every((s) => icon(s, 'any') && icon(s, 'maskable')) &&
          sized.every((i) => i.sizes === `${i.w}x${i.h}`) &&
          found.icons.filter((i) => i.purpose === 'maskable').every((i) => i.corner === 255 && i.middle === 255) &&
          found.icons.filter((i) => i.purpose === 'any').every((i) => i.middle === 255),
          `the manifest's icons are there at 192 and 512, plain and maskable (full to the corners), each the size it says ` +
          `(${found.icons.map((i) => `${i.sizes} ${i.purpose} ${i.w}x${i.h}`).join(', ')})`);
    const touchIcon = found.links.find((l) => l.rel === 'apple-touch-icon');
    check(found.links.length >= 3 && found.links.every((l) => l.status === 200) && touchIcon && touchIcon.w === 180,
          `the favicon and the home-screen icon load (${found.links.map((l) => `${l.rel} ${l.sizes || ''} ${l.status} ${l.w}`).join(', ')})`);
    check(first.failed.length === 0 && first.errors.length === 0,
          `nothing the page asked for failed and it logged no error (${first.failed.concat(first.errors).join(' | ') || 'none'})`);

    // ---- the full-screen control: in the letterbox, never on the space
    const control = () => first.evaluate(() => {
      const e = document.getElementById('full');
      if (e.hidden) return null;
      const r = e.getBoundingClientRect();
      return { l: r.left, t: r.top, r: r.right, b: r.bottom };
    });
    for (const [viewport, shown] of [[phone.viewport, true], [{ width: 1024, height: 768 }, true],
                                     [{ width: 800, height: 480 }, false]]) {
      await first.setViewportSize(viewport);
      await first.waitForTimeout(100);
      const c = await control(), s = space(viewport);
      const clear = c && (c.r <= s.l || c.l >= s.r || c.b <= s.t || c.t >= s.b);
      const inside = c && c.l >= 0 && c.t >= 0 && c.r <= viewport.width && c.b <= viewport.height;
      check(shown ? clear && inside && c.r - c.l >= 44 : c === null,
            `at ${viewport.width} x ${viewport.height} the full-screen control is ${shown ? 'in the letterbox' : 'left out (no margin)'} ` +
            `(${c ? [c.l, c.t, c.r, c.b].map(Math.round).join(' ') : 'none'}; the space ${[s.l, s.t, s.r, s.b].map(Math.round).join(' ')})`);
    }
    await first.setViewportSize(phone.viewport);
    await first.waitForTimeout(100);
    await first.click('#full');
    const full = await first.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: step })
      .then(() => true, () => false);
    check(full && (await control()) === null, 'the control takes the page full screen and then stands aside');
    await first.evaluate(() => document.exitFullscreen().catch(() => {}));
    await first.waitForTimeout(200);

    // ---- upright, a picture asks to turn the phone; on its side it goes
    const hint = () => first.evaluate(() => {
      const e = document.getElementById('turn');
      if (e.hidden) return null;
      const r = e.getBoundingClientRect();
      return [r.width, r.height];
    });
    await first.setViewportSize({ width: 390, height: 844 });
    await first.waitForTimeout(200);
    const upright = await hint();
    if (process.env.TB_WEB_SHOTS) await first.screenshot({ path: join(process.env.TB_WEB_SHOTS, 'turn.png') });
    await first.setViewportSize(phone.viewport);
    await first.waitForTimeout(200);
    const landscape = await hint();
    check(upright && upright[0] === 390 && upright[1] === 844 && landscape === null,
          `upright the picture asking to turn covers the page, on its side it is gone (${upright} / ${landscape})`);

    // ---- the grown-ups' gate opens the page inside the release's handler
    await tapUntil(first, 761, 39, / room menu_oda$/);  // the menu button
    await tapUntil(first, 515, 300, / room menu_yapimci$/);  // the credits' character
    // The page runs at least one of the app's frames for each it draws (and
    // none more often than 60 a second): counted in drawings, the items have
    // landed and the gate's hold of 180 frames is full.
    const frames = (n) => first.evaluate((count) => new Promise((resolve) => {
      let k = 0;
      const next = () => (++k >= count ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), n);
    await frames(70);
    await tap(first, 708, 412);  // the page button: the gate
    await frames(10);
    await hold(first, 400, 300, () => frames(200));
    await until(first, 'the page to open', () => first.evaluate(() => window.__opened.length > 0));
    const opened = await first.evaluate(() => window.__opened);
    check(opened.length === 1 && ['pointerup', 'touchend'].includes(opened[0].event) && opened[0].active === true,
          `after a full hold on the gate the page opens in the release's own handler, with the person's leave (${JSON.stringify(opened)})`);

    // ---- the offline copy holds every file of the site
    const listed = workerList(copy);
    const ready = await until(first, 'the offline copy', () => first.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && r.active.state === 'activated');
    }), install);
    const cached = await first.evaluate(async () => {
      const out = {};
      for (const name of await caches.keys())
        out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
      return out;
    });
    // Every file but the worker and the compressed copies a server sends in a file's place.
    const everything = filesOf(copy).filter((f) => f !== 'sw.js' && !/\.(gz|br)$/.test(f));
    const names = Object.keys(cached);
    check(ready && names.length === 1 && names[0] === `tinyband-${listed.version}` &&
          JSON.stringify(cached[names[0]]) === JSON.stringify(everything) &&
          JSON.stringify(listed.files) === JSON.stringify(everything),
          `after the first visit the offline copy holds every file of the site, every screen and sound (` +
          `${names.join(', ')}: ${names.length ? cached[names[0]].length : 0} of ${everything.length} files)`);
    await first.close();

    // ---- a return visit with the network off (no server at all): the first tap is heard
    server.kill();
    await new Promise((resolve) => server.once('exit', resolve));
    const offline = await visit(app);
    const played = await line(offline, / room arkaplan$/);
    await offline.waitForTimeout(300);
    let notes = offline.lines.filter((l) => / play /.test(l)).length;
    await tapUntil(offline, 40, 450, / play /);
    const heard = await until(offline, 'the first tap to be heard', () => offline.evaluate(() =>
      window.tinyband.audio && window.tinyband.audio.context.state === 'running' && window.__heard > 0.003));
    const first_note = await offline.evaluate(() => ({ began: window.tinyband.began, start: window.tinyband.slots(3),
                                                       heard: window.__heard,
                                                       state: window.tinyband.audio && window.tinyband.audio.context.state }));
    check(played && offline.lines.filter((l) => / play /.test(l)).length > notes && heard,
          `offline, a return visit reaches the play screen and its first tap is heard ` +
          `(audio ${first_note.state}, loudest sample ${first_note.heard.toFixed(3)}; the output began ${((first_note.began - first_note.start) / 48) | 0} ms ` +
          `into the mixer's time from the note's start, which it keeps whole within 100 ms)`);
    check(offline.failed.length === 0 && offline.errors.length === 0,
          `offline, nothing the page asked for failed (${offline.failed.concat(offline.errors).join(' | ') || 'none'})`);
    await offline.close();

    // ---- a first touch held long before its end lets sound start: its note
    // is not heard late from its start, and the sound goes on from there
    // (The test driver's page.evaluate gives the page the person's leave, so
    // nothing is evaluated in these visits before their first touch ends.)
    const held = await visit(app);
    await line(held, / room arkaplan$/);
    await held.waitForTimeout(300);
    notes = held.lines.filter((l) => / play /.test(l)).length;
    const cdp = await app.newCDPSession(held);
    const key = at(160, 450);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: key.x, y: key.y, id: 1 }] });
    await until(held, 'the held note', () => held.lines.filter((l) => / play /.test(l)).length > notes);
    await held.waitForTimeout(400);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await until(held, 'the output to begin', () => held.evaluate(() => window.tinyband.began !== undefined));
    const [began, start] = await held.evaluate(() => [window.tinyband.began, window.tinyband.slots(3)]);
    check(began - start > 4800,
          `a first touch held 400 ms: the output begins past its note's start, not 400 ms late with it (began ${began}, note ${start})`);
    await held.close();

    // ---- a new version: the open page keeps the old one whole; loaded
    // again, the new one takes over and the old cache goes
    ({ server } = await serve(copy, new URL(url).port));  // the same origin
    appendFileSync(join(copy, 'tinyband.conf'), '# another version\n');
    execFileSync('cmake', [`-DSITE=${copy}`, `-DWORKER=${join(root, 'platform/web/offline.js')}`,
                           '-P', join(root, 'platform/web/offline_list.cmake')]);
    const next = workerList(copy).version;
    const old = await visit(app);
    await line(old, / room /);
    const conf = () => old.evaluate(() => fetch('tinyband.conf').then((r) => r.text())).then((t) => t.includes('another version'));
    const early = await conf();
    // The browser looks for a new worker at each visit; asked again here in
    // case that look came before the server was back. While the app draws
    // every frame on a software renderer, the page's thread has no idle time
    // and Chromium starts that look (and an asked-for update) only up to a
    // minute after the page loaded, though the page asks for nothing then:
    // the install's bound comes on top of that minute.
    const waiting = await until(old, 'the new version to wait', () => old.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      if (r && !r.waiting && !r.installing) r.update().catch(() => {});
      return !!(r && r.waiting);
    }), 60000 + install);
    const meanwhile = await conf();
    check(!early && waiting && !meanwhile,
          'a page open when a new version comes keeps the old version whole while the new one waits');
    // With a second page of the old version open, loading one again keeps
    // the old version: the other page would be left half old, half new.
    const other = await visit(app);
    await line(other, / room /);
    await old.reload();
    const started = await until(old, 'the app to start again beside another page', () => old.evaluate(
      () => !document.getElementById('loading')).catch(() => false), install);
    const kept = started && !(await conf()) &&
      await old.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting);
    check(kept, 'loaded again beside another open page, the page keeps the old version and the new one waits on');
    // A page is loaded again once it has all it asked for (a request of the
    // page going away could reach the old worker as the browser stops it to
    // hand over, which Chromium then does not try again until a later visit).
    await Promise.all([old.waitForLoadState('networkidle'), other.waitForLoadState('networkidle')]);
    await other.close();
    await old.reload();
    // Watched without a request through the worker, for the same reason; the
    // page itself asks for nothing while it waits. Where the hand-over was
    // lost all the same, the page has gone on whole with the old version,
    // and the next visit, with no page of it open, has the new one.
    const takenOver = async (page) => {
      let state = null;
      const done = await until(page, 'the new version to take over', async () => {
        try {
          state = await page.evaluate(async () => {
            const r = await navigator.serviceWorker.getRegistration();
            return { caches: await caches.keys(), controlled: !!navigator.serviceWorker.controller,
                     waiting: !!(r && (r.waiting || r.installing)) };
          });
          if (!state.controlled || state.waiting || state.caches.length !== 1) return false;
          state.conf = await page.evaluate(() => fetch('tinyband.conf').then((r) => r.text()))
            .then((t) => t.includes('another version'));
          return true;
        } catch (e) {
          return false;  // the page is loading again
        }
      }, step);
      return done && state.conf && state.caches[0] === `tinyband-${next}` ? null : state;
    };
    let last = old, wrong = await takenOver(old), when = 'loaded again';
    if (wrong) {
      const kept = await old.evaluate(() => fetch('tinyband.conf').then((r) => r.text())).then((t) => !t.includes('another version'));
      await old.close();
      last = await visit(app);
      wrong = kept ? await takenOver(last) : { ...wrong, mixed: true };
      when = 'loaded again (the page whole with the old version) or at the next visit';
    }
    check(!wrong, `${when}, the new version takes over and the old one's cache is gone${wrong ? ` (${JSON.stringify(wrong)})` : ''}`);
    await last.close();

    // ---- browsers that cannot run the page say so, in both languages: the
    // last resort, past the Canvas 2D drawing and the program without threads
    const told = async (page, part) => {
      const shown = await page.waitForSelector('#unsupported:not([hidden])', { timeout: step }).then(() => true, () => false);
      const text = shown ? await page.evaluate((p) => {
        const visible = (e) => e.offsetParent !== null;
        const parts = [...document.querySelectorAll('#unsupported [data-missing]')].filter(visible)
          .map((e) => e.getAttribute('data-missing'));
        const langs = [...document.querySelectorAll(`#unsupported [data-missing="${p}"] p`)]
          .filter((e) => visible(e) && e.textContent.trim().length > 20).map((e) => e.lang);
        return { parts, langs };
      }, part) : null;
      // The code's names carry their content's hash (index.0123456789.wasm).
      const threaded = page.requested.some((p) => /\/index(\.[0-9a-f]{10})?\.(js|wasm)$/.test(p));
      return { shown, text, code: part === 'isolation' ? threaded : threaded || page.requested.some((p) => /sounds\.bank$|\/sounds\/.*\.bin$/.test(p)) };
    };
    const bare = await launch(['--disable-webgl', '--disable-3d-apis']);
    try {
      const blind = await bare.newContext({ ...phone, serviceWorkers: 'block' });
      // No WebGL, and no 2D context either.
      await blind.addInitScript(() => {
        const get = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === '2d' ? null : get.call(this, kind, ...rest);
        };
      });
      const page = await visit(blind);
      const r = await told(page, 'webgl');
      check(r.shown && JSON.stringify(r.text.parts) === '["webgl"]' && r.text.langs.join() === 'tr,en' && !r.code,
            `without WebGL or a 2D canvas the page says so in Turkish and English and runs nothing (${JSON.stringify(r)})`);
    } finally {
      await bare.close();
    }
    const open = await context({ ...phone, serviceWorkers: 'block' });
    await open.route('**/*', async (route) => {
      try {
        const response = await route.fetch();
        const headers = response.headers();
        delete headers['cross-origin-opener-policy'];
        delete headers['cross-origin-embedder-policy'];
        await route.fulfill({ response, headers });
      } catch (e) {
        // The page goes on fetching its pictures behind the message; the
        // context may close with some of them in flight.
      }
    });
    // The program without threads cannot be had either (a site copied without it).
    await open.route('**/index-single*.js', (route) => route.fulfill({ status: 404, body: '' }));
    const shared = await told(await visit(open), 'isolation');
    check(shared.shown && JSON.stringify(shared.text.parts) === '["isolation"]' && shared.text.langs.join() === 'tr,en' && !shared.code,
          `without cross-origin isolation (no shared memory) and no program without threads the page says so in both languages, ` +
          `its threaded code untouched (${JSON.stringify(shared)})`);
    const noScript = await (await context({ ...phone, javaScriptEnabled: false })).newPage();
    await noScript.goto(url);
    const message = noScript.locator('.message:visible');
    const words = (await message.count()) === 1 ? await message.innerText() : '';
    check(/JavaScript gerekli/.test(words) && /needs JavaScript/.test(words),
          `without JavaScript the page says so in both languages (${words.replace(/\s+/g, ' ').slice(0, 80)}...)`);
  } finally {
    for (const c of contexts) await c.close().catch(() => {});
    server.kill();
    rmSync(copy, { recursive: true, force: true });
  }
}
