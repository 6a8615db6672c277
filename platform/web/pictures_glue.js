// The page's pictures and sounds as they come in (loader.js fetches them):
// atlas pages decoded only while a screen that draws them is near and kept as
// GPU textures alone; the screen held back while its pages are not ready; the
// sounds the app started, heard or skipped because their clip was not in yet.
mergeInto(LibraryManager.library, {
  $TB_PICTURES__deps: ['$TB'],
  $TB_PICTURES: {
    // The groups of atlas pages each screen draws, and the screens one tap
    // (or a timer) away. A room not listed is a menu screen: its pages are
    // decoded as it draws them, and kept while the child stays in the menus.
    screens: {
      dil_secim: { groups: ['first'], next: ['giris1'] },
      giris1: { groups: ['startup'], next: ['arkaplan'] },
      arkaplan: { groups: ['play', 'keyboard', 'rhythm', 'animals', 'ads'], next: ['room1'] },
      room1: { groups: [], next: [] },
      menu_oda: { groups: [], next: ['arkaplan'], menu: true },
    },
    always: ['first', 'common', 'platform'],
    // Decoded pictures held at most (textures, 4 bytes a pixel): past it the
    // pages drawn longest ago go first, and none is decoded ahead.
    budget: 256 * 1024 * 1024,  // the menu button, shared pieces, the ad placeholder
    pages: {},  // name -> { texture, w, h, bytes, decoding, bitmap }
    room: '',
    firstDrawAt: 0,
    scale: 0,   // the density last drawn with
    decodedBytes: 0,
    peak: {},   // room -> most decoded bytes while in it
    waits: 0,   // frames held back for their pictures
    holding: false,  // the canvas still shows an earlier frame
    drawnMissing: 0,  // batches drawn without their page (only after the longest wait)
    page: function (name) {
      return this.pages[name] || (this.pages[name] = { texture: null, w: 1, h: 1, bytes: 0, decoding: false, bitmap: null, lastDrawn: 0 });
    },
    screen: function (room) {
      return this.screens[room] || { groups: [], next: ['menu_oda'], menu: true };
    },
    // The groups kept decoded on `room`: its own, those of the screens it leads to, the shared ones.
    near: function (room) {
      var s = this.screen(room), out = {}, self = this;
      this.always.concat(s.groups).forEach(function (g) { out[g] = true; });
      s.next.forEach(function (r) { self.screen(r).groups.forEach(function (g) { out[g] = true; }); });
      if (s.menu) out.menus = true;
      return out;
    },
    note: function () {
      var r = this.room || '(start)';
      this.peak[r] = Math.max(this.peak[r] || 0, this.decodedBytes);
    },
    upload: function (p, bitmap) {
      var gl = TB.gl && TB.gl.gl;
      if (!gl) {
        // Uploaded at the first frame; drawn from as it is with the 2D context.
        p.bitmap = bitmap;
        if (TB.drawing === '2d') {
          this.trim();
          this.note();
        }
        return;
      }
      if (p.texture) return;
      p.texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, p.texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      p.w = bitmap.width;
      p.h = bitmap.height;
      // The texture is the one copy: the decoded bitmap goes at once.
      bitmap.close();
      p.bitmap = null;
      this.trim();
      this.note();
    },
    // Back within the budget: pages not drawn in the last second go, those drawn longest ago first.
    trim: function () {
      var now = performance.now();
      while (this.decodedBytes > this.budget) {
        var oldest = null, self = this;
        Object.keys(this.pages).forEach(function (n) {
          var p = self.pages[n];
          if ((p.texture || p.bitmap) && p.lastDrawn < now - 1000 && (!oldest || p.lastDrawn < self.pages[oldest].lastDrawn))
            oldest = n;
        });
        if (!oldest) return;
        this.drop(oldest);
      }
    },
    // Starts decoding the page when its bytes are in (and asks for them when
    // not). Two at a time, the drawn ones first: a decoded bitmap is the
    // page's whole size until its texture is made, so decoding them all at
    // once would hold them all.
    decoding: 0,
    queued: [],
    decode: function (name, priority) {
      var p = this.page(name), self = this;
      if (p.decoding && priority === 0) {
        this.queued.forEach(function (q) { if (q.name === name) q.priority = 0; });
      }
      if (p.texture || p.bitmap || p.decoding) return;
      if (priority > 0 && this.decodedBytes >= this.budget) return;  // ahead only within the budget
      var blob = Module.tbPictureBytes && Module.tbPictureBytes(name);
      if (!blob) {
        if (Module.tbWantPicture) Module.tbWantPicture(name, priority);
        return;
      }
      p.decoding = true;
      if (this.decoding >= 2) {
        this.queued.push({ name: name, priority: priority, blob: blob });
        return;
      }
      this.start(name, blob);
    },
    start: function (name, blob) {
      var p = this.page(name), self = this;
      ++this.decoding;
      var next = function () {
        --self.decoding;
        p.decoding = false;
        self.queued.sort(function (a, b) { return a.priority - b.priority; });
        var q = self.queued.shift();
        if (q) self.start(q.name, q.blob);
      };
      createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }).then(function (bitmap) {
        p.bytes = bitmap.width * bitmap.height * 4;
        self.decodedBytes += p.bytes;
        p.bitmap = bitmap;  // ready to draw: uploaded at its first draw, or in a frame of its own
        self.later.push({ page: p, done: next });
        self.uploadSoon();
      }, next);
    },
    // Pages decoded ahead go to the GPU one an animation frame, so the page's
    // thread never spends a frame uploading a whole screen's pictures.
    later: [],
    uploadSoon: function () {
      var self = this;
      if (this.uploadAsked) return;
      this.uploadAsked = true;
      window.requestAnimationFrame(function () {
        self.uploadAsked = false;
        var job = self.later.shift();
        if (!job) return;
        if (job.page.bitmap) self.upload(job.page, job.page.bitmap);
        job.done();
        if (self.later.length) self.uploadSoon();
      });
    },
    // The page's texture (with the 2D context, its bitmap) for this frame, or
    // null (counted: drawn without it).
    texture: function (name, high) {
      var p = this.page(name), scale = high ? 2 : 1, self = this;
      if (this.scale && scale !== this.scale) {
        // Across the density line (a rotation): the other density's pages go.
        Object.keys(this.pages).forEach(function (n) {
          if (!new RegExp('_' + scale + 'x_').test(n)) self.drop(n);
        });
      }
      this.scale = scale;
      p.lastDrawn = performance.now();
      if (!this.firstDrawAt) this.firstDrawAt = performance.now();  // the first screen shows
      if (!p.texture && p.bitmap) this.upload(p, p.bitmap);
      if (!p.texture && !(TB.drawing === '2d' && p.bitmap)) {
        ++this.drawnMissing;
        this.decode(name, 0);
        return null;
      }
      return p;
    },
    drop: function (name) {
      var p = this.pages[name];
      if (!p || (!p.texture && !p.bitmap)) return;
      if (p.texture) TB.gl.gl.deleteTexture(p.texture);
      if (p.bitmap) p.bitmap.close();
      p.texture = null;
      p.bitmap = null;
      this.decodedBytes -= p.bytes;
      p.bytes = 0;
    },
    // Whether every page decoded ahead for this screen is in (for the browser test).
    settled: function () {
      var near = this.near(this.room), scale = this.scale, self = this;
      return Object.keys(near).every(function (g) {
        return g === 'menus' || Module.tbPages(g, scale).every(function (n) {
          var p = self.pages[n];
          return p && (p.texture || p.bitmap);
        });
      });
    },
    // A new screen: pages of groups no longer near go, those that now are come.
    enter: function (room) {
      this.room = room;
      var near = this.near(room), scale = this.scale || (Module.tbDensity ? Module.tbDensity() : 2), self = this;
      var gone = function (name) { return !near[Module.tbPageGroup(name)] || !new RegExp('_' + scale + 'x_').test(name); };
      Object.keys(this.pages).forEach(function (name) { if (gone(name)) self.drop(name); });
      this.queued = this.queued.filter(function (q) {
        if (gone(q.name)) self.page(q.name).decoding = false;
        return !gone(q.name);
      });
      Object.keys(near).forEach(function (g) {
        if (g === 'menus') return;  // decoded as the menu screens draw them
        Module.tbPages(g, scale).forEach(function (name) { self.decode(name, 1); });
      });
      this.note();
    },
  },

  tb_page_room__deps: ['$TB', '$TB_PICTURES'],
  tb_page_room: function (name) {
    TB.pictures = TB_PICTURES;
    // A page whose bytes come in while its screen is near is decoded ahead.
    Module.tbPictureIn = function (page) {
      var t = TB_PICTURES, scale = t.scale || (Module.tbDensity ? Module.tbDensity() : 2);
      var group = Module.tbPageGroup(page);
      if (group !== 'menus' && t.near(t.room)[group] && new RegExp('_' + scale + 'x_').test(page)) t.decode(page, 1);
    };
    TB_PICTURES.enter(UTF8ToString(name));
  },

  // Whether a page can be drawn this frame; one that cannot is asked for.
  tb_gl_ready__deps: ['$TB', '$TB_PICTURES'],
  tb_gl_ready: function (high, atlas) {
    var page = TB.atlases[high][atlas];
    if (!page) return 1;
    var p = TB_PICTURES.page(page.path);
    if (p.texture || p.bitmap || (Module.tbPictureFailed && Module.tbPictureFailed(page.path))) return 1;
    TB_PICTURES.decode(page.path, 0);
    return 0;
  },

  // The frame is held back (frames > 0), `ready` of its `pages` decoded, or
  // drawn (0): the bar shows over the last frame once the wait is longer than
  // a few frames, and moves only forward while it lasts.
  tb_gl_waiting__deps: ['$TB_PICTURES'],
  tb_gl_waiting: function (frames, ready, pages) {
    var box = document.getElementById('wait'), bar = document.getElementById('wait-bar');
    if (frames > 0) ++TB_PICTURES.waits;
    TB_PICTURES.holding = frames > 0;
    TB_PICTURES.waitShown = frames > 0 ? Math.max(TB_PICTURES.waitShown || 0, ready / Math.max(1, pages)) : 0;
    if (!box || !bar) return;
    box.style.display = frames > 6 ? 'block' : 'none';
    bar.style.width = (100 * TB_PICTURES.waitShown) + '%';
  },

  tb_sound_wanted: function (clip, offset, size, now) {
    if (Module.tbSoundWanted) Module.tbSoundWanted(clip, offset, size, now);
  },

  // Every sound the app started: heard, or skipped with its clip not in yet.
  tb_sound_started__deps: ['$TB'],
  tb_sound_started: function (name, heard) {
    var s = TB.sounds || (TB.sounds = { heard: 0, skipped: [] });
    if (heard) ++s.heard;
    else {
      var n = UTF8ToString(name);
      s.skipped.push(n);
      console.log('tinyband: ' + n + ' skipped, not in yet');
    }
  },
});
