// The browser half of the web backend, put before the program's own script:
// the windows' canvases, the input queue their listeners fill, and the
// message box as a modal <dialog>. Listeners only queue: the program, blocked
// in a wait of its own, takes what they queued when the browser hands the
// thread back. The page's own script gives what is the page's: the program's
// name, its files, the header's face (a run dependency), and what to do once
// the program waits for input (Module.onWaitingForInput).

// The program's name, unless the page gives it, is its script's, as a
// desktop program's is its file's.
if (!Module['thisProgram'])
    Module['thisProgram'] = document.currentScript.src.replace(/[?#].*$/, '').replace(/^.*\//, '').replace(/\.js$/, '');

var Vcl = {
    // The kinds of events as the program numbers them; it hands them over as
    // it starts.
    Kind: null,
    queue: [],
    resume: null,
    canvases: new Map(),
    measuring: null,
    ratioQuery: null,
    // On a touch screen the windows are shown larger than their layout, to
    // fill the room the page gives them; elsewhere at their own size, which
    // the browser's zoom changes as it does the rest of the page.
    coarse: matchMedia('(pointer: coarse)'),
    // The device pixels per pixel the program draws at: as the page last
    // fitted its windows, and again each time the program takes a Ratio
    // event (followRatio).
    ratio: window.devicePixelRatio || 1,
    // Watches the room the windows are shown in.
    roomWatch: null,

    push: function(event) {
        var last = Vcl.queue[Vcl.queue.length - 1];
        // Only the latest position of a move matters.
        if (event.kind === Vcl.Kind.Move && last && last.kind === Vcl.Kind.Move && last.window === event.window)
            Vcl.queue.pop();
        Vcl.queue.push(event);
        if (Vcl.resume) {
            var resume = Vcl.resume;
            Vcl.resume = null;
            resume();
        }
    },

    // Forgets the input queued for the windows; wakes and changes of the
    // ratio stay.
    dropInput: function() {
        Vcl.queue = Vcl.queue.filter(function(event) {
            return event.kind === Vcl.Kind.Wake || event.kind === Vcl.Kind.Ratio;
        });
    },

    // Resolves once something is queued. The first time, the page hears
    // that the program, its windows shown, waits for input.
    waited: false,
    next: function() {
        if (!Vcl.waited) {
            Vcl.waited = true;
            if (Module['onWaitingForInput'])
                Module['onWaitingForInput']();
        }
        if (Vcl.queue.length > 0)
            return Promise.resolve();
        return new Promise(function(resolve) { Vcl.resume = resolve; });
    },

    // Fits the windows again when the page's device pixel ratio changes (the
    // page zoomed, or moved to another screen), once per change.
    watchRatio: function() {
        var ratio = window.devicePixelRatio || 1;
        // Kept, so that its listener lives as long as the page.
        Vcl.ratioQuery = matchMedia('(resolution: ' + ratio + 'dppx)');
        Vcl.ratioQuery.addEventListener('change', function() {
            Vcl.fit();
            Vcl.watchRatio();
        }, {once: true});
    },

    // The device pixel where a pixel's edge falls, rounded as the program
    // rounds it (vcl/Platform.h).
    devicePixel: function(x, ratio) {
        return Math.floor(x * ratio + 0.5);
    },

    room: function() {
        return document.getElementById('windows') || document.body;
    },

    // The device pixels per pixel the program draws at: the page's own at
    // the windows' own size; on a touch screen the largest at which the main
    // window's device pixels fit the room the page gives it, so that it
    // fills the page's narrower side drawn for the device pixels it covers,
    // none scaled by the browser.
    ratioNow: function() {
        var device = window.devicePixelRatio || 1;
        var first = Vcl.canvases.values().next().value;
        if (!Vcl.coarse.matches || !first)
            return device;
        var room = Vcl.room().getBoundingClientRect();
        // Whole device pixels, the last one's sliver of a rounding error
        // counted in.
        var across = Math.floor(room.width * device + 1e-3), down = Math.floor(room.height * device + 1e-3);
        return Math.min(across / first.vclWidth, down / first.vclHeight);
    },

    // Shows the windows at the size the page's room calls for now, and asks
    // the program to draw again when that changes the ratio it draws at.
    fit: function() {
        Vcl.placeAll(Vcl.ratioNow());
        if (!Vcl.Kind || Vcl.ratioNow() === Vcl.ratio)
            return;
        if (!Vcl.queue.some(function(event) { return event.kind === Vcl.Kind.Ratio; }))
            Vcl.push({kind: Vcl.Kind.Ratio, window: 0, x: 0, y: 0});
    },

    // Takes the ratio the page calls for now, and shows the canvases at the
    // size it calls for; the program sizes each canvas for the ratio.
    followRatio: function() {
        Vcl.images.clear();
        Vcl.ratio = Vcl.ratioNow();
        Vcl.placeAll(Vcl.ratio);
        return Vcl.ratio;
    },

    // A canvas of so many device pixels, as the program counts them; sizing
    // clears it.
    sizeCanvas: function(id, width, height) {
        var canvas = Vcl.canvases.get(id);
        canvas.width = canvas.vclBack.width = width;
        canvas.height = canvas.vclBack.height = height;
    },

    // The distance in CSS pixels between two neighbouring places that lie
    // on a device pixel's edge at the device ratio and that a browser can
    // lay out exactly: browsers place boxes in whole units of 1/64 of a CSS
    // pixel (WebKit, Chromium) or 1/60 (Firefox), so at a ratio of 3, say,
    // where an edge lies every third of a CSS pixel, only the whole CSS
    // pixels are both. For a ratio of a/b in lowest terms that is b over the
    // largest power of two dividing a, at most 64: 1 at 3, 1/2 at 2, 4 at
    // 1.25 and 1.75.
    edgeStep: function(device) {
        var b = 1;
        while (b < 64 && Math.abs(device * b - Math.round(device * b)) > 1e-6)
            ++b;
        var a = Math.round(device * b), two = 1;
        while (two < 64 && a % (2 * two) === 0)
            two *= 2;
        return b / two;
    },

    // Each canvas covers the device pixels the program draws it in at that
    // ratio, no more, no fewer, from a device pixel's edge, so that the
    // browser puts its pixels on the screen's one to one, unscaled. Where
    // the page would place one elsewhere (in the middle of the room, at a
    // ratio that is not whole), it is moved to the nearest place on an edge
    // that the browser can lay it out at (edgeStep).
    placeAll: function(ratio) {
        var device = window.devicePixelRatio || 1;
        Vcl.canvases.forEach(function(canvas) {
            canvas.style.width = Vcl.devicePixel(canvas.vclWidth, ratio) / device + 'px';
            canvas.style.height = Vcl.devicePixel(canvas.vclHeight, ratio) / device + 'px';
            canvas.style.left = canvas.style.top = '0';
        });
        var step = Vcl.edgeStep(device);
        Vcl.canvases.forEach(function(canvas) {
            if (canvas.hidden)
                return;
            var box = canvas.getBoundingClientRect();
            canvas.style.left = Math.round(box.left / step) * step - box.left + 'px';
            canvas.style.top = Math.round(box.top / step) * step - box.top + 'px';
        });
    },

    openCanvas: function(id, width, height, deviceWidth, deviceHeight, background) {
        var canvas = document.createElement('canvas');
        // What is being repainted is drawn here, and put on the canvas whole.
        canvas.vclBack = document.createElement('canvas');
        canvas.vclWidth = width;
        canvas.vclHeight = height;
        canvas.width = canvas.vclBack.width = deviceWidth;
        canvas.height = canvas.vclBack.height = deviceHeight;
        // Moved by placeAll, the rest of the page staying where it is.
        canvas.style.position = 'relative';
        canvas.style.background = background;
        canvas.hidden = true;
        canvas.setAttribute('role', 'application');
        // The point of the window's layout under the pointer, at whatever
        // scale the canvas is shown.
        var at = function(event) {
            var box = canvas.getBoundingClientRect();
            return {x: Math.floor((event.clientX - box.left) * width / box.width),
                    y: Math.floor((event.clientY - box.top) * height / box.height)};
        };
        var held = false;
        canvas.addEventListener('mousedown', function(event) {
            if (event.button !== 0)
                return;
            event.preventDefault();
            held = true;
            var p = at(event);
            // Every second click of a run comes as a double-click, as on the
            // desktop.
            var kind = event.detail >= 2 && event.detail % 2 === 0 ? Vcl.Kind.DoubleClick : Vcl.Kind.Press;
            Vcl.push({kind: kind, window: id, x: p.x, y: p.y});
        });
        // The release goes to the window that took the press, wherever it is.
        var released = function(event) {
            if (event.button !== 0 || !held)
                return;
            held = false;
            var p = at(event);
            Vcl.push({kind: Vcl.Kind.Release, window: id, x: p.x, y: p.y});
        };
        window.addEventListener('mouseup', released);
        canvas.vclClose = function() {
            window.removeEventListener('mouseup', released);
            canvas.remove();
            Vcl.canvases.delete(id);
            Vcl.fit();
        };
        canvas.addEventListener('mousemove', function(event) {
            var p = at(event);
            Vcl.push({kind: Vcl.Kind.Move, window: id, x: p.x, y: p.y});
        });
        canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
        Vcl.room().appendChild(canvas);
        Vcl.canvases.set(id, canvas);
        Vcl.fit();
    },

    showCanvas: function(id, shown) {
        Vcl.canvases.get(id).hidden = !shown;
        Vcl.fit();
    },

    // Follows the page's ratio and room from now on: the room changes its
    // size as the page's does, and as what else the page shows moves it.
    start: function() {
        Vcl.followRatio();
        Vcl.watchRatio();
        Vcl.roomWatch = new ResizeObserver(function() { Vcl.fit(); });
        Vcl.roomWatch.observe(Vcl.room());
        Vcl.coarse.addEventListener('change', Vcl.fit);
    },

    // The context the program draws with: its canvas's out of sight, kept
    // in memory rather than by the graphics card, since the program puts
    // pixels into it and it is only ever copied onto the canvas.
    context: function(id) {
        return Vcl.canvases.get(id).vclBack.getContext('2d', {willReadFrequently: true});
    },

    beginPaint: function(id, left, top, right, bottom) {
        Vcl.canvases.get(id).vclRepainted = [left, top, right - left, bottom - top];
        return Vcl.context(id);
    },

    // Restores the drawing state and shows what was repainted.
    endPaint: function(id) {
        var canvas = Vcl.canvases.get(id);
        Vcl.context(id).restore();
        var area = canvas.vclRepainted;
        if (area[2] > 0 && area[3] > 0)
            canvas.getContext('2d').drawImage(canvas.vclBack, area[0], area[1], area[2], area[3], area[0], area[1],
                                              area[2], area[3]);
    },

    // Resolves in a task of its own, after the browser has had its turn:
    // input handled, a frame shown if one was due.
    giveWay: function() {
        if (window.scheduler && scheduler.yield)
            return scheduler.yield();
        return new Promise(function(resolve) {
            var channel = new MessageChannel();
            channel.port1.onmessage = function() { resolve(); };
            channel.port2.postMessage(0);
        });
    },

    // One image of each size the program puts down, used again each time:
    // the page's memory is not fresh memory for every picture.
    images: new Map(),
    imageOfSize: function(width, height) {
        var key = width + 'x' + height;
        var image = Vcl.images.get(key);
        if (!image) {
            image = new ImageData(width, height);
            Vcl.images.set(key, image);
        }
        return image;
    },

    font: function(family, size, bold) {
        return (bold ? 'bold ' : '') + size + 'px ' + family;
    },

    measure: function(text, family, height, bold) {
        if (!Vcl.measuring)
            Vcl.measuring = document.createElement('canvas').getContext('2d');
        var context = Vcl.measuring;
        // A negative height is the characters' (the em), a positive one the
        // whole line's.
        var size = -height;
        if (height > 0) {
            context.font = Vcl.font(family, 100, bold);
            var line = context.measureText('Ag');
            size = height * 100 / (line.fontBoundingBoxAscent + line.fontBoundingBoxDescent);
        }
        context.font = Vcl.font(family, size, bold);
        var metrics = context.measureText(text);
        return {size: size, width: metrics.width, ascent: metrics.fontBoundingBoxAscent,
                height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent};
    },

    // The boxes' icons by the names the program gives them (WebConvert.cpp).
    icons: {
        stop: {label: 'Ошибка', colour: '#d32f2f', mark: '<path d="M11 11l10 10M21 11l-10 10" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'},
        question: {label: 'Вопрос', colour: '#1e63c4', mark: '<text x="16" y="23" font-size="19" font-weight="bold" text-anchor="middle" fill="#fff" font-family="sans-serif">?</text>'},
        information: {label: 'Сведения', colour: '#1e63c4', mark: '<text x="16" y="24" font-size="20" font-weight="bold" text-anchor="middle" fill="#fff" font-family="serif">i</text>'},
    },

    // A modal box with one OK button; resolves once it is closed by OK,
    // Enter, Space or Escape. The page behind takes no input meanwhile.
    showBox: function(text, caption, icon) {
        var box = document.createElement('dialog');
        box.className = 'box';
        box.setAttribute('aria-labelledby', 'box-caption');
        var shown = Vcl.icons[icon];
        box.innerHTML = '<div class="caption" id="box-caption"></div><div class="body">'
            + (shown ? '<svg class="icon" role="img" width="32" height="32" viewBox="0 0 32 32" aria-label="' + shown.label
                + '"><circle cx="16" cy="16" r="15" fill="' + shown.colour + '"/>' + shown.mark + '</svg>' : '')
            + '<p class="text"></p></div><div class="buttons"><button type="button" autofocus>OK</button></div>';
        box.querySelector('.caption').textContent = caption;
        box.querySelector('.text').textContent = text;
        var ok = box.querySelector('button');
        document.body.appendChild(box);
        return new Promise(function(resolve) {
            box.addEventListener('close', function() {
                box.remove();
                resolve();
            });
            ok.addEventListener('click', function() { box.close(); });
            box.addEventListener('keydown', function(event) {
                if (event.key === 'Enter' || event.key === ' ') {
                    event.preventDefault();
                    box.close();
                }
            });
            box.showModal();
            ok.focus();
        });
    },
};

