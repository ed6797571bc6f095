// Pictures the player hands to the page: picked with the game's open-picture button (a file
// input) or dropped on the canvas. Each file's bytes are written to /opened under a name of
// the page's own and handed to the game, which checks and refuses them as it does a file
// dropped on the desktop window. A file larger than the game reads is cut one byte past its
// limit, so the game refuses it without the page holding all of it. `mirelleOpened` counts
// the files handed over, for the page's tests.
Module.mirelleOpened = 0;
Module.mirelleOpenPictureFile = function (file) {
  var kMostBytes = 64 * 1024 * 1024;  // as the game's own limit
  file.slice(0, kMostBytes + 1).arrayBuffer().then(function (bytes) {
    try { FS.mkdir('/opened'); } catch (exists) {}
    var number = ++Module.mirelleOpened;
    // The game takes at most 16 waiting files: older ones are long read.
    try { FS.unlink('/opened/picture-' + (number - 32) + '.png'); } catch (gone) {}
    var path = '/opened/picture-' + number + '.png';
    FS.writeFile(path, new Uint8Array(bytes));
    Module.ccall('mirelle_web_opened', null, ['string'], [path]);
  }).catch(function (error) {
    console.error('Mirelle 2D: the picture could not be read (' + error + ')');
  });
};

// The input is in the page while it is shown, so the browser keeps it until it is answered.
Module.mirelleChoosePicture = function () {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = 'image/png';
  input.style.display = 'none';
  input.addEventListener('change', function () {
    for (var i = 0; i < input.files.length; ++i) Module.mirelleOpenPictureFile(input.files[i]);
    input.remove();
  });
  input.addEventListener('cancel', function () { input.remove(); });
  document.body.appendChild(input);
  input.click();
};

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  var canvas = Module.canvas;
  canvas.addEventListener('dragover', function (event) { event.preventDefault(); });
  canvas.addEventListener('drop', function (event) {
    event.preventDefault();
    var files = event.dataTransfer ? event.dataTransfer.files : [];
    for (var i = 0; i < files.length; ++i) Module.mirelleOpenPictureFile(files[i]);
  });
});
