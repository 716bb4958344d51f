// The browser half of the web backend's data folder: the program's data folder lives in
// memory and every file in it is kept in the browser's local storage, one entry per file,
// so settings, saves and highscores survive reloads.
//
// The engine replaces a stored file by writing a temporary file and renaming it over the
// old one. The rename is where the file is stored: the entry is written first, in one
// synchronous step that the browser keeps whole, and only then does the rename happen. If
// the browser refuses (storage full), the rename fails, the engine reports the write as
// failed, and both the stored entry and the file keep the previous version.
//
// One page at a time owns the folder (a second tab waits until the first is closed), so
// two games never overwrite each other's saves.
var LemonadeWeb = LemonadeWeb || {};

LemonadeWeb.storage = (function () {
  'use strict';
  var dir = null, prefix = null, store = null;
  var ENOSPC = 51;  // the C library's errno value (WASI numbering)

  // Files are kept byte for byte: one character per byte.
  function toText(bytes) {
    var parts = [];
    for (var i = 0; i < bytes.length; i += 8192) {
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
    }
    return parts.join('');
  }

  function toBytes(text) {
    var out = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) out[i] = text.charCodeAt(i) & 255;
    return out;
  }

  // The stored name of a path directly inside the folder, or null.
  function nameOf(path) {
    if (typeof path !== 'string' || path.indexOf(dir + '/') !== 0) return null;
    var name = path.slice(dir.length + 1);
    return name && name.indexOf('/') < 0 ? name : null;
  }

  function browserStore() {
    try {
      var s = window.localStorage;
      var probe = prefix + '.probe';
      s.setItem(probe, '1');
      s.removeItem(probe);
      return s;
    } catch (e) {
      console.warn('No browser storage (' + e + '): settings and saves last only while the page is open');
      return null;
    }
  }

  function restore() {
    FS.mkdirTree(dir);
    if (!store) return;
    for (var i = 0; i < store.length; ++i) {
      var key = store.key(i);
      if (!key || key.indexOf(prefix) !== 0) continue;
      var name = key.slice(prefix.length);
      if (!name || name.indexOf('/') >= 0 || name === '.probe') continue;
      FS.writeFile(dir + '/' + name, toBytes(store.getItem(key)));
    }
  }

  function hook() {
    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      var name = nameOf(to);
      if (name && store) {
        var data = FS.readFile(from);
        try {
          store.setItem(prefix + name, toText(data));
        } catch (e) {
          console.error('Cannot store ' + name + ' in the browser: ' + e);
          throw new FS.ErrnoError(ENOSPC);
        }
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
      }
      var result = rename.call(FS, from, to);
      // A stored file moved to another name leaves its old entry (a crash before this line
      // leaves both names, never neither).
      var old = nameOf(from);
      if (old && old !== name && store) store.removeItem(prefix + old);
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.call(FS, path);
      var name = nameOf(path);
      if (name && store) store.removeItem(prefix + name);
      return result;
    };
  }

  // Makes `folder` the persistent data folder before the program starts; entries are
  // named `keyPrefix` + file name. `onWaiting` is called while another tab holds it.
  function mount(folder, keyPrefix, onWaiting) {
    dir = folder.replace(/\/+$/, '');
    prefix = keyPrefix;
    store = browserStore();
    addRunDependency('lemonade-storage');
    var ready = function () {
      restore();
      hook();
      removeRunDependency('lemonade-storage');
    };
    if (!navigator.locks || !navigator.locks.request) {
      ready();
      return;
    }
    var hold = function () { return new Promise(function () {}); };
    navigator.locks.request(prefix + 'data', {ifAvailable: true}, function (lock) {
      if (lock) {
        ready();
        return hold();
      }
      if (onWaiting) onWaiting();
      navigator.locks.request(prefix + 'data', function () {
        ready();
        return hold();
      });
      return null;
    });
  }

  return {mount: mount};
})();
