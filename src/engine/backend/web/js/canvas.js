// The browser half of the web backend's drawing: executes the operation buffers of
// WebCanvas.cpp (layout in WebOps.h) on the page's <canvas id="screen"> through Canvas 2D.
// Pictures are the game's SVG files (read from the packaged asset folder), rasterised once
// per drawn size into offscreen canvases; shapes are made the same way, so a steady frame
// only copies finished pictures. The canvas keeps the 480 x 800 view's shape, as large as
// the window allows, at the device pixel ratio.
var LemonadeWeb = LemonadeWeb || {};

LemonadeWeb.canvas = (function () {
  'use strict';
  var VIEW_W = 480, VIEW_H = 800;
  var MAX_SIDE = 4096;
  // Offscreen pictures kept, in pixels (a phone at ratio 3 shows about 3.5 million).
  var CACHE_BUDGET = 40 * 1024 * 1024;
  var FONT_FAMILIES = [
    '16px LemonadeBody, sans-serif',
    'bold 16px LemonadeBold, LemonadeBody, sans-serif',
    'bold 16px LemonadeDisplay, LemonadeBold, sans-serif'
  ];

  var screen = null, ctx = null, scale = 1, ratio = 1, dirtySize = true;
  var strings = [];
  var pictures = new Map();   // name -> {state, image, w, h}
  var surfaces = new Map();   // key -> {canvas, cost, frame}
  var cost = 0, frame = 0;
  var measureCtx = null;
  var boxes = new Map();
  var warned = new Set();
  var stats = {frames: 0, rasterised: 0, drawn: 0};

  function warnOnce(key, text) {
    if (warned.has(key)) return;
    warned.add(key);
    console.warn(text);
  }

  function fontCss(kind, px) {
    return FONT_FAMILIES[kind] ? FONT_FAMILIES[kind].replace('16px', px + 'px') : px + 'px sans-serif';
  }

  // ---------------------------------------------------------------------------------
  // Size

  function attach(element) {
    screen = element;
    ctx = screen.getContext('2d', {alpha: false});
    var mark = function () { dirtySize = true; };
    window.addEventListener('resize', mark);
    window.addEventListener('orientationchange', mark);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', mark);
    resize();
  }

  // The largest 480 x 800 box that fits the window; the page's background shows around it.
  function resize() {
    dirtySize = false;
    if (!screen) return;
    var vw = document.documentElement.clientWidth || window.innerWidth;
    var vh = window.innerHeight || document.documentElement.clientHeight;
    var k = Math.min(vw / VIEW_W, vh / VIEW_H);
    var cssW = Math.floor(VIEW_W * k), cssH = Math.floor(VIEW_H * k);
    var dpr = window.devicePixelRatio || 1;
    ratio = dpr;
    var bw = Math.max(1, Math.round(cssW * dpr)), bh = Math.max(1, Math.round(cssH * dpr));
    screen.style.width = cssW + 'px';
    screen.style.height = cssH + 'px';
    if (screen.width !== bw || screen.height !== bh) {
      // A new size clears the canvas's state, the font with it.
      screen.width = bw;
      screen.height = bh;
      ctx.lemonadeFont = null;
    }
    scale = Math.min(bw / VIEW_W, bh / VIEW_H);
  }

  // Zooming the page or moving it to another screen changes the ratio without a resize.
  function currentScale() {
    if (dirtySize || (window.devicePixelRatio || 1) !== ratio) resize();
    return scale;
  }

  // A view position (480 x 800) of a point in the page, or null outside the canvas.
  function toView(clientX, clientY) {
    if (!screen) return null;
    var r = screen.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return null;
    return [(clientX - r.left) / r.width * VIEW_W, (clientY - r.top) / r.height * VIEW_H];
  }

  // The page rectangle (CSS pixels) of a view rectangle.
  function toPage(x, y, w, h) {
    var r = screen.getBoundingClientRect();
    var kx = r.width / VIEW_W, ky = r.height / VIEW_H;
    return {x: r.left + x * kx, y: r.top + y * ky, width: w * kx, height: h * ky};
  }

  // ---------------------------------------------------------------------------------
  // Pictures

  // The SVG set to stretch to whatever box it is drawn in, as the desktop rasteriser does:
  // its own size becomes the viewBox's, with preserveAspectRatio none.
  function stretchable(svg) {
    var start = svg.indexOf('<svg');
    if (start < 0) return null;
    var end = svg.indexOf('>', start);
    if (end < 0) return null;
    var tag = svg.slice(start, end + 1);
    var attr = function (name) {
      var m = new RegExp('\\s' + name + '\\s*=\\s*("([^"]*)"|\'([^\']*)\')').exec(tag);
      return m ? (m[2] !== undefined ? m[2] : m[3]) : null;
    };
    var w = 0, h = 0, box = attr('viewBox');
    if (box) {
      var v = box.trim().split(/[\s,]+/).map(Number);
      if (v.length === 4) { w = v[2]; h = v[3]; }
    }
    if (!(w > 0 && h > 0)) {
      w = parseFloat(attr('width'));
      h = parseFloat(attr('height'));
      if (!(w > 0 && h > 0)) return null;
      box = '0 0 ' + w + ' ' + h;
    }
    var root = tag.replace(/\s(width|height|preserveAspectRatio|viewBox)\s*=\s*("[^"]*"|'[^']*')/g, '');
    var close = root.endsWith('/>') ? '/>' : '>';
    root = root.slice(0, root.length - close.length) +
        ' viewBox="' + box + '" width="' + w + '" height="' + h + '" preserveAspectRatio="none"' + close;
    return {svg: svg.slice(0, start) + root + svg.slice(end + 1), w: w, h: h};
  }

  function picture(name) {
    var p = pictures.get(name);
    if (p) return p;
    p = {state: 'loading', image: null, w: 0, h: 0};
    pictures.set(name, p);
    var text = null;
    try {
      text = FS.readFile(LemonadeWeb.assetRoot + '/sprites/' + name + '.svg', {encoding: 'utf8'});
    } catch (e) {
      p.state = 'missing';
      warnOnce('picture:' + name, 'Missing picture "' + name + '"');
      return p;
    }
    var doc = stretchable(text);
    if (!doc) {
      p.state = 'missing';
      warnOnce('picture:' + name, 'Cannot read the size of picture "' + name + '"');
      return p;
    }
    p.w = doc.w;
    p.h = doc.h;
    var image = new Image();
    image.onload = function () { p.state = 'ready'; p.image = image; };
    image.onerror = function () {
      p.state = 'missing';
      warnOnce('picture:' + name, 'Cannot draw picture "' + name + '"');
    };
    // A data address is made far quicker than a blob's.
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(doc.svg);
    return p;
  }

  // Loads every picture of the asset tree a few at a time while the page is idle, so that
  // later scenes find them decoded.
  function preload() {
    var names = [];
    var walk = function (dir, prefix) {
      var entries;
      try { entries = FS.readdir(dir); } catch (e) { return; }
      entries.forEach(function (n) {
        if (n === '.' || n === '..') return;
        var path = dir + '/' + n;
        if (FS.isDir(FS.stat(path).mode)) walk(path, prefix + n + '/');
        else if (n.endsWith('.svg')) names.push(prefix + n.slice(0, -4));
      });
    };
    walk(LemonadeWeb.assetRoot + '/sprites', '');
    var idle = window.requestIdleCallback || function (f) { return setTimeout(f, 16); };
    var step = function () {
      for (var i = 0; i < 8 && names.length; ++i) picture(names.shift());
      if (names.length) idle(step);
    };
    idle(step);
  }

  function pending() {
    var n = 0;
    pictures.forEach(function (p) { if (p.state === 'loading') ++n; });
    return n;
  }

  function surface(key, w, h, paint) {
    var s = surfaces.get(key);
    if (s) {
      s.frame = frame;
      return s.canvas;
    }
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    var g = c.getContext('2d');
    paint(g, w, h);
    ++stats.rasterised;
    s = {canvas: c, cost: w * h, frame: frame};
    surfaces.set(key, s);
    cost += s.cost;
    if (cost > CACHE_BUDGET) evict();
    return c;
  }

  // Forgets the least recently drawn pictures, never those of this frame.
  function evict() {
    var entries = Array.from(surfaces.entries()).sort(function (a, b) { return a[1].frame - b[1].frame; });
    for (var i = 0; i < entries.length && cost > CACHE_BUDGET * 0.75; ++i) {
      if (entries[i][1].frame === frame) break;
      cost -= entries[i][1].cost;
      surfaces.delete(entries[i][0]);
    }
  }

  function clampSide(v) { return Math.min(MAX_SIDE, Math.max(1, Math.round(v))); }

  function byte(v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); }

  function rgba(r, g, b, a) { return 'rgba(' + byte(r) + ',' + byte(g) + ',' + byte(b) + ',' + Math.min(1, Math.max(0, a)) + ')'; }

  function pictureSurface(name, p, w, h, r, g, b) {
    var tinted = byte(r) !== 255 || byte(g) !== 255 || byte(b) !== 255;
    var key = 'p' + name + '|' + w + 'x' + h + (tinted ? '|' + byte(r) + ',' + byte(g) + ',' + byte(b) : '');
    return surface(key, w, h, function (c) {
      c.drawImage(p.image, 0, 0, w, h);
      if (tinted) {
        // Colour times picture, keeping the picture's own alpha.
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = rgba(r, g, b, 1);
        c.fillRect(0, 0, w, h);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(p.image, 0, 0, w, h);
      }
    });
  }

  function roundRect(c, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    c.beginPath();
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  }

  // A shape at w x h output pixels as the desktop draws it: the body on the outline's centre
  // line, a darker band along the bottom, then the outline; colours at their share of the
  // strongest alpha, which the copy applies.
  function shapeSurface(o, w, h, s) {
    var quarter = function (v) { return Math.round(v * 4) / 4; };
    var circle = o.shape === 2;
    var radius = circle ? 0 : quarter(o.radius * s);
    var line = Math.min(quarter(o.outline * s), Math.min(w, h) / 2);
    var band = Math.max(0, quarter(o.band * s));
    var hasLine = line >= 0.25, hasBand = band >= 0.5;
    var fillA = Math.min(1, Math.max(0, o.fa)), lineA = hasLine ? Math.min(1, Math.max(0, o.oa)) : 0;
    var alpha = Math.max(fillA, lineA);
    if (alpha <= 0) return null;
    var key = 's' + o.shape + '|' + w + 'x' + h + '|' + radius + '|' + line + '|' + band + '|' +
        [o.fr, o.fg, o.fb, fillA / alpha, o.or, o.og, o.ob, lineA / alpha].map(byte).join(',');
    var c = surface(key, w, h, function (g) {
      var inset = hasLine ? line / 2 : 0;
      var iw = w - 2 * inset, ih = h - 2 * inset;
      var body = function () {
        if (circle) {
          g.beginPath();
          g.ellipse(w / 2, h / 2, Math.max(0, iw / 2), Math.max(0, ih / 2), 0, 0, Math.PI * 2);
        } else {
          roundRect(g, inset, inset, iw, ih, Math.max(0, radius - inset));
        }
      };
      body();
      g.fillStyle = rgba(o.fr, o.fg, o.fb, fillA / alpha);
      g.fill();
      if (hasBand) {
        var cut = h - (hasLine ? line : 0) - band;
        g.save();
        body();
        g.clip();
        g.fillStyle = rgba(o.fr * 0.75, o.fg * 0.75, o.fb * 0.75, fillA / alpha);
        g.fillRect(0, cut, w, h - cut);
        g.restore();
      }
      if (hasLine) {
        body();
        g.lineWidth = line;
        g.lineJoin = 'round';
        g.strokeStyle = rgba(o.or, o.og, o.ob, lineA / alpha);
        g.stroke();
      }
    });
    return c ? {canvas: c, alpha: alpha} : null;
  }

  // Copies a finished picture to the view rectangle, on whole output pixels, cut by its
  // fill, mirrored and turned around its pivot.
  function blit(src, x, y, w, h, rot, pivotX, pivotY, flip, alpha, fill, amount, origin) {
    if (alpha <= 0) return;
    var s = scale;
    var dx = Math.round(x * s), dy = Math.round(y * s), dw = src.width, dh = src.height;
    var px = (x + pivotX) * s - dx, py = (y + pivotY) * s - dy;
    var sx = 0, sy = 0, sw = dw, sh = dh;
    amount = Math.min(1, Math.max(0, amount));
    var radial = false;
    if (fill === 1 && amount < 1) {
      var keep = Math.round(sw * amount);
      if (keep <= 0) return;
      var keepRight = origin === 1;
      var nx = keepRight ? dx + dw - keep : dx;
      // A mirrored picture shows its source's right half on the left.
      if (keepRight !== flip) sx += sw - keep;
      sw = keep;
      px -= nx - dx;
      dx = nx;
      dw = keep;
    } else if (fill === 2 && amount < 1) {
      var keepV = Math.round(sh * amount);
      if (keepV <= 0) return;
      var keepTop = origin === 1;
      var ny = keepTop ? dy : dy + dh - keepV;
      if (!keepTop) sy += sh - keepV;
      sh = keepV;
      py -= ny - dy;
      dy = ny;
      dh = keepV;
    } else if (fill === 3 && amount < 1) {
      if (amount <= 0) return;
      radial = true;
    }
    ctx.globalAlpha = Math.min(1, alpha);
    if (rot === 0 && !flip && !radial) {
      // Pixel for pixel: no smoothing needed, and the copy is quicker without.
      ctx.imageSmoothingEnabled = false;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(src, sx, sy, sw, sh, dx, dy, dw, dh);
      return;
    }
    ctx.imageSmoothingEnabled = true;
    var rad = rot * Math.PI / 180, cs = Math.cos(rad), sn = Math.sin(rad);
    // Turn around the pivot, then work in the picture's own box.
    ctx.setTransform(cs, sn, -sn, cs, dx + px, dy + py);
    ctx.translate(-px, -py);
    if (radial) {
      // Clockwise from the origin (0 bottom, 1 right, 2 top, 3 left), in the picture's frame.
      var starts = [Math.PI, Math.PI / 2, 0, Math.PI * 1.5];
      var start = starts[Math.min(3, Math.max(0, origin))] - Math.PI / 2;
      ctx.save();
      ctx.beginPath();
      ctx.moveTo(dw / 2, dh / 2);
      ctx.arc(dw / 2, dh / 2, dw + dh, start, start + amount * Math.PI * 2);
      ctx.closePath();
      ctx.clip();
    }
    if (flip) {
      ctx.translate(dw, 0);
      ctx.scale(-1, 1);
    }
    ctx.drawImage(src, sx, sy, sw, sh, 0, 0, dw, dh);
    if (radial) restore();
  }

  // ---------------------------------------------------------------------------------
  // Text

  // The measuring context with a font set; setting the same font again is not free.
  var measureFont = null;
  function measureContext(kind, px) {
    if (!measureCtx) measureCtx = document.createElement('canvas').getContext('2d');
    var css = fontCss(kind, px);
    if (css !== measureFont) {
      measureCtx.font = css;
      measureFont = css;
    }
    return measureCtx;
  }

  function measure(kind, px, text) {
    return Math.round(measureContext(kind, px).measureText(text).width);
  }

  // Ascent and descent of a font at a size, whole pixels.
  function fontBox(kind, px) {
    var key = kind + ' ' + px;
    var box = boxes.get(key);
    if (box) return box;
    var m = measureContext(kind, px).measureText('Hg');
    var ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
    if (!(ascent > 0)) ascent = px * 0.93;
    if (!(descent >= 0)) descent = px * 0.24;
    box = [Math.round(ascent), Math.round(descent)];
    boxes.set(key, box);
    return box;
  }

  // Every font of the page is loaded before text is measured, or the first widths would be
  // those of a stand-in font.
  function loadFonts() {
    if (!document.fonts || !document.fonts.load) return Promise.resolve();
    return Promise.all(FONT_FAMILIES.map(function (f) {
      return document.fonts.load(f, 'Aa').catch(function () {});
    })).then(function () {
      boxes.clear();
      measureFont = null;
    });
  }

  // Setting a font is not free, and most texts of a frame share a few.
  function setFont(css) {
    if (ctx.lemonadeFont === css) return;
    ctx.font = css;
    ctx.lemonadeFont = css;
  }

  // Restores the state saved with a clip; the font set after it is gone too.
  function restore() {
    ctx.restore();
    ctx.lemonadeFont = null;
  }

  function text(id, kind, px, x, y, r, g, b, a, outline) {
    var t = strings[id];
    if (!t) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    setFont(fontCss(kind, px));
    if (outline > 0) {
      ctx.lineWidth = outline * 2;
      ctx.lineJoin = 'round';
      ctx.strokeStyle = rgba(r, g, b, a);
      ctx.strokeText(t, x, y);
    } else {
      ctx.fillStyle = rgba(r, g, b, a);
      ctx.fillText(t, x, y);
    }
  }

  // ---------------------------------------------------------------------------------
  // A frame

  // Arguments after each operation code (WebOps.h).
  var SIZES = [0, 3, 4, 0, 17, 23, 10];

  // The bottom of a scene (the street, the houses, the stand) seldom changes: the frame's
  // still pictures (as the draw list marks them), or else the pictures a frame begins with
  // as the frames before did, are drawn once into a base picture, and the following frames
  // start from a copy of it.
  var base = null;          // {ops: Float32Array, canvas, w, h}
  var previous = null;      // the operations of the last frame
  var steadyCount = 0, steadyFrames = 0;

  // Leading operations that the base may hold: background, pictures and shapes.
  function steadyPrefix(f, at, end, last) {
    var n = 0;
    while (at + n < end && last && n < last.length) {
      var op = f[at + n];
      if (op !== 1 && op !== 4 && op !== 5) break;
      var len = SIZES[op] + 1;
      if (n + len > last.length) break;
      var same = true;
      for (var i = 0; i < len; ++i) {
        if (f[at + n + i] !== last[n + i]) { same = false; break; }
      }
      if (!same) break;
      if (op === 4) {
        var p = pictures.get(strings[f[at + n + 1]]);
        if (!p || p.state !== 'ready') break;
      }
      n += len;
    }
    return n;
  }

  function startsWith(f, at, end, ops) {
    if (end - at < ops.length) return false;
    for (var i = 0; i < ops.length; ++i) if (f[at + i] !== ops[i]) return false;
    return true;
  }

  // `still`: how many of the operations are the still pictures' (0 when none are marked).
  function draw(at, count, still) {
    if (!ctx) return;
    ++frame;
    ++stats.frames;
    var f = HEAPF32;
    var end = at + count;
    var counts = {waiting: 0, drawn: 0};
    var from = at;
    if (base && (base.w !== screen.width || base.h !== screen.height)) base = null;
    if (base && startsWith(f, at, end, base.ops) && (!still || still === base.ops.length)) {
      from = at + base.ops.length;
    } else {
      base = null;
      var n = still > 0 ? still : steadyPrefix(f, at, end, previous);
      steadyFrames = n > 0 && n === steadyCount ? steadyFrames + 1 : 0;
      steadyCount = n;
      // Marked still pictures once they have held for a frame (decoded); others once they
      // have stayed put a few frames.
      var worth = still > 0 ? steadyPrefix(f, at, at + still, previous) === still
                            : steadyFrames >= 3 && n > 2 * (SIZES[4] + 1);
      if (worth) {
        var c = document.createElement('canvas');
        c.width = screen.width;
        c.height = screen.height;
        var own = ctx;
        ctx = c.getContext('2d', {alpha: false});
        run(f, at, at + n, counts);
        ctx = own;
        base = {ops: f.slice(at, at + n), canvas: c, w: c.width, h: c.height};
        from = at + n;
      }
    }
    previous = f.slice(at, end);
    if (base) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(base.canvas, 0, 0);
    }
    run(f, from, end, counts);
    stats.drawn = counts.drawn;
    stats.base = base ? base.ops.length : 0;
    // Whether every picture of the frame was there (some may still be decoding).
    if (LemonadeWeb.onFrameDrawn) LemonadeWeb.onFrameDrawn(counts.waiting === 0);
  }

  function run(f, at, end, counts) {
    var s = scale;
    var clipped = false;
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    while (at < end) {
      var op = f[at];
      switch (op) {
        case 1: {  // background
          if (clipped) { restore(); clipped = false; }
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          ctx.fillStyle = rgba(f[at + 1], f[at + 2], f[at + 3], 1);
          ctx.fillRect(0, 0, screen.width, screen.height);
          break;
        }
        case 2: {  // clip
          if (clipped) restore();
          var x0 = Math.floor(f[at + 1] * s), y0 = Math.floor(f[at + 2] * s);
          var x1 = Math.ceil((f[at + 1] + f[at + 3]) * s), y1 = Math.ceil((f[at + 2] + f[at + 4]) * s);
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(x0, y0, Math.max(0, x1 - x0), Math.max(0, y1 - y0));
          ctx.clip();
          clipped = true;
          break;
        }
        case 3: {  // unclip
          if (clipped) restore();
          clipped = false;
          break;
        }
        case 4: {  // picture
          var name = strings[f[at + 1]];
          var p = name !== undefined ? picture(name) : null;
          if (p && p.state === 'ready') {
            var x = f[at + 2], y = f[at + 3], w = f[at + 4], h = f[at + 5];
            var pvx = f[at + 7], pvy = f[at + 8];
            if (f[at + 17] && p.w > 0 && p.h > 0) {
              // Keeps the picture's shape, centred in the rectangle.
              var k = Math.min(w / p.w, h / p.h);
              var fw = p.w * k, fh = p.h * k, fx = x + (w - fw) / 2, fy = y + (h - fh) / 2;
              pvx -= fx - x;
              pvy -= fy - y;
              x = fx; y = fy; w = fw; h = fh;
            }
            var src = pictureSurface(name, p, clampSide(w * s), clampSide(h * s), f[at + 10], f[at + 11], f[at + 12]);
            blit(src, x, y, w, h, f[at + 6], pvx, pvy, f[at + 9] !== 0, f[at + 13], f[at + 14], f[at + 15], f[at + 16]);
            ++counts.drawn;
          } else if (p && p.state === 'loading') {
            ++counts.waiting;
          }
          break;
        }
        case 5: {  // shape
          var o = {
            shape: f[at + 1], fr: f[at + 10], fg: f[at + 11], fb: f[at + 12], fa: f[at + 13],
            or: f[at + 14], og: f[at + 15], ob: f[at + 16], oa: f[at + 17],
            radius: f[at + 18], outline: f[at + 19], band: f[at + 20]
          };
          var sw = clampSide(f[at + 4] * s), sh = clampSide(f[at + 5] * s);
          var made = shapeSurface(o, sw, sh, s);
          if (made) {
            blit(made.canvas, f[at + 2], f[at + 3], f[at + 4], f[at + 5], f[at + 6], f[at + 7], f[at + 8],
                 f[at + 9] !== 0, made.alpha, f[at + 21], f[at + 22], f[at + 23]);
          }
          break;
        }
        case 6: {  // text
          text(f[at + 1], f[at + 2], f[at + 3], f[at + 4], f[at + 5], f[at + 6], f[at + 7], f[at + 8], f[at + 9],
               f[at + 10]);
          break;
        }
        default:
          warnOnce('op:' + op, 'Unknown drawing operation ' + op);
          at = end;
          continue;
      }
      at += SIZES[op] + 1;
    }
    if (clipped) restore();
    ctx.globalAlpha = 1;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  // For developers: the pictures, shapes and texts of the next frame, in drawing order.
  function trace() {
    return new Promise(function (resolve) {
      var own = draw;
      draw = function (at, count, still) {
        draw = own;
        var list = [], f = HEAPF32;
        for (var i = at; i < at + count; i += SIZES[f[i]] + 1) {
          var op = f[i];
          if (op === 4) list.push({picture: strings[f[i + 1]], pixels: Math.round(f[i + 4] * f[i + 5] * scale * scale)});
          if (op === 5) list.push({shape: f[i + 1], pixels: Math.round(f[i + 4] * f[i + 5] * scale * scale)});
          if (op === 6) list.push({text: strings[f[i + 1]]});
          if (!SIZES[op] && op !== 3) break;
        }
        own(at, count, still);
        resolve(list);
      };
    });
  }

  return {
    attach: attach,
    scale: currentScale,
    toView: toView,
    toPage: toPage,
    draw: function (at, count, still) { draw(at, count, still || 0); },
    trace: trace,
    setString: function (id, s) { strings[id] = s; },
    forgetStrings: function () { strings = []; base = null; previous = null; },
    measure: measure,
    fontBox: fontBox,
    loadFonts: loadFonts,
    preload: preload,
    pending: pending,
    stats: function () {
      return {frames: stats.frames, rasterised: stats.rasterised, pictures: stats.drawn, base: stats.base,
              cached: surfaces.size, pixels: cost};
    }
  };
})();
