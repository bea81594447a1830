// The game's data folder in the browser: the same files as on the desktop (the SQLite store, the
// analytics journals, the notification schedule), in memory while the page runs and kept in
// IndexedDB. Only one tab plays on them at a time, as only one desktop game opens its store.
(function () {
  var folder = "/data";
  var writing = false;    // a write-back in progress
  var kept = 0;           // the newest change already written back
  var stopped = false;

  function say(text) {
    if (Module.showMessage) Module.showMessage(text);
    else console.error(text);
  }

  // The newest change under a folder of the in-memory file system.
  function newest(node) {
    var time = node.timestamp || 0;
    if (FS.isDir(node.mode)) {
      for (var name in node.contents) time = Math.max(time, newest(node.contents[name]));
    }
    return time;
  }

  Module.keepDataFolder = function () {
    if (writing || stopped) return;
    var changed = newest(FS.lookupPath(folder).node);
    if (changed <= kept) return;
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        say(Module.texts.notKept + " (" + (error.message || error) + ")");
        return;
      }
      kept = changed;
    });
  };

  Module.stopWith = function (text) {
    say(text);
    if (!stopped) Module.keepDataFolder();
    stopped = true;
  };

  // Claims the game's data for this tab; calls start() when it is ours, or refuses.
  function claim(start) {
    var refuse = function () { say(Module.texts.secondTab); };
    if (navigator.locks) {
      // A reload frees the old page's claim a moment after the new page asks for it.
      var waiting = new AbortController();
      var timer = setTimeout(function () { waiting.abort(); }, 2000);
      navigator.locks.request("lifeladder-data", { signal: waiting.signal }, function () {
        clearTimeout(timer);
        start();
        return new Promise(function () {});  // held for as long as the page lives
      }).catch(refuse);
      return;
    }
    // Pages served without a secure origin (a phone on the local network) have no locks: the
    // tabs ask each other instead.
    var channel = new BroadcastChannel("lifeladder-data");
    var answered = false;
    channel.onmessage = function (event) { if (event.data === "here") answered = true; };
    channel.postMessage("who");
    setTimeout(function () {
      if (answered) return refuse();
      channel.onmessage = function (event) { if (event.data === "who") channel.postMessage("here"); };
      start();
    }, 300);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("data folder");
    claim(function () {
      FS.syncfs(true, function (error) {
        if (error) return say(Module.texts.notLoaded + " (" + (error.message || error) + ")");
        kept = newest(FS.lookupPath(folder).node);
        removeRunDependency("data folder");
      });
    });
    // Whatever is still unwritten goes when the page is hidden or left.
    var last = function () { Module.keepDataFolder(); };
    addEventListener("pagehide", last);
    document.addEventListener("visibilitychange", function () { if (document.hidden) last(); });
  });
})();
