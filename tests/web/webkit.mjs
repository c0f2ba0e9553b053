// WebKitGTK's MiniBrowser from Debian's webkit2gtk-driver, driven by its
// WebKitWebDriver over classic WebDriver (plain HTTP from Node), on an Xvfb
// of its own: one driver per run (and one more for each other device pixel
// ratio asked for), a browser session per test (storage and
// service workers its own), its pages windows of that session, offering what
// the tests use of Playwright's (engine-page.mjs).
//
// Classic WebDriver has no scripts put in before a page's own, no console
// and no functions the page may call back. So a page is opened by another
// page of its origin (window.open), which puts the tests' scripts into the
// new window while it still holds its first, blank document: a document of
// the same origin that follows takes over that window's globals, as browsers
// do, and the page's own scripts find them there. What the page says and
// calls is gathered there and fetched every 100 ms. A reload is such a
// visit again.
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {createServer} from 'node:net';

import {EnginePage, consoleMessage} from './engine-page.mjs';
import {until, within} from './waits.mjs';

const MiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const keys = {Enter: '\uE007', Escape: '\uE00C', Space: '\uE00D', Tab: '\uE004'};
// GTK's double-click distance, and a player's pause between two clicks on
// one spot, past GTK's double-click time (400 ms).
const doubleClickDistance = 5;
const playersPause = 500;

// Gathers what the page says on its console and what it throws, put in
// before the tests' own scripts.
function gatherSaid() {
    const said = window.kubroSaid = [];
    for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
        const original = console[type];
        console[type] = (...parts) => {
            said.push(['console', type === 'warn' ? 'warning' : type, parts.map(String).join(' ')]);
            return original.apply(console, parts);
        };
    }
    addEventListener('error', (event) => said.push(['pageerror', event.message]));
    addEventListener('unhandledrejection', (event) => said.push(['pageerror', String(event.reason)]));
}

// One WebDriver session: its commands one after the other, each in the
// window it is for.
class Session {
    constructor(driver, id) {
        this.driver = driver;
        this.id = id;
        this.queue = Promise.resolve();
        this.current = null;
    }

    command(method, path, body, window) {
        const run = async () => {
            if (window && window !== this.current) {
                await this.driver.request('POST', `/session/${this.id}/window`, {handle: window});
                this.current = window;
            }
            const answer = await this.driver.request(method, `/session/${this.id}${path}`, body);
            if (method === 'DELETE' && path === '/window')
                this.current = null;
            return answer;
        };
        const result = this.queue.then(run);
        this.queue = result.catch(() => undefined);
        return result;
    }
}

