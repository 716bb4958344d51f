// The service worker: keeps the whole page in the browser's cache so that the game starts
// and plays without a network, and so that it can be added to the home screen.
// scripts/build-web fills in the version and the file lists below.
'use strict';
var VERSION = '@VERSION@';
var CACHE = 'lemonade-' + VERSION;
// What the first start needs; installing fails if one of them cannot be fetched.
var CORE = @CORE@;
// The rest (music and sounds): fetched after the start, one at a time.
var LATER = @LATER@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(CORE);
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) {
      return k.indexOf('lemonade-') === 0 && k !== CACHE;
    }).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }).then(function () {
    // Not waited for: a missing piece is fetched when it is first played.
    cacheLater();
  }));
});

function cacheLater() {
  return caches.open(CACHE).then(function (cache) {
    return LATER.reduce(function (chain, url) {
      return chain.then(function () {
        return cache.match(url).then(function (hit) {
          if (hit) return null;
          return fetch(url).then(function (r) { return r.ok ? cache.put(url, r) : null; }).catch(function () {});
        });
      });
    }, Promise.resolve());
  });
}

self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var key = req.mode === 'navigate' ? './' : req;
    return cache.match(key, {ignoreSearch: true}).then(function (hit) {
      if (hit) return hit;
      return fetch(req).then(function (r) {
        if (r.ok && r.type === 'basic' && req.mode !== 'navigate') cache.put(req, r.clone());
        return r;
      }).catch(function () {
        return req.mode === 'navigate' ? cache.match('index.html') : Response.error();
      });
    });
  }));
});
