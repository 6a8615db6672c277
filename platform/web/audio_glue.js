// The page's sound output beside the shared-memory worklet: the worklet fed
// by messages (a build without threads), a ScriptProcessor where the browser
// has no AudioWorklet, and a muted-speaker sign where nothing can sound.
mergeInto(LibraryManager.library, {
  $TBSound: {
    // The worklet of a build without shared memory: the page's thread posts
    // what the mixer wrote (its frame position and the samples), the worklet
    // answers every other quantum with how far it played and how often it ran
    // dry, and skips ahead where the mixer dropped what a held-up output missed.
    postedWorklet:
      'class PostedOut extends AudioWorkletProcessor {' +
      ' constructor(options) { super(); this.frames = options.processorOptions.frames;' +
      '  this.ring = new Float32Array(this.frames * 2); this.read = 0; this.write = 0; this.dry = 0; this.n = 0;' +
      '  this.port.onmessage = (e) => { const at = e.data.at, s = e.data.samples, f = s.length >> 1;' +
      '   if (((e.data.read - this.read) | 0) > 0) this.read = e.data.read >>> 0;' +
      '   for (let i = 0; i < f; ++i) { const j = ((at + i) % this.frames) * 2; this.ring[j] = s[2 * i]; this.ring[j + 1] = s[2 * i + 1]; }' +
      '   if (((at + f - this.write) | 0) > 0) this.write = (at + f) >>> 0; }; }' +
      ' process(inputs, outputs) {' +
      '  const l = outputs[0][0], r = outputs[0][1] || l, n = l.length;' +
      '  const have = Math.max(0, (this.write - this.read) | 0), m = Math.min(n, have);' +
      '  for (let i = 0; i < m; ++i) { const at = ((this.read + i) % this.frames) * 2; l[i] = this.ring[at]; r[i] = this.ring[at + 1]; }' +
      '  for (let i = m; i < n; ++i) { l[i] = 0; r[i] = 0; }' +
      '  if (m < n) ++this.dry;' +
      '  this.read = (this.read + m) >>> 0;' +
      '  if ((++this.n & 1) === 0 || m < n) this.port.postMessage([this.read, this.dry]);' +
      '  return true; } }' +
      'registerProcessor("tinyband-posted-out", PostedOut);',

    // Frames [from, to) of the ring, copied out for a message.
    span: function (ring, frames, from, to) {
      var n = (to - from) >>> 0, out = new Float32Array(n * 2), base = ring >> 2;
      for (var done = 0; done < n;) {
        var at = (from + done) % frames, run = Math.min(n - done, frames - at);
        out.set(HEAPF32.subarray(base + at * 2, base + (at + run) * 2), done * 2);
        done += run;
      }
      return out;
    },

    // Where the browser has no AudioWorklet: the page's own thread plays the
    // ring in a ScriptProcessor, moving the played position itself.
    processor: function (context, ring, frames, slots) {
      var make = context.createScriptProcessor || context.createJavaScriptNode;
      if (!make) return null;
      var node = make.call(context, 1024, 0, 2);
      var at = slots >> 2, base = ring >> 2;
      node.onaudioprocess = function (e) {
        var l = e.outputBuffer.getChannelData(0), r = e.outputBuffer.getChannelData(1), n = l.length;
        if (TBSound.pump) TBSound.pump();
        var read = Atomics.load(HEAPU32, at), have = (Atomics.load(HEAPU32, at + 1) - read) >>> 0;
        var m = Math.min(n, have);
        for (var i = 0; i < m; ++i) {
          var j = base + ((read + i) % frames) * 2;
          l[i] = HEAPF32[j];
          r[i] = HEAPF32[j + 1];
        }
        for (var k = m; k < n; ++k) { l[k] = 0; r[k] = 0; }
        if (m < n) Atomics.add(HEAPU32, at + 2, 1);
        Atomics.compareExchange(HEAPU32, at, read, (read + m) >>> 0);  // the mixer may have moved it
        if (TBSound.pump) TBSound.pump();
      };
      node.connect(context.destination);
      return node;
    },

    // A small crossed-out speaker in the corner while the page cannot sound
    // (no Web Audio, no output device): the toy plays on, silently.
    sign: function (show) {
      var el = document.getElementById('tb-muted');
      if (!show) {
        if (el) el.style.display = 'none';
        return;
      }
      if (!el) {
        el = document.createElement('div');
        el.id = 'tb-muted';
        el.setAttribute('role', 'img');
        el.setAttribute('aria-label', document.documentElement.lang === 'en' ? 'No sound' : 'Ses yok');
        el.style.cssText = 'position:fixed;right:2vmin;bottom:2vmin;width:9vmin;height:9vmin;min-width:32px;' +
          'min-height:32px;pointer-events:none;opacity:0.85;z-index:5';
        el.innerHTML = '<svg viewBox="0 0 48 48" width="100%" height="100%">' +
          '<circle cx="24" cy="24" r="23" fill="#fff" stroke="#333" stroke-width="2"/>' +
          '<path d="M10 19h7l9-8v26l-9-8h-7z" fill="#333"/>' +
          '<path d="M31 18l10 12M41 18l-10 12" stroke="#d33" stroke-width="4" stroke-linecap="round"/></svg>';
        document.body.appendChild(el);
      }
      el.style.display = 'block';
    },
  },
});
