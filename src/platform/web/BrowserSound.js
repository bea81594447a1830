// The page's sound: browsers keep it off until the player's first tap, and start it only from
// inside the handler of an event that counts as one: a finger lifted, a click, a key. A finger put
// down does not count, so the sound is started here on each of those events until it runs, and
// again after the phone took it away (a call, another app's sound).
(function () {
  function start() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running" && context.state !== "closed") context.resume();
  }
  ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (name) {
    document.addEventListener(name, start, true);
  });
})();
