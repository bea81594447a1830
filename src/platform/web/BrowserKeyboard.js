// The page's keyboard input: a phone opens its keyboard only for an editable element that has the
// focus, and the game draws its text fields on the canvas. While a field is edited, this unseen
// input lies over it with the focus; what the player makes of its text there goes to the game
// (BrowserKeyboard.cpp).
(function () {
  var input = null;
  var composing = false;  // a word being composed (a Russian keyboard's suggestions, an IME)
  var field = null;       // the edited field's rectangle on the game's canvas while the input is open
  var refocusing = false; // blurred only to be focused again at once: the edit goes on
  // The screen's visible part at its fullest, and whether the phone's keyboard took part of it
  // during this edit (at no zoom, whatever the player pinched).
  var visible = { width: 0, height: 0, keyboardUp: false };

  // The input's caret in characters (code points), as the game counts its caret.
  function caret() {
    var end = input.selectionEnd === null ? input.value.length : input.selectionEnd;
    return Array.from(input.value.slice(0, end)).length;
  }

  // The whole text and the caret go to the game: a word composed, corrected or picked from the
  // keyboard's suggestions anywhere in the text arrives once, whole, and the game's caret is where
  // the keyboard's is.
  function send() {
    if (composing || !field) return;
    Module.ccall("ll_keyboard_edit", null, ["string", "number"], [input.value, caret()]);
  }

  // Enter, or the phone's keyboard put away without it: the edit ends as a tap outside ends it.
  function done() {
    if (!field) return;
    composing = false;
    send();
    _ll_keyboard_done();
  }

  function make() {
    input = document.createElement("input");
    input.id = "keyboard";
    input.type = "text";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.setAttribute("autocorrect", "off");
    input.setAttribute("autocapitalize", "words");
    input.setAttribute("enterkeyhint", "done");
    // Unseen, but where the field is, so that the phone keeps the field in view above its keyboard;
    // 16 px keeps a phone from zooming into it. Taps go through it to the game, which ends the edit
    // as it does on the desktop.
    input.style.cssText = "position:fixed;margin:0;padding:0;border:0;outline:none;opacity:0;pointer-events:none;" +
      "background:transparent;color:transparent;caret-color:transparent;font-size:16px";
    document.body.appendChild(input);
    input.addEventListener("input", send);
    input.addEventListener("compositionstart", function () { composing = true; });
    input.addEventListener("compositionend", function () { composing = false; send(); });
    // The keyboard's caret moved without a change of text (a phone's space bar dragged).
    document.addEventListener("selectionchange", function () { if (document.activeElement === input) send(); });
    input.addEventListener("blur", function () { if (!refocusing) done(); });
    // Keys that edit text reach the game through the input's text alone, not twice through the
    // window too; the keys that move the game's caret go on to the window as they are, and the
    // input follows the game's caret.
    input.addEventListener("keydown", function (event) {
      if (event.key === "Enter") {
        event.preventDefault();
        event.stopPropagation();
        done();
      } else if (event.key.length === 1 || event.key === "Backspace" || event.isComposing ||
                 event.keyCode === 229 || event.key === "Unidentified" || event.key === "Process") {
        event.stopPropagation();
      } else {
        event.preventDefault();
      }
    });
    input.addEventListener("keypress", function (event) { event.stopPropagation(); });
    // The phone's keyboard takes part of the screen and the page shrinks: the input follows the field.
    new ResizeObserver(function () { if (field) place(); }).observe(Module.canvas);
    if (window.visualViewport) {
      window.visualViewport.addEventListener("resize", viewportChanged);
      viewportChanged();
    }
  }

  // A phone's keyboard put away by its own hide key or the back key leaves the input focused, the
  // field's caret blinking on with no keyboard to type: only the screen's visible part growing back
  // to its whole height tells, and the edit ends then as a tap outside ends it. The margins keep
  // a browser's address bar, which comes and goes by a few percent, from counting as a keyboard.
  function viewportChanged() {
    var view = window.visualViewport;
    var width = Math.round(view.width * view.scale);
    var height = view.height * view.scale;
    if (width !== visible.width) {
      // The phone turned: its screen's height is another.
      visible.width = width;
      visible.height = 0;
      visible.keyboardUp = false;
    }
    visible.height = Math.max(visible.height, height);
    if (!field || document.activeElement !== input) {
      visible.keyboardUp = false;
    } else if (height < visible.height * 0.8) {
      visible.keyboardUp = true;
    } else if (visible.keyboardUp && height > visible.height * 0.9) {
      visible.keyboardUp = false;
      input.blur();
    }
  }

  // The field's place on the page: the game's canvas is letterboxed in the page's.
  function place() {
    var box = Module.canvas.getBoundingClientRect();
    var scale = Math.min(box.width / field.canvasWidth, box.height / field.canvasHeight);
    input.style.left = (box.left + (box.width - field.canvasWidth * scale) / 2 + field.x * scale) + "px";
    input.style.top = (box.top + (box.height - field.canvasHeight * scale) / 2 + field.y * scale) + "px";
    input.style.width = (field.width * scale) + "px";
    input.style.height = (field.height * scale) + "px";
  }

  // The text and a caret after `at` characters of it.
  function fill(text, at) {
    input.value = text;
    var end = Array.from(text).slice(0, at).join("").length;
    input.setSelectionRange(end, end);
  }

  // Puts the input over a rectangle of the game's canvas (canvas units of a canvas
  // canvasWidth x canvasHeight) holding the field's text, and focuses it.
  Module.openKeyboard = function (x, y, width, height, canvasWidth, canvasHeight, text, at, limit) {
    if (!input) make();
    field = { x: x, y: y, width: width, height: height, canvasWidth: canvasWidth, canvasHeight: canvasHeight };
    place();
    if (limit > 0) input.maxLength = limit;
    else input.removeAttribute("maxlength");
    composing = false;
    fill(text, at);
    input.focus({ preventScroll: true });
  };

  // A tap on the field being edited brings back a keyboard the player put away: the phone left the
  // focus where it was, so focusing again does nothing, but a focus the input lost and got back
  // inside the tap opens the keyboard as a first one does. What the input holds stays as it is.
  Module.reopenKeyboard = function () {
    if (!field) return;
    var start = input.selectionStart;
    var end = input.selectionEnd;
    refocusing = true;
    input.blur();
    input.focus({ preventScroll: true });
    refocusing = false;
    input.setSelectionRange(start, end);
  };

  // The game changed the field's text or caret itself (its limit, the arrow keys).
  Module.showInKeyboard = function (text, at) {
    if (field && !composing) fill(text, at);
  };

  Module.closeKeyboard = function () {
    field = null;
    if (input) input.blur();
  };

  // A phone opens its keyboard only for a focus given inside the tap's own handler: a tap that
  // lands on one of the game's fields has the game put the input over it and focus it here, not a
  // frame later when the game hears of the tap.
  function tapped(x, y) {
    if (!calledRun) return;
    var box = Module.canvas.getBoundingClientRect();
    _ll_keyboard_tap(x - box.left, y - box.top);
  }
  Module.canvas.addEventListener("touchend", function (event) {
    var touch = event.changedTouches[0];
    if (touch && event.touches.length === 0) tapped(touch.clientX, touch.clientY);
  });
  Module.canvas.addEventListener("mouseup", function (event) {
    if (event.button === 0) tapped(event.clientX, event.clientY);
  });
})();
