// The page's loader: fetches what the first screen needs with a bar that only
// moves forward, starts the app, then fetches everything else behind it in
// the order the child can reach it. The build's file list (files.json, also
// written into the page) gives every file's hashed name and size, so the
// bar's total is known before the first byte.
var Module = {
  noInitialRun: true,
  canvas: document.getElementById('canvas'),
  // The console gets every line; the page keeps the latest ones too, for a
  // test driver that cannot read the console.
  print: function (text) {
    console.log(text);
    var kept = window.tinybandLines || (window.tinybandLines = []);
    kept.push(text);
    if (kept.length > 2000) kept.splice(0, kept.length - 2000);
  },
  printErr: function (text) { console.error(text); },
};
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var files = JSON.parse(document.getElementById('tb-files').textContent).files || {};
  var urlOf = function (name) { return files[name] ? files[name].url : name; };
  // The code's own files by their hashed names; once fetched, the page's own
  // copies (so the threads' workers fetch nothing again).
  var copies = {};
  Module.locateFile = function (path) { return copies[path] || urlOf(path); };

  // ---- the bar, over the bytes of everything the first screen waits for
  var bar = document.getElementById('bar');
  var progress = Module.tbProgress = { total: 0, done: 0, shown: [] };
  var show = function () {
    var f = progress.total > 0 ? Math.min(1, progress.done / progress.total) : 0;
    if (progress.shown.length === 0 || progress.shown[progress.shown.length - 1] !== f) progress.shown.push(f);
    bar.style.width = (100 * f) + '%';
  };
  // The file's bytes, each counted once toward the bar and never past the
  // size the list gives, whatever the transfer does.
  var fetchCounted = function (name, size) {
    return fetch(urlOf(name)).then(function (r) {
      if (!r.ok) throw new Error(name + ': ' + r.status);
      var reader = r.body.getReader(), parts = [], got = 0;
      var count = function (before, after) {
        progress.done += Math.min(after, size) - Math.min(before, size);
        show();
      };
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) {
            count(got, size);
            var out = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { out.set(p, at); at += p.length; });
            return out;
          }
          parts.push(step.value);
          count(got, got + step.value.length);
          got += step.value.length;
          return pump();
        });
      };
      return pump();
    });
  };

  // ---- every later fetch, one queue by priority, six at a time (a browser opens six connections to a host)
  var NOW = 0, AHEAD = 1, NEXT = 2, LATER = 3, LAST = 4;
  var queue = [], running = 0, serial = 0;
  var pumpQueue = function () {
    while (running < 6 && queue.length) {
      queue.sort(function (a, b) { return a.priority - b.priority || a.serial - b.serial; });
      var task = queue.shift();
      ++running;
      Promise.resolve().then(task.job).catch(function (e) { console.error('tinyband: ' + e.message); })
        .then(function () { --running; pumpQueue(); });
    }
  };
  // How many fetches are under way or waiting (for the browser test).
  Module.tbFetching = function () { return running + queue.length; };
  var schedule = function (priority, job) {
    queue.push({ priority: priority, serial: serial++, job: job });
    pumpQueue();
  };

  // ---- pictures: atlas pages, kept compressed here; web_glue decodes them
  var density = function () {
    // The rule of tb_page_start's resize and of use_high_density.
    var c = Module.canvas, dpr = window.devicePixelRatio || 1;
    var fit = Math.min(c.clientWidth / 800, c.clientHeight / 480);
    var k = Math.min(dpr, Math.max(1, fit > 0 ? 2 / fit : dpr));
    return fit * k > 1.5 ? 2 : 1;
  };
  var pictures = {};  // name -> { bytes: Blob, asked: priority, waiting: [callbacks] }
  var picture = function (name) { return pictures[name] || (pictures[name] = { bytes: null, asked: Infinity, failures: 0 }); };
  var fetchPicture = function (name, priority) {
    var p = picture(name);
    if (p.bytes || p.asked <= priority) return;
    p.asked = priority;
    schedule(priority, function () {
      if (p.bytes) return null;
      return fetch(urlOf(name)).then(function (r) {
        if (!r.ok) throw new Error(name + ': ' + r.status);
        return r.blob();
      }).then(function (blob) {
        p.bytes = blob;
        if (Module.tbPictureIn) Module.tbPictureIn(name);
      }, function (e) {
        p.asked = Infinity;  // asked for again at its next use
        ++p.failures;
        throw e;
      });
    });
  };
  Module.tbPicturesIn = function () { return Object.keys(pictures).filter(function (n) { return pictures[n].bytes; }); };
  Module.tbPictureBytes = function (name) { return pictures[name] ? pictures[name].bytes : null; };
  // Given up on: the screen is drawn without it rather than held for ever.
  Module.tbPictureFailed = function (name) { return pictures[name] ? pictures[name].failures >= 3 : false; };
  Module.tbWantPicture = function (name, priority) { fetchPicture(name, priority === undefined ? NOW : priority); };
  // Every atlas page of one group at one scale, by name.
  Module.tbPages = function (group, scale) {
    return Object.keys(files).filter(function (n) { return files[n].group === group && files[n].scale === scale; });
  };
  Module.tbPageGroup = function (name) { return files[name] ? files[name].group : null; };
  Module.tbDensity = density;

  // ---- the sound bank in parts: its head and tail first, parts of whole clips as wanted
  var listing = JSON.parse(document.getElementById('tb-files').textContent);
  var bank = listing.bank;
  var parts = bank ? bank.parts.map(function (name) {
    return { name: name, offset: files[name].offset, size: files[name].size, state: 0, asked: Infinity };
  }) : [];
  var clips = [];  // name, offset, size, part (its index in parts)
  var readIndex = function (head) {
    var v = new DataView(head.buffer, head.byteOffset, head.byteLength);
    var u64 = function (at) { return v.getUint32(at, true) + v.getUint32(at + 4, true) * 4294967296; };
    var count = v.getUint32(12, true), names = u64(16);
    for (var i = 0; i < count; ++i) {
      var at = 56 + 64 * i;  // an index entry (bank_format.hpp)
      var offset = u64(at + 8), size = u64(at + 16), from = names + v.getUint32(at, true);
      var part = -1;
      parts.forEach(function (p, n) { if (offset >= p.offset && offset + size <= p.offset + p.size) part = n; });
      clips.push({ name: new TextDecoder().decode(head.subarray(from, from + v.getUint32(at + 4, true))),
                   offset: offset, size: size, part: part });
    }
  };
  var sounds = Module.tbSounds = { wanted: [], fetched: 0, requests: 0, firstVoice: null, firstVoiceAt: 0 };
  var clipIn = function (i) { return clips[i].part < 0 || parts[clips[i].part].state === 2; };
  // Whether the clip of that name is in (for the browser test).
  sounds.isIn = function (name) { return clips.some(function (c, i) { return c.name === name && clipIn(i); }); };
  var deliver = function (offset, bytes) {
    var p = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, p);
    Module._tb_web_sound_bytes(offset, p, bytes.length);
    Module._free(p);
  };
  var fetchPart = function (n, priority) {
    var part = parts[n];
    if (!part || part.state === 2 || part.asked <= priority) return;
    part.asked = priority;
    schedule(priority, function () {
      if (part.state === 2) return null;
      ++sounds.requests;
      return fetch(urlOf(part.name)).then(function (r) {
        if (!r.ok) throw new Error(part.name + ': ' + r.status);
        return r.arrayBuffer();
      }).then(function (buffer) {
        deliver(part.offset, new Uint8Array(buffer));
        sounds.fetched += buffer.byteLength;
        part.state = 2;
        if (!sounds.firstVoiceAt && sounds.firstVoice && sounds.firstVoice.every(clipIn))
          sounds.firstVoiceAt = performance.now();
      }, function (e) {
        part.asked = Infinity;  // asked for again when a clip of it is
        throw e;
      });
    });
  };
  // From the app (tb_sound_wanted): a clip asked for to play now, or ahead of its play.
  Module.tbSoundWanted = function (clip, offset, size, now) {
    if (!clips[clip]) return;
    sounds.wanted.push(clip);
    fetchPart(clips[clip].part, now ? NOW : AHEAD);
  };

  // ---- what the first screen waits for; nothing is fetched on a browser
  // that cannot run the page (page.js tells why), nor before a new version
  // waiting in the offline copy has taken over
  var page = window.tinybandPage;
  if (page) {
    var lacking = page.missing();
    if (lacking.length) {
      document.getElementById('loading').remove();
      page.explain(lacking);
      return;
    }
    page.start();
  }
  (page ? page.newVersionFirst() : Promise.resolve()).then(load);
  function load() {
  var scale = density();
  // A later start (the language saved) shows the splash screen first, the
  // first start the language screen.
  var later = false;
  try { later = /Score2=1/.test(window.localStorage.getItem('gecx.ini') || ''); } catch (e) { later = false; }
  var firstGroups = later ? ['first', 'startup'] : ['first'];
  var waits = [];
  var waitFor = function (name, size, use) {
    progress.total += size;
    waits.push(fetchCounted(name, size).then(use));
  };
  var written = {};
  var code = {};
  // The threaded program needs shared memory: a page that is not cross-origin
  // isolated (a host without the headers), or a browser that is but has no
  // SharedArrayBuffer, runs the program built without threads instead. Its
  // message stays for a page whose second program cannot be had.
  var shared = window.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function';
  Module.tbThreads = shared;
  var program = shared ? { js: 'index.js', wasm: 'index.wasm', worker: 'index.worker.js' }
                       : { js: 'index-single.js', wasm: 'index-single.wasm', worker: null };
  var codeFiles = [program.js, program.wasm].concat(program.worker ? [program.worker] : []);
  codeFiles.forEach(function (name) {
    waitFor(name, files[name] ? files[name].size : 0, function (bytes) { code[name] = bytes; });
  });
  var catalogue = 'assets/art/catalogue.txt';
  waitFor(catalogue, files[catalogue] ? files[catalogue].size : 0, function (bytes) { written[catalogue] = bytes; });
  if (bank) {
    waitFor(bank.head, files[bank.head].size, function (bytes) {
      written['assets/sounds.head'] = bytes;
      readIndex(bytes);
    });
    waitFor(bank.tail, files[bank.tail].size, function (bytes) { written['assets/sounds.tail'] = bytes; });
  }
  firstGroups.forEach(function (group) {
    Module.tbPages(group, scale).forEach(function (name) {
      waitFor(name, files[name].size, function (bytes) {
        picture(name).bytes = new Blob([bytes], { type: 'image/png' });
      });
    });
  });
  // The deployment settings, beside the page as beside the desktop's executable.
  if (files['tinyband.conf']) {
    waitFor('tinyband.conf', files['tinyband.conf'].size, function (bytes) { written['/tinyband.conf'] = bytes; });
  }
  show();
  var script = params.get('script') ? fetch(params.get('script')).then(function (r) {
    if (!r.ok) throw new Error(params.get('script') + ': ' + r.status);
    return r.arrayBuffer();
  }).then(function (bytes) { written['/script.txt'] = new Uint8Array(bytes); }) : Promise.resolve();

  // The code runs once the wasm is in: the page's own copy, counted on the bar.
  var codeIn = Promise.all(waits.slice(0, codeFiles.length));
  if (!shared) {
    codeIn.catch(function () {
      document.getElementById('loading').remove();
      if (page) page.explain(['isolation']);
    });
  }
  var ready = codeIn.then(function () {
    Module.wasmBinary = code[program.wasm].buffer;
    var js = new Blob([code[program.js]], { type: 'text/javascript' });
    Module.mainScriptUrlOrBlob = js;
    if (program.worker)
      copies[program.worker] = URL.createObjectURL(new Blob([code[program.worker]], { type: 'text/javascript' }));
    return new Promise(function (resolve, reject) {
      Module.onRuntimeInitialized = resolve;
      var tag = document.createElement('script');
      tag.src = URL.createObjectURL(js);
      tag.onerror = function () { reject(new Error(program.js + ' did not load')); };
      document.body.appendChild(tag);
    });
  });
  Promise.all(waits.concat([script, ready])).then(function () {
    FS.mkdir('assets');
    FS.mkdir('assets/art');
    Object.keys(written).forEach(function (name) { FS.writeFile(name, written[name]); });
    written = null;
    code = null;
    Module.wasmBinary = null;
    Module.tbStartedAt = performance.now();
    var args = ['--assets', 'assets'];
    if (params.get('trace') === '1') args.push('--trace');
    if (params.get('script')) args.push('--script', '/script.txt');
    ['seed', 'frames', 'net', 'ad-ready', 'display', 'os'].forEach(function (name) {
      if (params.get(name) !== null) args.push('--' + name, params.get(name));
    });
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    Module.callMain(args);
    // What the app asked for while starting: the play screen's first voice.
    sounds.firstVoice = sounds.wanted.slice();
    // Behind the first screen: the next screens' pictures, the bank, the menus.
    ['startup', 'play', 'keyboard', 'rhythm', 'common', 'platform', 'animals', 'ads'].forEach(function (group, i) {
      Module.tbPages(group, scale).forEach(function (name) { fetchPicture(name, i < 5 ? NEXT : LATER); });
    });
    parts.forEach(function (p, n) { fetchPart(n, LATER); });
    Module.tbPages('menus', scale).forEach(function (name) { fetchPicture(name, LAST); });
    // The offline copy is asked for once the app runs (page.js).
    if (page) page.keepOffline();
  }).catch(function (e) {
    console.error('tinyband: ' + e.message);
    bar.style.background = '#c0392b';
  });
  }
})();
