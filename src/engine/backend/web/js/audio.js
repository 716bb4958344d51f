// The browser half of the web backend's sound (WebAudio.cpp): clips are fetched from the
// sound folder as .ogg (or .wav), decoded once and played through Web Audio, each voice
// with its own volume. Browsers keep sound off until the page is touched: effects asked
// for before that are dropped (they would all sound at once later), loops start then.
// The audio context itself is made at the first touch, or when the page calls wake()
// after its start: making one takes about a frame's time, which the first frame can spare
// least.
var LemonadeWeb = LemonadeWeb || {};

LemonadeWeb.audio = (function () {
  'use strict';
  var EXTENSIONS = ['.ogg', '.wav'];
  var STREAMS_KEPT = 2;  // decoded music is large: only the last pieces stay

  var base = 'audio/';
  var context = null, master = null, unavailable = false;
  var clips = new Map();    // name -> Promise<AudioBuffer|null>
  var streams = [];         // names of decoded streams, oldest first
  var voices = new Map();   // voice -> {gain, source, state}
  var warned = new Set();
  var waiting = [];         // loops asked for before there was a context

  function audioContext() {
    if (context || unavailable) return context;
    var Ctor = window.AudioContext || window.webkitAudioContext;
    if (!Ctor) {
      unavailable = true;
      console.warn('No Web Audio in this browser: the game plays on without sound');
      return null;
    }
    context = new Ctor();
    master = context.createGain();
    master.connect(context.destination);
    return context;
  }

  function running() { return context && context.state === 'running'; }

  // Makes the context and starts the loops that waited for it.
  function wake() {
    if (context || unavailable) return;
    if (!audioContext()) return;
    var pending = waiting;
    waiting = [];
    pending.forEach(function (w) {
      var v = voices.get(w.voice);
      if (v && v.state === 'waiting') start(w.voice, w.name, v.volume, true, w.stream);
    });
  }

  // Called from the page's first touch, click or key, which browsers require.
  function unlock() {
    wake();
    if (context && context.state !== 'running' && !document.hidden) context.resume().catch(function () {});
  }

  function decode(data) {
    return new Promise(function (resolve, reject) {
      // The callback form works in every browser; newer ones also return a promise.
      var p = context.decodeAudioData(data, resolve, reject);
      if (p && p.catch) p.catch(reject);
    });
  }

  function fetchClip(name) {
    var tryAt = function (i) {
      if (i >= EXTENSIONS.length) {
        if (!warned.has(name)) {
          warned.add(name);
          console.warn('No sound file for "' + name + '": it stays silent');
        }
        return Promise.resolve(null);
      }
      return fetch(base + name + EXTENSIONS[i]).then(function (r) {
        if (!r.ok) return tryAt(i + 1);
        return r.arrayBuffer().then(decode).catch(function (e) {
          if (!warned.has(name)) {
            warned.add(name);
            console.warn('Cannot decode sound "' + name + EXTENSIONS[i] + '": ' + e);
          }
          return null;
        });
      }, function () { return tryAt(i + 1); });
    };
    return tryAt(0);
  }

  function load(name, stream) {
    var p = clips.get(name);
    if (!p) {
      p = fetchClip(name);
      clips.set(name, p);
    }
    if (stream) {
      streams = streams.filter(function (s) { return s !== name; });
      streams.push(name);
      while (streams.length > STREAMS_KEPT) clips.delete(streams.shift());
    }
    return p;
  }

  function play(voice, name, volume, loop, stream) {
    if (unavailable) return;
    if (!context) {
      if (loop) {
        voices.set(voice, {gain: null, source: null, state: 'waiting', volume: volume});
        waiting.push({voice: voice, name: name, stream: stream});
      }
      return;
    }
    if (!loop && !running()) return;
    start(voice, name, volume, loop, stream);
  }

  function start(voice, name, volume, loop, stream) {
    var c = context;
    var v = {gain: c.createGain(), source: null, state: 'loading', volume: volume};
    v.gain.gain.value = volume;
    v.gain.connect(master);
    voices.set(voice, v);
    load(name, stream).then(function (buffer) {
      if (v.state !== 'loading') return;
      if (!buffer) {
        finish(voice, v);
        return;
      }
      var src = c.createBufferSource();
      src.buffer = buffer;
      src.loop = loop;
      src.connect(v.gain);
      src.onended = function () { finish(voice, v); };
      v.source = src;
      v.state = 'playing';
      src.start();
    });
  }

  function finish(voice, v) {
    v.state = 'ended';
    if (v.gain) {
      try { v.gain.disconnect(); } catch (e) { /* already apart */ }
    }
    if (voices.get(voice) === v) voices.delete(voice);
  }

  function stop(voice) {
    var v = voices.get(voice);
    if (!v) return;
    if (v.source) {
      v.source.onended = null;
      try { v.source.stop(); } catch (e) { /* not started */ }
    }
    finish(voice, v);
  }

  function setVolume(voice, volume) {
    var v = voices.get(voice);
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
  }

  // A voice still loading counts as playing: it starts as soon as its clip is there.
  function isPlaying(voice) { return voices.has(voice); }

  // A page in the background is silent, as an app would be.
  document.addEventListener('visibilitychange', function () {
    if (!context) return;
    if (document.hidden) context.suspend().catch(function () {});
    else context.resume().catch(function () {});
  });

  return {
    setBase: function (b) { base = b; },
    unlock: unlock,
    wake: wake,
    play: play,
    stop: stop,
    setVolume: setVolume,
    isPlaying: isPlaying,
    voices: function () { return voices.size; },
    // Voices sounding now (not waiting for their clip).
    playing: function () {
      var n = 0;
      voices.forEach(function (v) { if (v.state === 'playing') ++n; });
      return n;
    },
    state: function () { return context ? context.state : 'none'; }
  };
})();
