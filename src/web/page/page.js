// The page around the game's program (lemonade.js): where its files and stored data are,
// the splash until the first frame, the service worker for offline play, and the test
// hook window.lemonade.
(function () {
  'use strict';
  var splash = document.getElementById('splash');
  var splashText = document.getElementById('splash-text');
  var firstFrame = null, resolveReady = null;
  var ready = new Promise(function (resolve) { resolveReady = resolve; });
  var frameTimes = [];

  function say(text) { if (splashText) splashText.textContent = text; }

  // The splash stays until a frame shows every one of its pictures.
  function frameDrawn(complete) {
    var now = performance.now();
    frameTimes.push(now);
    if (frameTimes.length > 600) frameTimes.shift();
    if (firstFrame !== null || !complete) return;
    firstFrame = now;
    if (splash) splash.classList.add('gone');
    resolveReady(now);
    // The pictures of the other scenes load while this one plays; sound gets ready.
    LemonadeWeb.canvas.preload();
    setTimeout(LemonadeWeb.audio.wake, 100);
  }

  window.Module = {
    preRun: [function () {
      LemonadeWeb.assetRoot = '/assets';
      LemonadeWeb.onFrameDrawn = frameDrawn;
      LemonadeWeb.storage.mount('/data', 'lemonade/', function () {
        say('The game is open in another tab. Close it to play here.');
      });
      addRunDependency('lemonade-fonts');
      LemonadeWeb.canvas.loadFonts().then(function () { removeRunDependency('lemonade-fonts'); });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { say('The game stopped: ' + what); if (splash) splash.classList.remove('gone'); }
  };

  // Leaving the page saves the game, as closing the desktop window does (storage writes are
  // synchronous, so the save is stored before the page goes).
  window.addEventListener('pagehide', function () {
    if (Module.calledRun && Module.ccall('lemonade_page_hidden', 'number', [], []) === 0) {
      console.warn('The game could not be saved as the page closed.');
    }
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('No offline play: ' + e); });
    });
  }

  function query(line) {
    var answer = Module.ccall('lemonade_query', 'string', ['string'], [line]);
    if (answer.indexOf('error: ') === 0) throw new Error(answer.slice(7));
    return answer;
  }

  // For tests: what the script runner would answer, where controls are, how fast frames come.
  window.lemonade = {
    ready: ready,
    firstFrame: function () { return firstFrame; },
    query: query,
    state: function () { return JSON.parse(query('state')); },
    ui: function (prefix) { return query('ui' + (prefix ? ' ' + prefix : '')).split('\n').filter(Boolean); },
    scene: function () {
      var m = /scene=(\d+) (.*)/.exec(query('scene?'));
      return m ? {index: Number(m[1]), name: m[2].trim()} : null;
    },
    // The page rectangle (CSS pixels) of a shown control, or null.
    rect: function (path) {
      var r = Module.ccall('lemonade_control_rect', 'string', ['string'], [path]);
      if (!r) return null;
      var v = r.split(' ').map(Number);
      return LemonadeWeb.canvas.toPage(v[0], v[1], v[2], v[3]);
    },
    // Frames drawn per second over the last `seconds`.
    fps: function (seconds) {
      var now = performance.now(), from = now - seconds * 1000;
      var n = frameTimes.filter(function (t) { return t >= from; }).length;
      return n / seconds;
    },
    // The times of the last frames: {frames, update_median_ms, ..., frame_p95_ms}; with
    // `restart` the count starts again afterwards.
    frameTimes: function (restart) {
      var out = {};
      Module.ccall('lemonade_frame_times', 'string', ['number'], [restart ? 1 : 0]).split(' ').forEach(function (pair) {
        var kv = pair.split('=');
        if (kv.length === 2) out[kv[0]] = Number(kv[1]);
      });
      return out;
    },
    // Any script command, changes included: for developers and benchmarks, not for tests
    // of what a player can do.
    debug: function (line) {
      var answer = Module.ccall('lemonade_script', 'string', ['string'], [line]);
      if (answer.indexOf('error: ') === 0) throw new Error(answer.slice(7));
      return answer;
    },
    canvas: function () { return LemonadeWeb.canvas.stats(); },
    sound: function () {
      return {state: LemonadeWeb.audio.state(), voices: LemonadeWeb.audio.voices(), playing: LemonadeWeb.audio.playing()};
    }
  };
})();
