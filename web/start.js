// Starts the page's program once the page has shown its first frame, so that
// the heading is painted before the program's script is read and run.
'use strict';

(function() {
    var program = document.currentScript.dataset.program;
    // The frame's callback runs before that frame is painted; the task it
    // queues runs after.
    requestAnimationFrame(function() {
        setTimeout(function() {
            var script = document.createElement('script');
            script.src = program;
            document.head.appendChild(script);
        });
    });
})();
