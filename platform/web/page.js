// The page around the app: what this browser lacks for it, the page's
// language, the full-screen control in the letterbox, the picture asking to
// turn a phone, and the offline copy (sw.js). index.html's loader asks
// missing() before it fetches anything.
(function () {
  'use strict';
  var page = window.tinybandPage = {};
  var $ = function (id) { return document.getElementById(id); };

  // ---- what this browser lacks, found here only; the messages are the last
  // resort. The page draws with Canvas 2D where WebGL is refused, and runs
  // its program built without threads where shared memory is missing (the
  // loader shows that message only if that program cannot be fetched).
  var drawing = function () {
    try {
      var gl = document.createElement('canvas').getContext('webgl');
      if (gl) {
        var lose = gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        return true;
      }
      return !!document.createElement('canvas').getContext('2d');
    } catch (e) {
      return false;
    }
  };
  page.missing = function () {
    var out = [];
    if (typeof WebAssembly !== 'object') out.push('wasm');
    if (!drawing()) out.push('webgl');
    return out;
  };
  // Shows the message of each thing missing, in both languages.
  page.explain = function (missing) {
    var box = $('unsupported');
    Array.prototype.forEach.call(box.querySelectorAll('[data-missing]'), function (part) {
      part.hidden = missing.indexOf(part.getAttribute('data-missing')) < 0;
    });
    box.hidden = false;
  };

  // ---- the page's language follows the app's
  var titles = { tr: 'tinyband – müzik oyuncağı', en: 'tinyband – music toy' };
  page.language = function (lang) {
    document.documentElement.lang = lang;
    document.title = titles[lang] || titles.tr;
  };

  // ---- the full-screen control, in the letterbox beside or above the app's
  // 800 x 480 (never on it), where the browser can go full screen and the app
  // is not installed (an installed app opens full screen by its manifest).
  var root = document.documentElement;
  var requestFull = root.requestFullscreen || root.webkitRequestFullscreen;
  var isFull = function () { return !!(document.fullscreenElement || document.webkitFullscreenElement); };
  var installed = function () {
    return navigator.standalone === true || ['fullscreen', 'standalone'].some(function (mode) {
      return window.matchMedia && window.matchMedia('(display-mode: ' + mode + ')').matches;
    });
  };
  var kControl = 44, kGap = 8;  // CSS pixels: a finger's size, and its room from the edges
  var layout = function () {
    var w = window.innerWidth, h = window.innerHeight;
    var full = $('full'), turn = $('turn');
    turn.hidden = !(h > w);
    var fit = Math.min(w / 800, h / 480);
    var side = (w - 800 * fit) / 2, top = (h - 480 * fit) / 2;
    var at = null;
    if (side >= kControl + 2 * kGap) at = { left: w - side + (side - kControl) / 2, top: kGap };
    else if (top >= kControl + 2 * kGap) at = { left: w - kControl - kGap, top: (top - kControl) / 2 };
    full.hidden = !(requestFull && !installed() && !isFull() && at);
    if (at) {
      full.style.left = at.left + 'px';
      full.style.top = at.top + 'px';
    }
  };
  var goFull = function (e) {
    e.preventDefault();
    var asked;
    try { asked = requestFull.call(root, { navigationUI: 'hide' }); } catch (err) { return; }
    // Full screen lets a phone hold landscape whichever way it is turned.
    Promise.resolve(asked).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  };
  page.start = function () {
    $('full').addEventListener('click', goFull);
    ['resize', 'orientationchange', 'fullscreenchange', 'webkitfullscreenchange'].forEach(function (name) {
      window.addEventListener(name, layout);
      document.addEventListener(name, layout);
    });
    layout();
  };

  // ---- the offline copy: sw.js keeps every file of this version of the site.
  // It is asked for once the app runs, so its download never slows the first
  // start; the browser checks for a new sw.js at each visit.
  var registration = null;
  page.keepOffline = function () {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(function (reg) { registration = reg; }, function () {});
  };
  // A page going away tells a waiting version so, from the leaving page
  // itself: loading again, the page that comes next may ask that version to
  // take over while this one is still listed among the open pages.
  window.addEventListener('pagehide', function () {
    var waiting = registration && registration.waiting;
    if (waiting) try { waiting.postMessage('leaving'); } catch (e) { /* nothing to tell */ }
  });
  // A new version the browser fetched on an earlier visit waits behind the one
  // this page came from. Before anything is fetched, it takes over and the
  // page loads again from it, unless another page of the old version is open
  // (that one would be left half old, half new): then it waits for them all
  // to close. Resolves when the page goes on with the version it has.
  page.newVersionFirst = function () {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return Promise.resolve();
    return navigator.serviceWorker.getRegistration().then(function (reg) {
      if (!reg || !reg.waiting) return undefined;
      registration = reg;
      return new Promise(function (resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function (e) {
          if (!e.data) resolve();  // yes: the page loads again from the new version
        };
        navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
        reg.waiting.postMessage('take-over', [channel.port2]);
        // The worker answers within its look for other pages (kLookMs in
        // sw.js); one that never answers holds nothing up for long.
        setTimeout(resolve, 6000);
      });
    }).catch(function () {});
  };
})();
