// The page's side of the web platform: WebGL drawing, Web Audio output,
// local storage and the page's events, handed to the C++ side (web_main.cpp).
mergeInto(LibraryManager.library, {
  $TB: {
    gl: null,
    drawing: null,  // 'webgl', '2d' where WebGL is refused, 'none' where both are
    atlases: [[], []],
    audio: null,
    hidden: false,
    over: undefined,
    frameMs: [],
    touchToSound: [],
    touchDelivery: [],
  },

  tb_storage_read__deps: ['$TB'],
  tb_storage_read: function (name) {
    var value = null;
    try { value = window.localStorage.getItem(UTF8ToString(name)); } catch (e) { value = null; }
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var p = _malloc(size);
    stringToUTF8(value, p, size);
    return p;
  },
  tb_storage_write: function (name, content) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(content));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tb_online: function () { return navigator.onLine ? 1 : 0; },
  tb_open_url: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
  },

  tb_gl_atlas__deps: ['$TB'],
  tb_gl_atlas: function (high, index, path) {
    TB.atlases[high][index] = { path: UTF8ToString(path) };
  },

  tb_gl_begin__deps: ['$TB', '$TB2D'],
  tb_gl_begin: function (width, height, background, left, top, w, h) {
    var g = TB.gl;
    if (!g && TB.drawing === '2d') {
      TB2D.begin(TB2D.ctx, width, height, background, Math.round(left), Math.round(top), Math.round(w), Math.round(h));
      return;
    }
    if (!g) {
      var gl = TB.drawing === 'none' ? null
        : Module.canvas.getContext('webgl', { alpha: false, antialias: false, premultipliedAlpha: false });
      if (!gl) {
        // No WebGL: the canvas's 2D context draws the same frames.
        TB.drawing = TB2D.context(Module.canvas) ? '2d' : 'none';
        if (TB.drawing === '2d')
          TB2D.begin(TB2D.ctx, width, height, background, Math.round(left), Math.round(top), Math.round(w), Math.round(h));
        else if (window.tinybandNoDrawing) window.tinybandNoDrawing();
        return;
      }
      TB.drawing = 'webgl';
      var shader = function (type, text) {
        var s = gl.createShader(type);
        gl.shaderSource(s, text);
        gl.compileShader(s);
        return s;
      };
      var program = gl.createProgram();
      gl.attachShader(program, shader(gl.VERTEX_SHADER,
        'attribute vec2 pos; attribute vec2 uv; attribute vec4 col;' +
        'uniform vec2 view; uniform vec2 tex; varying vec2 vuv; varying vec4 vcol;' +
        'void main() { gl_Position = vec4(pos.x / view.x * 2.0 - 1.0, 1.0 - pos.y / view.y * 2.0, 0.0, 1.0);' +
        ' vuv = uv / tex; vcol = col; }'));
      gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
        'precision mediump float; uniform sampler2D image; varying vec2 vuv; varying vec4 vcol;' +
        'void main() { gl_FragColor = texture2D(image, vuv) * vcol; }'));
      gl.linkProgram(program);
      gl.useProgram(program);
      g = TB.gl = {
        gl: gl, buffer: gl.createBuffer(),
        view: gl.getUniformLocation(program, 'view'), tex: gl.getUniformLocation(program, 'tex'),
        pos: gl.getAttribLocation(program, 'pos'), uv: gl.getAttribLocation(program, 'uv'),
        col: gl.getAttribLocation(program, 'col'),
      };
      gl.bindBuffer(gl.ARRAY_BUFFER, g.buffer);
      gl.enableVertexAttribArray(g.pos);
      gl.enableVertexAttribArray(g.uv);
      gl.enableVertexAttribArray(g.col);
      gl.vertexAttribPointer(g.pos, 2, gl.FLOAT, false, 32, 0);
      gl.vertexAttribPointer(g.uv, 2, gl.FLOAT, false, 32, 8);
      gl.vertexAttribPointer(g.col, 4, gl.FLOAT, false, 32, 16);
      gl.enable(gl.BLEND);
      gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    }
    var gl = g.gl;
    gl.viewport(0, 0, width, height);
    gl.uniform2f(g.view, width, height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    // The 800 x 480 space: its background colour, and nothing drawn outside it.
    var x = Math.round(left), y = Math.round(top), sw = Math.round(w), sh = Math.round(h);
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, height - y - sh, sw, sh);
    gl.clearColor(((background >> 16) & 255) / 255, ((background >> 8) & 255) / 255, (background & 255) / 255, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },

  // From here on the ad placeholder: over the whole canvas, the card's dark
  // backdrop first when it shows.
  tb_gl_over__deps: ['$TB', '$TB2D'],
  tb_gl_over: function (dim, r, g, b, a) {
    var g0 = TB.gl;
    if (!g0 && TB.drawing === '2d') { TB2D.over(TB2D.ctx, dim, r, g, b, a); return; }
    if (!g0) return;
    var gl = g0.gl;
    gl.disable(gl.SCISSOR_TEST);
    if (!dim) return;
    if (!g0.white) {
      g0.white = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, g0.white);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
    }
    var w = Module.canvas.width, h = Module.canvas.height, c = [r / 255, g / 255, b / 255, a / 255];
    var corner = function (x, y) { return [x, y, 0, 0].concat(c); };
    var quad = [].concat(corner(0, 0), corner(w, 0), corner(w, h), corner(0, 0), corner(w, h), corner(0, h));
    gl.bindTexture(gl.TEXTURE_2D, g0.white);
    gl.uniform2f(g0.tex, 1, 1);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(quad), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, 6);
  },

  tb_gl_draw__deps: ['$TB', '$TB2D', '$TB_PICTURES'],
  tb_gl_draw: function (high, atlas, vertices, count) {
    var g = TB.gl;
    var page = TB.atlases[high][atlas];
    if (!g && page && TB.drawing === '2d') {
      // The decoded bitmap is the picture here; not in yet (only after the
      // longest wait for it): left out.
      var picture = TB_PICTURES.texture(page.path, high);
      if (!picture) return;
      TB2D.draw(TB2D.ctx, picture.bitmap, page.path, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 8), count);
      return;
    }
    if (!g || !page) return;
    var gl = g.gl;
    // Not in yet (only after the longest wait for it): left out.
    var texture = TB_PICTURES.texture(page.path, high);
    if (!texture) return;
    gl.bindTexture(gl.TEXTURE_2D, texture.texture);
    gl.uniform2f(g.tex, texture.w, texture.h);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 8), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
  },

  tb_page_over__deps: ['$TB'],
  tb_page_over: function (status) { TB.over = status; },

  // The page around the app (page.js) takes the app's language.
  tb_page_language: function (english) {
    if (window.tinybandPage) window.tinybandPage.language(english ? 'en' : 'tr');
  },

  tb_page_start__deps: ['$TB', '$TBSound'],
  tb_page_start: function (ring, ringFrames, slots, threads) {
    var canvas = Module.canvas;
    window.tinyband = TB;
    var resize = function () {
      var dpr = window.devicePixelRatio || 1;
      var cw = canvas.clientWidth, ch = canvas.clientHeight;
      // Past 2 pixels per space pixel the 2x pictures only get stretched, so
      // the canvas stops there and the page scales it up: the same picture
      // for far fewer pixels to fill.
      var fit = Math.min(cw / 800, ch / 480);
      var k = Math.min(dpr, Math.max(1, fit > 0 ? 2 / fit : dpr));
      var w = Math.max(1, Math.round(cw * k)), h = Math.max(1, Math.round(ch * k));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
      }
      _tb_web_resize(w, h, Math.max(1, Math.round(cw * dpr)), Math.max(1, Math.round(ch * dpr)));
    };
    resize();
    window.addEventListener('resize', resize);
    window.addEventListener('orientationchange', resize);

    // A build without threads mixes on this thread (WebAudio::pump) and posts
    // what it wrote to the worklet: at every animation frame, after every
    // press, and whenever the worklet says how far it played.
    TB.threads = !!threads;
    var pumpAudio = threads ? null : function () {
      var before = Atomics.load(HEAPU32, (slots >> 2) + 1);
      _tb_web_audio_pump();
      var after = Atomics.load(HEAPU32, (slots >> 2) + 1);
      var posted = TB.audio && TB.audio.posted;
      if (after !== before && posted) {
        var samples = TBSound.span(ring, ringFrames, before, after);
        // The mixer's read position goes too: it moves it itself past what
        // waited while the output was held up.
        posted.port.postMessage({ at: before, samples: samples, read: Atomics.load(HEAPU32, slots >> 2) },
                                [samples.buffer]);
      }
    };
    TBSound.pump = pumpAudio;
    var lead = function (frames) { Atomics.store(HEAPU32, (slots >> 2) + 5, frames); };
    // Whether anything can be heard: the sign shows where the context never
    // runs (no output device) or there is no way to sound at all.
    var heardOrSign = function () {
      var a = TB.audio;
      TBSound.sign(!a || !a.node || (!TB.hidden && a.context.state !== 'running'));
    };
    // The context is made at the first touch or key and resumed at every
    // event that gives the page leave to start sound (for a touch that is its
    // end, not its start) until it runs. Until then the mixer keeps time as
    // if it were heard and keeps only the latest 100 ms for it (HeldOutput):
    // the note of a touch whose end lets the sound start is heard from its
    // start, and nothing asked for long before comes late.
    var startAudioNow = function () {
      if (TB.audio) {
        var c = TB.audio.context;
        if (!TB.hidden && c.state !== 'running' && c.state !== 'closed') c.resume().catch(function () {});
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        TB.sound = 'none';
        TBSound.sign(true);
        return;
      }
      var context;
      try { context = new Context({ sampleRate: 48000, latencyHint: 'interactive' }); } catch (e) {
        TB.sound = 'none';
        TBSound.sign(true);
        return;
      }
      var a = TB.audio = { context: context, node: null, posted: null };
      TB.baseLatency = context.baseLatency || 0;
      TB.outputLatency = context.outputLatency || 0;
      var quanta = Math.ceil(TB.baseLatency * 48000 / 128) * 128;
      context.onstatechange = heardOrSign;
      // Not running a while after the tap that made it: no device to play on.
      setTimeout(heardOrSign, 1500);
      // Where there is no worklet: the page's thread fills a ScriptProcessor,
      // which pulls 1024 frames at once.
      var processor = function () {
        a.node = TBSound.processor(context, ring, ringFrames, slots);
        TB.sound = a.node ? 'processor' : 'none';
        lead(quanta + 2048);
        heardOrSign();
      };
      if (!context.audioWorklet || typeof AudioWorkletNode === 'undefined') {
        processor();
        return;
      }
      // The worklet plays from the ring the mixer's thread writes (WebAudio,
      // web_platform.hpp): slots 0 played, 1 written, 2 times found dry. The
      // thread waits on slot 0, so the worklet wakes it after every quantum.
      // The mixer may move slot 0 itself while the output is held up, so the
      // worklet moves it only from where it read.
      var code = threads ?
        'class Out extends AudioWorkletProcessor {' +
        ' constructor(options) { super(); const o = options.processorOptions;' +
        '  this.ring = new Float32Array(o.memory, o.ring, o.frames * 2);' +
        '  this.slots = new Uint32Array(o.memory, o.slots, 3); this.frames = o.frames;' +
        '  this.wake = new Int32Array(o.memory, o.slots, 1); }' +
        ' process(inputs, outputs) {' +
        '  const l = outputs[0][0], r = outputs[0][1] || l, n = l.length;' +
        '  const read = Atomics.load(this.slots, 0), have = (Atomics.load(this.slots, 1) - read) >>> 0;' +
        '  if (!this.began) { this.began = true; this.port.postMessage(read); }' +
        '  const m = Math.min(n, have);' +
        '  for (let i = 0; i < m; ++i) { const at = ((read + i) % this.frames) * 2; l[i] = this.ring[at]; r[i] = this.ring[at + 1]; }' +
        '  if (m < n) Atomics.add(this.slots, 2, 1);' +
        '  Atomics.compareExchange(this.slots, 0, read, (read + m) >>> 0);' +
        '  Atomics.notify(this.wake, 0);' +
        '  return true; } }' +
        'registerProcessor("tinyband-out", Out);' : TBSound.postedWorklet;
      var url = URL.createObjectURL(new Blob([code], { type: 'application/javascript' }));
      context.audioWorklet.addModule(url).then(function () {
        if (threads) {
          a.node = new AudioWorkletNode(context, 'tinyband-out', {
            numberOfInputs: 0, outputChannelCount: [2],
            processorOptions: { memory: HEAPF32.buffer, ring: ring, frames: ringFrames, slots: slots },
          });
          // The device takes its buffer (baseLatency) at once: keep that and a
          // quantum ahead at least.
          lead(quanta + 128);
          // Where in the mixer's time the output began (a figure for the test).
          a.node.port.onmessage = function (e) { TB.began = e.data; };
          TB.sound = 'worklet';
        } else {
          a.node = a.posted = new AudioWorkletNode(context, 'tinyband-posted-out', {
            numberOfInputs: 0, outputChannelCount: [2], processorOptions: { frames: ringFrames },
          });
          // Written ahead: the device's buffer and the worklet's two quanta
          // between its messages, and as much again for this thread's own work.
          lead(quanta + 256);
          // The played position only moves on: the mixer may have moved it
          // past a held-up output's frames since the worklet wrote.
          a.posted.port.onmessage = function (e) {
            if (TB.began === undefined) TB.began = e.data[0];
            var read = Atomics.load(HEAPU32, slots >> 2);
            if (((e.data[0] - read) | 0) > 0) Atomics.store(HEAPU32, slots >> 2, e.data[0]);
            Atomics.store(HEAPU32, (slots >> 2) + 2, e.data[1]);
            pumpAudio();
          };
          // What the mixer wrote before the worklet was there starts it off.
          var read = Atomics.load(HEAPU32, slots >> 2), written = Atomics.load(HEAPU32, (slots >> 2) + 1);
          if (written !== read) {
            var first = TBSound.span(ring, ringFrames, read, written);
            a.posted.port.postMessage({ at: read, samples: first }, [first.buffer]);
          }
          TB.sound = 'posted';
        }
        a.node.connect(context.destination);
        heardOrSign();
      }).catch(function (e) {
        console.error('tinyband: no audio worklet (' + e + '), playing through a ScriptProcessor');
        processor();
      });
    };
    // No failure to start sound reaches the input handler that asked for it:
    // the touch still goes on to the app.
    var startAudio = function () {
      try { startAudioNow(); } catch (e) {
        console.error('tinyband: no sound: ' + e);
        TBSound.sign(true);
      }
    };
    // Touch to sound in the audio device's own time: from the frame it had
    // played when the page handled the touch to the frame the touch's note
    // starts at (slots 3 and 4: where the latest sound started, how many have).
    var slot = function (i) { return Atomics.load(HEAPU32, (slots >> 2) + i); };
    TB.slots = slot;
    var watch = null;
    var touched = function () {
      if (watch !== null || !TB.audio || !TB.audio.node) return;
      var played = slot(0), starts = slot(4), since = performance.now();
      watch = setInterval(function () {
        if (slot(4) !== starts) TB.touchToSound.push(((slot(3) - played) | 0) / 48);
        if (slot(4) !== starts || performance.now() - since > 2000) {
          clearInterval(watch);
          watch = null;
        }
      }, 1);
    };

    var soon = new MessageChannel();
    var pressPending = false;
    // A press runs its frame at once, in a task queued behind the pointer
    // events of the same touch (the browser sends a chord's fingers one
    // after another, as input tasks that outrank an ordinary message), so a
    // chord lands in one frame. A user-blocking task could run between them.
    soon.port1.onmessage = function () {
      pressPending = false;
      _tb_web_press();
      if (pumpAudio) pumpAudio();
    };
    var press = function () {
      if (pressPending) return;
      pressPending = true;
      soon.port2.postMessage(0);
    };
    var point = function (op, e) {
      var rect = canvas.getBoundingClientRect();
      var x = (e.clientX - rect.left) * canvas.width / Math.max(1, rect.width);
      var y = (e.clientY - rect.top) * canvas.height / Math.max(1, rect.height);
      _tb_web_pointer(op, e.pointerType === 'mouse' ? 1 : 0, e.pointerId, x, y);
    };
    ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
      window.addEventListener(name, startAudio, true);
    });
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      startAudio();
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      TB.touchDelivery.push(performance.now() - e.timeStamp);
      touched();
      point(0, e);
      press();
    });
    canvas.addEventListener('pointermove', function (e) { e.preventDefault(); point(1, e); });
    // A release runs its frame here, inside its own handler, where the page
    // may still open a window for it (the grown-ups' gate); a press still
    // waiting for its frame takes the release into that frame.
    canvas.addEventListener('pointerup', function (e) {
      e.preventDefault();
      point(2, e);
      if (!pressPending) _tb_web_press();
    });
    canvas.addEventListener('pointercancel', function (e) { point(3, e); });
    ['touchstart', 'touchmove', 'gesturestart', 'contextmenu', 'dblclick', 'selectstart'].forEach(function (name) {
      canvas.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
    });
    var key = function (down, e) {
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      if (down && e.code === 'F11') {
        e.preventDefault();
        if (document.fullscreenElement) document.exitFullscreen();
        else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
        return;
      }
      var text = function (s) {
        var size = lengthBytesUTF8(s) + 1, p = _malloc(size);
        stringToUTF8(s, p, size);
        return p;
      };
      var c = text(e.code || ''), k = text(e.key || '');
      var used = _tb_web_key(c, k, down ? 1 : 0);
      _free(c);
      _free(k);
      if (used) {
        e.preventDefault();
        if (down) { startAudio(); press(); }
      }
    };
    window.addEventListener('keydown', function (e) { if (!e.repeat) key(true, e); else e.preventDefault(); });
    window.addEventListener('keyup', function (e) { key(false, e); });
    var visibility = function () {
      var hidden = document.visibilityState === 'hidden';
      if (hidden === TB.hidden) return;
      TB.hidden = hidden;
      _tb_web_hidden(hidden ? 1 : 0);
      Atomics.store(HEAPU32, (slots >> 2) + 6, hidden ? 1 : 0);  // the mixer stands still
      if (TB.audio) {
        if (hidden) TB.audio.context.suspend();
        else TB.audio.context.resume();
      }
    };
    document.addEventListener('visibilitychange', visibility);

    var frame = function () {
      var t = performance.now();
      var going = _tb_web_frame();
      if (pumpAudio) pumpAudio();
      TB.frameMs.push(performance.now() - t);
      if (TB.frameMs.length > 600) TB.frameMs.shift();
      if (going) window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
  },
});
