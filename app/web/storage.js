// Runs before the game: the data folder (stored settings, "Player.dat") lives in the browser's
// lasting storage. It is read into memory before main starts, and the game asks for a copy back
// after every save it lands (Module.syncDataFolder), so a reload or a closed tab loses nothing.
Module['arguments'] = ['--data-dir', '/data'].concat(Module['arguments'] || []);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  FS.syncfs(true, function (err) {
    if (err) console.warn('minimart: the stored data could not be read (' + err + '); starting afresh');
    removeRunDependency('data-folder');
  });
});

(function () {
  // One copy at a time: a save that lands during a copy asks for one more afterwards.
  var copying = false;
  var again = false;
  Module.dataSyncs = 0;
  Module.syncDataFolder = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('minimart: the stored data could not be saved (' + err + ')');
      if (again) {
        again = false;
        Module.syncDataFolder();
      } else {
        Module.dataSyncs += 1;
      }
    });
  };
  // True while a copy is running or asked for: what the game saved may not be stored yet.
  Module.dataSyncPending = function () {
    return copying || again;
  };
  // A file of the data folder as text, or with `asBytes` as a plain array of bytes (binary
  // saves such as "Player.dat"); null when there is none.
  Module.readDataFile = function (name, asBytes) {
    try {
      if (asBytes) return Array.from(FS.readFile('/data/' + name));
      return FS.readFile('/data/' + name, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  };
})();
