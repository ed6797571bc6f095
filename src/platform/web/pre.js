// The page's side of the browser host, run before the game's main(): the data folder lives in
// IndexedDB and is read back before the game opens its store (a store opened before the read
// back would start empty and then overwrite every save), and the helpers the game calls.
// Its files are read from IndexedDB as soon as the engine's script has run, while the engine
// is still being compiled, and put into the file system once the engine's memory is there:
// what IDBFS's own read back (FS.syncfs) does into an empty folder, with its own parts.
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
  addRunDependency('mirelle-data-read');
  var done = function (error, entries) {
    Module.mirelleStored = { error: error, entries: entries || {} };
    removeRunDependency('mirelle-data-read');
  };
  IDBFS.getDB('/data', function (error, db) {
    if (error) return done(error);
    try {
      var entries = {};
      var cursor = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).openCursor();
      cursor.onsuccess = function () {
        if (!cursor.result) return done(null, entries);
        entries[cursor.result.key] = cursor.result.value;
        cursor.result.continue();
      };
      cursor.onerror = function (event) {
        event.preventDefault();
        done(cursor.error);
      };
    } catch (e) {
      done(e);
    }
  });
});
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.MIRELLE_DATA_DIR = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  var stored = Module.mirelleStored;
  delete Module.mirelleStored;
  var failed = stored.error;
  // Folders before what they hold.
  Object.keys(stored.entries).sort().forEach(function (path) {
    IDBFS.storeLocalEntry(path, stored.entries[path], function (error) { failed = failed || error; });
  });
  if (failed) console.error('Mirelle 2D: the saved games cannot be read back (' + failed + '); playing without them');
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

// Late content (the sprites, LateSprites.cpp): fetched while the game runs into the file
// system where the game reads them, then reported to it. What a screen waits for goes first
// and several at a time; the rest follows a few at a time, so that it never holds up what
// the player is waiting for. A failed fetch is tried again a few times, later each time.
// `mirelleLate` is followed by the page's tests; `holdBackground` (a test sets
// `window.mirelleHoldBackground` before the page loads) keeps the rest back.
// `firstScreen` lists what was asked for soon before the first GameScene frame (the page
// remembers it for the next load and fetches it early, `mirellePrefetched`).
Module.mirelleLate = { soon: [], later: [], started: {}, inFlight: 0, arrived: 0, failed: 0, firstScreen: [],
                       holdBackground: !!window.mirelleHoldBackground };
Module.mirelleFetchLate = function (path, url, soon) {
  var late = Module.mirelleLate;
  if (late.started[path]) return;
  // The site names each sprite after its content (the page's list); a name missing there is
  // fetched as it is.
  var sprite = /^sprites\/(.*)$/.exec(url);
  if (sprite && Module.mirelleSprites && Module.mirelleSprites[sprite[1]]) url = Module.mirelleSprites[sprite[1]];
  if (soon && !(window.mirelle && window.mirelle.firstGameSceneFrame !== null)) late.firstScreen.push(url);
  (soon ? late.soon : late.later).push({ path: path, url: encodeURI(url) });
  Module.mirelleFetchNext();
};

Module.mirelleFetchNext = function () {
  var late = Module.mirelleLate;
  var kSoonAtOnce = 32, kLaterAtOnce = 3, kTries = 4;
  for (;;) {
    var queue = late.soon.length ? late.soon : late.later;
    var limit = queue === late.soon ? kSoonAtOnce : kLaterAtOnce;
    if (!queue.length || late.inFlight >= limit || (queue === late.later && late.holdBackground)) return;
    var item = queue.shift();
    if (late.started[item.path]) continue;
    late.started[item.path] = true;
    late.inFlight++;
    (function fetchOne(item, tries) {
      var early = tries === 0 && Module.mirellePrefetched && Module.mirellePrefetched[item.url];
      (early || fetch(item.url).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })).then(function (bytes) {
        FS.writeFile(item.path, new Uint8Array(bytes));
        late.inFlight--;
        late.arrived++;
        Module.ccall('mirelle_web_arrived', null, ['string'], [item.path]);
        Module.mirelleFetchNext();
      }).catch(function (error) {
        if (tries + 1 < kTries) {
          setTimeout(function () { fetchOne(item, tries + 1); }, 500 * Math.pow(2, tries));
          return;
        }
        console.error('Mirelle 2D: ' + item.url + ' could not be fetched (' + error + '); it stays blank');
        late.inFlight--;
        late.failed++;
        Module.mirelleFetchNext();
      });
    })(item, 0);
  }
};