class WebKitPage extends EnginePage {
    constructor(owner, handle, options) {
        super(owner, options);
        this.handle = handle;
        this.baseURL = options.baseURL;
        this.scripts = [`(${gatherSaid})();`];
        this.exposed = new Map();
        const pointer = (actions) => this.run('POST', '/actions', {actions: [{type: 'pointer', id: 'mouse',
            parameters: {pointerType: 'mouse'}, actions}]});
        const at = (x, y) => ({type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'});
        const press = [{type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}];
        // Where and when the last press was, as the page's command came back
        // (the press itself went before).
        let last = null;
        const pressing = async (x, y, actions) => {
            await pointer(actions);
            last = {x, y, at: Date.now()};
        };
        this.mouse = {
            move: (x, y) => pointer([at(x, y)]),
            // GTK takes a second press near the first within its double-click
            // time for a double-click (its defaults, 400 ms and 5 pixels), and
            // so does WebKit. A player who means two clicks on one spot waits
            // that long between them; so does this one, from the driver's
            // side, where the time between two presses can only seem shorter
            // than the browser saw it.
            click: (x, y) => {
                const near = last && Math.max(Math.abs(x - last.x), Math.abs(y - last.y)) <= doubleClickDistance;
                const waited = near ? Date.now() - last.at : Infinity;
                const pace = waited < playersPause ? [{type: 'pause', duration: playersPause - waited}] : [];
                return pressing(x, y, [at(x, y), ...pace, ...press]);
            },
            dblclick: (x, y) => pressing(x, y, [at(x, y), ...press, ...press]),
        };
        this.keyboard = {
            press: (key) => {
                const value = keys[key] ?? key;
                return this.run('POST', '/actions', {actions: [{type: 'key', id: 'keys',
                    actions: [{type: 'keyDown', value}, {type: 'keyUp', value}]}]});
            },
        };
        // What the page said and called since the last time.
        this.gathering = setInterval(() => this.gather().catch(() => undefined), 100);
        this.gathering.unref();
    }

    run(method, path, body) {
        return this.owner.session.command(method, path, body, this.handle);
    }

    async gather() {
        if (!this.handle)
            return;
        const {said = [], calls = []} = await this.evaluateSource(
            '({said: (window.kubroSaid || []).splice(0), calls: (window.kubroCalls || []).splice(0)})') || {};
        for (const [kind, type, text] of said)
            this.emit(kind, kind === 'console' ? consoleMessage(type, text) : new Error(type));
        for (const [name, args] of calls)
            this.exposed.get(name)?.(...args);
    }

    async evaluateSource(source) {
        const result = await this.run('POST', '/execute/async', {args: [], script: `const done = arguments[0];
            Promise.resolve().then(() => (${source})).then(
                (value) => done({value: value === undefined ? null : value, undefined: value === undefined}),
                (error) => done({error: String(error && error.stack || error)}));`});
        if (result.error)
            throw new Error(`in the page: ${result.error}`);
        return result.undefined ? undefined : result.value;
    }

    addInitScript(script) {
        this.scripts.push(typeof script === 'function' ? `(${script})();` : script.content);
    }

    // Calls from the page come through the queue the gatherer fetches.
    exposeFunction(name, fn) {
        this.exposed.set(name, fn);
        this.scripts.push(`window[${JSON.stringify(name)}] = (...args) => (window.kubroCalls ||= []).push([${JSON.stringify(name)}, args]);`);
    }

    // Opens the URL in a window of its own, opened by a page of its origin
    // with the tests' scripts put in first, and waits for its load.
    async goto(url) {
        const address = new URL(url, this.baseURL).href;
        const opener = await this.owner.openerOf(new URL(address).origin);
        const session = this.owner.session;
        const before = await session.command('GET', '/window/handles');
        await session.command('POST', '/execute/sync', {args: [address, this.viewport, this.scripts.join('\n')],
            script: `const [address, size, scripts] = arguments;
                const opened = window.open(address, '_blank', 'width=' + size.width + ',height=' + size.height);
                opened.eval(scripts);`}, opener);
        const handle = (await session.command('GET', '/window/handles')).find((handle) => !before.includes(handle));
        if (this.handle)
            await this.run('DELETE', '/window');
        this.handle = handle;
        this.address = address;
        await this.setViewportSize(this.viewport);
        await until(30_000, `load of ${address}`, async () => {
            const [at, state] = await this.evaluateSource('[location.href, document.readyState]');
            return at !== 'about:blank' && state === 'complete';
        });
    }

    reload() {
        return this.goto(this.address);
    }

    // Its window made the current one, which focuses it.
    bringToFront() {
        return this.run('POST', '/window', {handle: this.handle});
    }

    async close() {
        clearInterval(this.gathering);
        if (this.handle)
            await this.run('DELETE', '/window');
        this.handle = null;
    }

    // The window's size that gives the viewport asked for.
    async setViewportSize(viewport) {
        this.viewport = {...viewport};
        let width = viewport.width, height = viewport.height;
        for (let tries = 0; tries < 2; ++tries) {
            await this.run('POST', '/window/rect', {width, height});
            const inner = await this.evaluateSource('[innerWidth, innerHeight]');
            width += viewport.width - inner[0];
            height += viewport.height - inner[1];
        }
    }

    // The view's picture: an element's picture of a canvas here loses its
    // last rows.
    async picture() {
        return Buffer.from(await this.run('GET', '/screenshot'), 'base64');
    }

    stop() {
        clearInterval(this.gathering);
    }
}

// A browser of its own: a session, whose first window, blank, and the
// openers stay open, so that closing the tests' pages never ends it.
class WebKitContext {
    engine = 'WebKit';

    constructor(driver, options) {
        this.driver = driver;
        this.options = options;
        this.opened = [];
    }

    async start() {
        const created = await this.driver.request('POST', '/session', {capabilities: {alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {binary: MiniBrowser, args: ['--automation', '--javascript-can-open-windows-automatically=true']},
        }}});
        this.session = new Session(this.driver, created.sessionId);
        await this.session.command('POST', '/timeouts', {script: 120_000, pageLoad: 60_000});
        this.first = await this.session.command('GET', '/window');
    }

    // A page has a window once it goes somewhere.
    newPage() {
        const page = new WebKitPage(this, null, this.options);
        this.opened.push(page);
        return page;
    }

    // A window showing a page of the origin (the server's answer to a name
    // it has no file for), which opens the tests' pages there; opened once,
    // and kept, so that it opens them also when the server has gone.
    async openerOf(origin) {
        this.openers ??= new Map();
        if (!this.openers.has(origin)) {
            const {handle} = await this.session.command('POST', '/window/new', {type: 'window'});
            await this.session.command('POST', '/url', {url: `${origin}/kubro-opener`}, handle);
            this.openers.set(origin, handle);
        }
        return this.openers.get(origin);
    }

    async close() {
        for (const page of this.opened)
            page.stop();
        await this.session.command('DELETE', '');
    }
}

// A port nothing listens on yet, for the driver.
async function freePort() {
    const probe = createServer().listen(0, '127.0.0.1');
    await once(probe, 'listening');
    const {port} = probe.address();
    probe.close();
    await once(probe, 'close');
    return port;
}

// A WebKitWebDriver on the X display, whose browsers draw at GTK's scale
// (GDK_SCALE): that many device pixels a pixel, a whole number, from their
// start on.
async function startDriver(display, scale) {
    const port = await freePort();
    const child = spawn('WebKitWebDriver', [`--port=${port}`],
        {env: {...process.env, DISPLAY: display, GDK_SCALE: String(scale)}, stdio: ['ignore', 'ignore', 'inherit']});
    const driver = {
        child,
        async request(method, path, body) {
            const response = await fetch(`http://127.0.0.1:${port}${path}`, {
                method, headers: {'Content-Type': 'application/json'}, body: body === undefined ? undefined : JSON.stringify(body),
            });
            const {value} = await response.json();
            if (value && value.error)
                throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
            return value;
        },
    };
    // Ready once it answers that it is.
    await until(30_000, `word from WebKitWebDriver at ${scale}x that it is ready`, () => {
        if (child.exitCode !== null)
            throw new Error(`WebKitWebDriver ended with ${child.exitCode}`);
        return driver.request('GET', '/status').then((status) => status.ready, () => false);
    });
    return driver;
}

// WebDriver classic gives no page another device pixel ratio; a browser
// started at GTK's scale has it, so a context asking for a ratio has its own
// driver at that scale (started the first time one asks). GTK scales X
// windows by whole numbers alone.
export async function launchWebKit() {
    // Without -noreset the server resets each time its last client goes, as
    // one test's browser closes, and the next test's browser, connecting
    // then, is refused ("cannot open display") and its session never starts.
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
        {stdio: ['ignore', 'ignore', 'inherit', 'pipe']});
    // It names its display once it listens, or ends.
    const [number] = await within(30_000, 'display named by Xvfb', once(xvfb.stdio[3], 'data')).catch((error) => {
        xvfb.kill();
        throw error;
    });
    const display = `:${String(number).trim()}`;
    const drivers = new Map();
    const driverAt = (scale) => {
        if (!Number.isInteger(scale))
            throw new Error(`WebKit here draws at whole device pixel ratios alone, not ${scale}`);
        if (!drivers.has(scale))
            drivers.set(scale, startDriver(display, scale));
        return drivers.get(scale);
    };
    try {
        await driverAt(1);
    } catch (error) {
        xvfb.kill();
        throw error;
    }
    return {
        engine: 'WebKit',
        async newContext(options) {
            const context = new WebKitContext(await driverAt(options.deviceScaleFactor || 1), options);
            await context.start();
            return context;
        },
        async close() {
            const children = [];
            for (const driver of drivers.values())
                children.push((await driver.catch(() => null))?.child);
            for (const child of [...children, xvfb]) {
                if (child && child.exitCode === null && child.signalCode === null) {
                    const ended = once(child, 'exit');
                    child.kill();
                    await ended;
                }
            }
        },
    };
}
