// The page's side of the browser host, run before the game's main(): the data folder lives in
// IndexedDB and is read back before the game opens its store (a store opened before the read
// back would start empty and then overwrite every save), and the helpers the game calls.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.MIRELLE_DATA_DIR = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('mirelle-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Mirelle 2D: the saved games cannot be read back (' + error + '); playing without them');
    removeRunDependency('mirelle-data');
  });
});

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  // The page hidden (another tab, the phone's home screen) or left is the app's pause.
  document.addEventListener('visibilitychange', function () {
    Module._mirelle_web_visibility(document.visibilityState === 'hidden' ? 1 : 0);
  });
  window.addEventListener('pagehide', function () { Module._mirelle_web_visibility(1); });
  window.addEventListener('pageshow', function () {
    if (document.visibilityState !== 'hidden') Module._mirelle_web_visibility(0);
  });
});

// One write to IndexedDB at a time; a change made meanwhile is written right after it.
// `mirelleFlushes` counts the writes finished, for the page's tests.
Module.mirelleFlushes = 0;
Module.mirelleFlushData = function () {
  if (Module.mirelleFlushing) {
    Module.mirelleFlushAgain = true;
    return;
  }
  Module.mirelleFlushing = true;
  FS.syncfs(false, function done(error) {
    if (error) console.error('Mirelle 2D: the game could not be saved in the browser (' + error + ')');
    if (Module.mirelleFlushAgain) {
      Module.mirelleFlushAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.mirelleFlushing = false;
    Module.mirelleFlushes++;
  });
};

Module.mirelleDownload = function (file) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(file);
  link.download = file.name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
};

Module.mirelleFileOf = function (path, name) {
  return new File([FS.readFile(path)], name, { type: 'image/png' });
};

Module.mirelleDownloadFile = function (path, name) {
  Module.mirelleDownload(Module.mirelleFileOf(path, name));
};

// The share sheet where the browser shares files, else a download. A share the player
// cancels is not downloaded.
Module.mirelleShareFile = function (path, name, title) {
  var file = Module.mirelleFileOf(path, name);
  if (navigator.canShare && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], title: title }).catch(function (error) {
      if (error.name !== 'AbortError') Module.mirelleDownload(file);
    });
  } else {
    Module.mirelleDownload(file);
  }
};

// The page sets these to follow the game; the defaults do nothing.
Module.mirelleFrameShown = Module.mirelleFrameShown || function () {};
Module.mirelleGameEnded = Module.mirelleGameEnded || function () {};
