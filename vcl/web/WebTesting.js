// The page's half of the web backend's helpers for tests, put before a test
// program's script: a mouse's input given to whatever element of the page is
// under the pointer, as the browser delivers it; what the pointer shows
// there; a canvas's device pixels; the message boxes as they open.

var VclTesting = {
    // Where the pointer is, in the viewport's CSS pixels; nowhere at first.
    pointer: null,
    // The element that took the press the button is down for.
    pressed: null,
    // The press's pointerdown was cancelled: the browser then sends no mouse
    // events until the button is up again.
    noMouseEvents: false,
    // The box being handed to the program's watch.
    box: null,
    observer: null,

    // The point of a window's client area in the viewport: the first whole
    // CSS pixel inside that pixel of the canvas, which is where the page's
    // listeners take a point to be.
    point: function(id, x, y) {
        var box = Vcl.canvases.get(id).getBoundingClientRect();
        return {x: Math.ceil(box.left + x), y: Math.ceil(box.top + y)};
    },

    // What is under the pointer: modal boxes and what covers a canvas are
    // hit, never what lies behind them.
    under: function() {
        var at = VclTesting.pointer;
        return at ? document.elementFromPoint(at.x, at.y) : null;
    },

    fire: function(target, type, init, pointer) {
        var event = pointer ? new PointerEvent(type, init) : new MouseEvent(type, init);
        target.dispatchEvent(event);
        return event;
    },

    // A mouse's left button moved ('move'), pressed ('down') or released
    // ('up') at a point of a window, as the pointer events and the mouse
    // events the browser makes of it; count is the press's number in a run
    // of quick clicks.
    input: function(id, x, y, what, count) {
        var to = VclTesting.point(id, x, y), from = VclTesting.pointer;
        var there = from && from.x === to.x && from.y === to.y;
        // The mouse gets there first; to move to where it is, it comes from
        // beside it, so that the page sees it arrive.
        if (what !== 'move' && !there)
            VclTesting.input(id, x, y, 'move', 0);
        if (what === 'move' && there)
            VclTesting.input(id, x > 0 ? x - 1 : x + 1, y, 'move', 0);
        VclTesting.pointer = to;
        var target = VclTesting.under();
        if (!target)
            throw new Error('(' + x + ', ' + y + ') of window ' + id + ' lies outside the page');
        var at = VclTesting.pointer;
        var place = {bubbles: true, cancelable: true, composed: true, view: window, clientX: at.x, clientY: at.y,
                     screenX: at.x + window.screenX, screenY: at.y + window.screenY,
                     buttons: what === 'down' || (what === 'move' && VclTesting.pressed) ? 1 : 0};
        var pointer = Object.assign({button: what === 'move' ? -1 : 0, pointerId: 1, pointerType: 'mouse',
                                     isPrimary: true}, place);
        var cancelled = VclTesting.fire(target, 'pointer' + what, pointer, true).defaultPrevented;
        if (what === 'down')
            VclTesting.noMouseEvents = cancelled;
        var mouse = Object.assign({button: 0, detail: what === 'move' ? 0 : count}, place);
        if (!VclTesting.noMouseEvents)
            VclTesting.fire(target, 'mouse' + what, mouse, false);
        if (what === 'down')
            VclTesting.pressed = target;
        if (what === 'up') {
            // A click where the press and the release met the same element.
            if (VclTesting.pressed === target)
                VclTesting.fire(target, 'click', mouse, false);
            VclTesting.pressed = null;
            VclTesting.noMouseEvents = false;
        }
    },

    // The hint the browser shows for the pointer at rest: the title of the
    // element under it or of the nearest one around that has one.
    hint: function() {
        for (var element = VclTesting.under(); element; element = element.parentElement)
            if (element.hasAttribute('title'))
                return element.getAttribute('title');
        return '';
    },

    pointerIsHand: function() {
        var element = VclTesting.under();
        return element !== null && getComputedStyle(element).cursor === 'pointer';
    },

    // An area of a canvas's device pixels, as 0xAARRGGBB words at out.
    grab: function(id, left, top, width, height, out) {
        var bytes = Vcl.context(id).getImageData(left, top, width, height).data;
        var words = HEAPU32.subarray(out >> 2, (out >> 2) + width * height);
        for (var i = 0; i < words.length; ++i)
            words[i] = (bytes[4 * i + 3] << 24 | bytes[4 * i] << 16 | bytes[4 * i + 1] << 8 | bytes[4 * i + 2]) >>> 0;
    },

    // Text copied as UTF-16 to out, which has room for it.
    copy: function(text, out) {
        for (var i = 0; i < text.length; ++i)
            HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    },

    // Each box that opens from now on is handed to opened() while it is
    // open, then closed with its OK button; the program waits in it
    // meanwhile, as in a desktop box's loop.
    watchBoxes: function(opened) {
        // One watch at a time, as on the desktop.
        VclTesting.unwatchBoxes();
        VclTesting.observer = new MutationObserver(function(changes) {
            changes.forEach(function(change) {
                change.addedNodes.forEach(function(node) {
                    if (node.nodeName !== 'DIALOG' || !node.open)
                        return;
                    VclTesting.box = node;
                    try {
                        opened();
                    } finally {
                        VclTesting.box = null;
                    }
                    var ok = Array.from(node.querySelectorAll('button')).find(function(button) {
                        return button.textContent.trim() === 'OK';
                    });
                    if (!ok)
                        throw new Error('a box without an OK button');
                    ok.click();
                });
            });
        });
        VclTesting.observer.observe(document.body, {childList: true, subtree: true});
    },

    unwatchBoxes: function() {
        if (VclTesting.observer)
            VclTesting.observer.disconnect();
        VclTesting.observer = null;
    },

    // What the box says: its caption (its accessible name), its text, its
    // index-th button, or its icon's name (see Vcl.icons; '' for none, or
    // one the page does not know), read from the meaning it shows.
    boxPart: function(part, index) {
        var box = VclTesting.box;
        if (part === 'caption')
            return document.getElementById(box.getAttribute('aria-labelledby')).textContent;
        if (part === 'text')
            return box.querySelector('.text').textContent;
        if (part === 'button')
            return box.querySelectorAll('button')[index].textContent.trim();
        var icon = box.querySelector('.icon');
        for (var name in Vcl.icons)
            if (icon && Vcl.icons[name].label === icon.getAttribute('aria-label'))
                return name;
        return '';
    },

    boxButtons: function() {
        return VclTesting.box.querySelectorAll('button').length;
    },

    // Shown modally, with no window of the program in the pointer's reach.
    boxModal: function() {
        var reached = false;
        Vcl.canvases.forEach(function(canvas) {
            if (canvas.hidden)
                return;
            var box = canvas.getBoundingClientRect();
            reached = reached || document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === canvas;
        });
        return VclTesting.box.matches(':modal') && !reached;
    },
};
