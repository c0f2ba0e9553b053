// The page's own script: it loads the header's face, which the program waits
// for; starts the program once the page has shown its first frame, so that
// the heading is painted before the program's script is read and run; and
// registers the page's service worker once the program waits for input, so
// that its fetching the page's files does not compete with the start. The
// files are the ones its script element names, content-named on the game's
// page.
'use strict';

(function() {
    var page = document.currentScript.dataset;
    var module = window.Module = window.Module || {};
    module.thisProgram = page.program;
    module.locateFile = function(file, folder) {
        return folder + (/\.wasm$/.test(file) ? page.wasm : file);
    };

    // The URL the page preloads it by, so that the preloaded face is used.
    var face = new FontFace(page.faceFamily, 'url(' + new URL(page.face, document.baseURI).href + ')', {weight: 'bold'})
        .load().then(function(loaded) { document.fonts.add(loaded); }, function() {});
    module.preRun = [function() {
        addRunDependency('header-face');
        face.then(function() { removeRunDependency('header-face'); });
    }];

    var worker = document.documentElement.dataset.serviceWorker;
    module.onWaitingForInput = function() {
        if (worker && navigator.serviceWorker)
            navigator.serviceWorker.register(worker);
    };

    // The frame's callback runs before that frame is painted; the task it
    // queues runs after.
    requestAnimationFrame(function() {
        setTimeout(function() {
            var script = document.createElement('script');
            script.src = page.script;
            document.head.appendChild(script);
        });
    });
})();
