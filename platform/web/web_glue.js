// The page's side of the web platform: WebGL drawing, Web Audio output,
// local storage and the page's events, handed to the C++ side (web_main.cpp).
mergeInto(LibraryManager.library, {
  $TB: {
    gl: null,
    atlases: [[], []],
    audio: null,
    hidden: false,
    over: undefined,
    frameMs: [],
    touchToSound: [],
    pendingTouch: null,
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
    TB.atlases[high][index] = { path: UTF8ToString(path), texture: null, w: 1, h: 1 };
  },

  tb_gl_begin__deps: ['$TB'],
  tb_gl_begin: function (width, height, background, left, top, w, h) {
    var g = TB.gl;
    if (!g) {
      var gl = Module.canvas.getContext('webgl', { alpha: false, antialias: false, premultipliedAlpha: false });
      if (!gl) return;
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

  tb_gl_draw__deps: ['$TB'],
  tb_gl_draw: function (high, atlas, vertices, count) {
    var g = TB.gl;
    var page = TB.atlases[high][atlas];
    if (!g || !page) return;
    var gl = g.gl;
    if (!page.texture) {
      var image = Module.tbImages && Module.tbImages[page.path];
      if (!image) return;  // not fetched: left out, as a picture the build did not render
      page.texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, page.texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, image);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      page.w = image.width;
      page.h = image.height;
    }
    gl.bindTexture(gl.TEXTURE_2D, page.texture);
    gl.uniform2f(g.tex, page.w, page.h);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 8), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
  },

  // Sound: the mixer's samples go to an AudioWorklet that plays each chunk at
  // the audio frame it was written for; a chunk that comes too late is skipped.
  tb_audio_wanted__deps: ['$TB'],
  tb_audio_wanted: function () {
    var a = TB.audio;
    if (!a || !a.node || TB.hidden || a.context.state !== 'running') return 0;
    var now = Math.round(a.context.currentTime * a.context.sampleRate);
    if (a.written < now + 128) {
      // The device ran dry (the page's thread was busy): keep more ahead, so a
      // slow device trades a little latency for no more gaps.
      if (a.written > 0) {
        ++a.underruns;
        a.lead = Math.min(a.lead + 128, 2048);
      }
      a.written = now + 128;
      a.steady = performance.now();
    } else if (a.lead > a.least && performance.now() - a.steady > 2000) {
      // Two seconds without a gap (a start's hiccups are over): a step back.
      a.lead -= 128;
      a.steady = performance.now();
    }
    return Math.max(0, now + a.lead - a.written);
  },
  tb_audio_push__deps: ['$TB'],
  tb_audio_push: function (samples, frames, started) {
    var a = TB.audio;
    var data = HEAPF32.slice(samples >> 2, (samples >> 2) + frames * 2);
    if (started && TB.pendingTouch !== null) {
      // From the page's handling of the touch to the audio device playing the
      // chunk the note starts in (the app's share), and the browser's own
      // delivery of the touch before that.
      var queued = (a.written - a.context.currentTime * a.context.sampleRate) / a.context.sampleRate * 1000;
      TB.touchToSound.push({ app: performance.now() - TB.pendingTouch.handled + queued,
                             input: TB.pendingTouch.handled - TB.pendingTouch.event });
      TB.pendingTouch = null;
    }
    a.node.port.postMessage({ at: a.written, data: data }, [data.buffer]);
    a.written += frames;
  },

  tb_page_over__deps: ['$TB'],
  tb_page_over: function (status) { TB.over = status; },

  tb_page_start__deps: ['$TB'],
  tb_page_start: function (lead) {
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

    // The context is made (or resumed) inside the first touch or key, as
    // browsers require; the mixer waits with that first sound until it runs.
    var startAudio = function () {
      if (TB.audio) {
        if (!TB.hidden && TB.audio.context.state === 'suspended') TB.audio.context.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      var context;
      try { context = new Context({ sampleRate: 48000, latencyHint: 'interactive' }); } catch (e) { return; }
      var a = TB.audio = { context: context, node: null, written: 0, lead: lead, least: lead, underruns: 0, steady: 0 };
      var code =
        'class Out extends AudioWorkletProcessor {' +
        ' constructor() { super(); this.q = []; this.port.onmessage = (e) => this.q.push(e.data); }' +
        ' process(inputs, outputs) {' +
        '  const l = outputs[0][0], r = outputs[0][1] || l, n = l.length, start = currentFrame;' +
        '  while (this.q.length && this.q[0].at + this.q[0].data.length / 2 <= start) this.q.shift();' +
        '  for (const c of this.q) {' +
        '   if (c.at >= start + n) break;' +
        '   const to = Math.min(start + n, c.at + c.data.length / 2);' +
        '   for (let f = Math.max(start, c.at); f < to; ++f) { const i = (f - c.at) * 2; l[f - start] = c.data[i]; r[f - start] = c.data[i + 1]; }' +
        '  }' +
        '  return true; } }' +
        'registerProcessor("tinyband-out", Out);';
      var url = URL.createObjectURL(new Blob([code], { type: 'application/javascript' }));
      context.audioWorklet.addModule(url).then(function () {
        a.node = new AudioWorkletNode(context, 'tinyband-out', { numberOfInputs: 0, outputChannelCount: [2] });
        a.node.connect(context.destination);
        TB.baseLatency = context.baseLatency || 0;
        TB.outputLatency = context.outputLatency || 0;
        _tb_web_mix();
      });
    };

    var soon = new MessageChannel();
    var tickPending = false;
    // Every pointer event of one touch arrives before this runs, so a chord
    // lands in one frame; the press still runs its frame at once.
    soon.port1.onmessage = function () { tickPending = false; _tb_web_press(); };
    var press = function () {
      if (!tickPending) { tickPending = true; soon.port2.postMessage(0); }
    };
    var point = function (op, e) {
      var rect = canvas.getBoundingClientRect();
      var x = (e.clientX - rect.left) * canvas.width / Math.max(1, rect.width);
      var y = (e.clientY - rect.top) * canvas.height / Math.max(1, rect.height);
      _tb_web_pointer(op, e.pointerType === 'mouse' ? 1 : 0, e.pointerId, x, y);
    };
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      startAudio();
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      if (TB.pendingTouch === null) TB.pendingTouch = { event: e.timeStamp, handled: performance.now() };
      point(0, e);
      press();
    });
    canvas.addEventListener('pointermove', function (e) { e.preventDefault(); point(1, e); });
    canvas.addEventListener('pointerup', function (e) { e.preventDefault(); point(2, e); });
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
      if (TB.audio) {
        if (hidden) TB.audio.context.suspend();
        else TB.audio.context.resume();
      }
    };
    document.addEventListener('visibilitychange', visibility);

    var frame = function () {
      var t = performance.now();
      var going = _tb_web_frame();
      TB.frameMs.push(performance.now() - t);
      if (TB.frameMs.length > 600) TB.frameMs.shift();
      if (going) window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
    // Top the sound up between animation frames too, so little needs queueing.
    setInterval(function () { if (TB.over === undefined) _tb_web_mix(); }, 4);
  },
});
