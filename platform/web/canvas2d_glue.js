// Drawing with the canvas's 2D context, where the browser refuses WebGL: the
// same frame (runs of triangles, two to a picture, corners x y u v r g b a)
// drawn picture by picture, each through the affine map its corners give.
mergeInto(LibraryManager.library, {
  $TB2D: {
    ctx: null,
    clipped: false,
    tints: new Map(),  // tinted copies of picture cells, drawn longest ago going first
    tintsMax: 256,

    // The context, made once the page found no WebGL (a canvas keeps the kind
    // of context it first gave). Null where even this is refused.
    context: function (canvas) {
      if (!TB2D.ctx) {
        TB2D.ctx = canvas.getContext('2d', { alpha: false });
        if (TB2D.ctx) TB2D.ctx.imageSmoothingEnabled = true;
      }
      return TB2D.ctx;
    },

    begin: function (ctx, width, height, background, x, y, w, h) {
      if (TB2D.clipped) { ctx.restore(); TB2D.clipped = false; }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'source-over';
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, width, height);
      ctx.fillStyle = '#' + ('00000' + (background & 0xffffff).toString(16)).slice(-6);
      ctx.fillRect(x, y, w, h);
      // Nothing drawn outside the space until the ad placeholder's turn.
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      TB2D.clipped = true;
    },

    // The ad placeholder's layer: over the whole canvas, darkened first when asked.
    over: function (ctx, dim, r, g, b, a) {
      if (TB2D.clipped) { ctx.restore(); TB2D.clipped = false; }
      if (!dim) return;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
      ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    },

    // A cell of the page multiplied by a colour, as the GL shader does it.
    tinted: function (image, name, sx, sy, sw, sh, r, g, b) {
      var key = name + ' ' + sx + ' ' + sy + ' ' + sw + ' ' + sh + ' ' + r + ' ' + g + ' ' + b;
      var hit = TB2D.tints.get(key);
      if (hit) {
        TB2D.tints.delete(key);
        TB2D.tints.set(key, hit);
        return hit;
      }
      var c = document.createElement('canvas');
      c.width = Math.max(1, sw);
      c.height = Math.max(1, sh);
      var t = c.getContext('2d');
      t.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      t.fillRect(0, 0, sw, sh);
      t.globalCompositeOperation = 'destination-in';  // the cell's own alpha again
      t.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
      TB2D.tints.set(key, c);
      if (TB2D.tints.size > TB2D.tintsMax) TB2D.tints.delete(TB2D.tints.keys().next().value);
      return c;
    },

    // The page `image` (called `name`); `v` holds `count` corners, six a picture (0 1 2, 0 2 3 of its four).
    draw: function (ctx, image, name, v, count) {
      for (var q = 0; q + 6 <= count; q += 6) {
        var o = q * 8;
        var x0 = v[o], y0 = v[o + 1], u0 = v[o + 2], v0 = v[o + 3];
        var x1 = v[o + 8], y1 = v[o + 9], u1 = v[o + 10], v1 = v[o + 11];
        var x2 = v[o + 16], y2 = v[o + 17], u2 = v[o + 18], v2 = v[o + 19];
        var u3 = v[o + 42], v3 = v[o + 43];
        var du1 = u1 - u0, dv1 = v1 - v0, du2 = u2 - u0, dv2 = v2 - v0;
        var det = du1 * dv2 - du2 * dv1;
        if (Math.abs(det) < 1e-9) continue;
        var dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
        var a = (dx1 * dv2 - dx2 * dv1) / det, c = (dx2 * du1 - dx1 * du2) / det;
        var b = (dy1 * dv2 - dy2 * dv1) / det, d = (dy2 * du1 - dy1 * du2) / det;
        var e = x0 - a * u0 - c * v0, f = y0 - b * u0 - d * v0;
        var sx = Math.min(u0, u1, u2, u3), sy = Math.min(v0, v1, v2, v3);
        var sw = Math.max(u0, u1, u2, u3) - sx, sh = Math.max(v0, v1, v2, v3) - sy;
        if (sw <= 0 || sh <= 0) continue;
        var r = Math.round(v[o + 4] * 255), g = Math.round(v[o + 5] * 255), bl = Math.round(v[o + 6] * 255);
        var alpha = v[o + 7];
        if (alpha <= 0) continue;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = Math.min(1, alpha);
        if (r === 255 && g === 255 && bl === 255) {
          ctx.drawImage(image, sx, sy, sw, sh, sx, sy, sw, sh);
        } else {
          var isx = Math.floor(sx), isy = Math.floor(sy);
          var isw = Math.ceil(sx + sw) - isx, ish = Math.ceil(sy + sh) - isy;
          ctx.drawImage(TB2D.tinted(image, name, isx, isy, isw, ish, r, g, bl), 0, 0, isw, ish, isx, isy, isw, ish);
        }
      }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
    },
  },
});
