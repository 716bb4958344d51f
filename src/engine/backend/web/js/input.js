// The browser half of the web backend's input (WebPlatform.cpp): the first finger or the
// left mouse button on the canvas is the pointer, in view pixels; Escape and the browser's
// back gesture are the back key; the page's text field takes typing (a phone shows its
// keyboard for it). The page itself neither scrolls, zooms nor selects while playing.
var LemonadeWeb = LemonadeWeb || {};

LemonadeWeb.input = (function () {
  'use strict';
  var attached = false, pointerId = null, typing = null, wantsText = false;

  function pointer(kind, e) {
    var v = LemonadeWeb.canvas.toView(e.clientX, e.clientY);
    if (v) Module._lemonade_web_pointer(kind, v[0], v[1]);
  }

  function key(name, down) {
    var bytes = lengthBytesUTF8(name) + 1;
    var at = stackSave();
    var ptr = stackAlloc(bytes);
    stringToUTF8(name, ptr, bytes);
    var used = Module._lemonade_web_key(ptr, down ? 1 : 0);
    stackRestore(at);
    return used !== 0;
  }

  function text(value) {
    if (!value) return;
    var bytes = lengthBytesUTF8(value) + 1;
    var ptr = Module._malloc(bytes);
    stringToUTF8(value, ptr, bytes);
    Module._lemonade_web_text(ptr);
    Module._free(ptr);
  }

  function back() {
    key('Escape', true);
    key('Escape', false);
  }

  function attach() {
    if (attached) return;
    attached = true;
    var screen = document.getElementById('screen');
    LemonadeWeb.canvas.attach(screen);
    typing = document.getElementById('typing');

    screen.addEventListener('pointerdown', function (e) {
      LemonadeWeb.audio.unlock();
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0) || pointerId !== null) return;
      pointerId = e.pointerId;
      try { screen.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
      pointer(0, e);
      e.preventDefault();
    });
    screen.addEventListener('pointermove', function (e) {
      if (e.pointerId !== pointerId) return;
      pointer(2, e);
      e.preventDefault();
    });
    var up = function (e) {
      if (e.pointerId !== pointerId) return;
      pointerId = null;
      pointer(1, e);
      e.preventDefault();
      // A phone opens its keyboard only from a touch: focus the field again on this one.
      if (wantsText && typing && document.activeElement !== typing) typing.focus({preventScroll: true});
    };
    screen.addEventListener('pointerup', up);
    screen.addEventListener('pointercancel', up);

    // No scrolling, zooming, long-press menus or selection on the page.
    var stop = function (e) { if (e.target !== typing) e.preventDefault(); };
    ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu',
     'selectstart', 'dragstart'].forEach(function (type) {
      document.addEventListener(type, stop, {passive: false});
    });
    document.addEventListener('wheel', function (e) { if (e.ctrlKey) e.preventDefault(); }, {passive: false});

    // The key left of 1 opens the developer console, whatever the keyboard's layout prints.
    var nameOf = function (e) { return e.code === 'Backquote' ? '`' : e.key; };
    window.addEventListener('keydown', function (e) {
      LemonadeWeb.audio.unlock();
      if (e.isComposing) return;
      // Typing goes through the text field's input events, except the keys the game uses.
      if (e.target === typing && e.key.length === 1) return;
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      if (key(nameOf(e), true)) e.preventDefault();
    });
    window.addEventListener('keyup', function (e) {
      if (e.target === typing && e.key.length === 1) return;
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      if (key(nameOf(e), false)) e.preventDefault();
    });

    if (typing) {
      // Phone keyboards send no usable key codes; their edits arrive as input events. The
      // field stays empty: each edit is passed on at once.
      typing.addEventListener('beforeinput', function (e) {
        if (e.inputType === 'deleteContentBackward') {
          key('Backspace', true);
          key('Backspace', false);
          e.preventDefault();
        } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
          key('Enter', true);
          key('Enter', false);
          e.preventDefault();
        }
      });
      typing.addEventListener('input', function () {
        if (typing.value) text(typing.value);
        typing.value = '';
      });
      typing.addEventListener('compositionend', function () {
        if (typing.value) text(typing.value);
        typing.value = '';
      });
    }

    // The browser's back gesture is the back key: one history entry is kept in front of the
    // page and put back each time it is used.
    if (window.history && history.pushState) {
      history.replaceState({lemonade: 'base'}, '');
      history.pushState({lemonade: 'game'}, '');
      window.addEventListener('popstate', function () {
        history.pushState({lemonade: 'game'}, '');
        back();
      });
    }
  }

  function setTextInput(on) {
    wantsText = on;
    if (!typing) return;
    if (on) {
      typing.value = '';
      typing.focus({preventScroll: true});
    } else {
      typing.blur();
    }
  }

  return {attach: attach, setTextInput: setTextInput, back: back};
})();
