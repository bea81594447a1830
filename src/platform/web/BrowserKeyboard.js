// The page's keyboard input: a phone opens its keyboard only for an editable element that has the
// focus, and the game draws its text fields on the canvas. While a field is edited, this unseen
// input lies over it with the focus; what the player types there goes to the game (BrowserKeyboard.cpp).
(function () {
  var input = null;
  var sent = "";          // the text the game holds, as far as this input knows
  var composing = false;  // a word being composed (a Russian keyboard's suggestions, an IME)

  // What the input holds against what the game was sent: the characters after the part both
  // share are taken back and the new ones typed, so a word composed, corrected or picked from the
  // keyboard's suggestions arrives once, whole.
  function send() {
    if (composing) return;
    var now = Array.from(input.value);
    var was = Array.from(sent);
    var same = 0;
    while (same < now.length && same < was.length && now[same] === was[same]) ++same;
    for (var i = same; i < was.length; ++i) _ll_keyboard_key(0);
    if (same < now.length) Module.ccall("ll_keyboard_text", null, ["string"], [now.slice(same).join("")]);
    sent = input.value;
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
    // 16 px keeps a phone from zooming into it. Taps go through it to the game, which places the
    // caret and ends the edit as it does on the desktop.
    input.style.cssText = "position:fixed;margin:0;padding:0;border:0;outline:none;opacity:0;pointer-events:none;" +
      "background:transparent;color:transparent;caret-color:transparent;font-size:16px";
    document.body.appendChild(input);
    input.addEventListener("input", send);
    input.addEventListener("compositionstart", function () { composing = true; });
    input.addEventListener("compositionend", function () { composing = false; send(); });
    // Keys that edit text reach the game through the input's text alone, not twice through the
    // window too; the keys that move the caret or leave the field go on to the window as they are.
    input.addEventListener("keydown", function (event) {
      if (event.key === "Enter") {
        event.preventDefault();
        event.stopPropagation();
        composing = false;
        send();
        _ll_keyboard_key(1);
      } else if (event.key.length === 1 || event.key === "Backspace" || event.isComposing ||
                 event.keyCode === 229 || event.key === "Unidentified" || event.key === "Process") {
        event.stopPropagation();
      } else {
        event.preventDefault();
      }
    });
    input.addEventListener("keypress", function (event) { event.stopPropagation(); });
  }

  var field = null;  // the edited field's rectangle on the game's canvas

  // The field's place on the page: the game's canvas is letterboxed in the page's.
  function place() {
    var box = Module.canvas.getBoundingClientRect();
    var scale = Math.min(box.width / field.canvasWidth, box.height / field.canvasHeight);
    input.style.left = (box.left + (box.width - field.canvasWidth * scale) / 2 + field.x * scale) + "px";
    input.style.top = (box.top + (box.height - field.canvasHeight * scale) / 2 + field.y * scale) + "px";
    input.style.width = (field.width * scale) + "px";
    input.style.height = (field.height * scale) + "px";
  }

  // Puts the input over a rectangle of the game's canvas (canvas units of a canvas
  // canvasWidth x canvasHeight) holding the field's text, and focuses it.
  Module.openKeyboard = function (x, y, width, height, canvasWidth, canvasHeight, text, limit) {
    if (!input) {
      make();
      // The phone's keyboard takes part of the screen and the page shrinks: the input follows the field.
      new ResizeObserver(function () { if (field) place(); }).observe(Module.canvas);
    }
    field = { x: x, y: y, width: width, height: height, canvasWidth: canvasWidth, canvasHeight: canvasHeight };
    place();
    if (limit > 0) input.maxLength = limit;
    else input.removeAttribute("maxlength");
    input.value = sent = text;
    composing = false;
    input.focus({ preventScroll: true });
    input.setSelectionRange(text.length, text.length);
  };

  Module.closeKeyboard = function () {
    field = null;
    if (input) input.blur();
  };
})();
