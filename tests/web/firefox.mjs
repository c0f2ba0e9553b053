// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core
// (no geckodriver, no browser of its own): a browser per run, a context of
// its own (storage, service workers) per test, and pages offering what the
// tests use of Playwright's (engine-page.mjs).
import puppeteer from 'puppeteer-core';

import {EnginePage, consoleMessage} from './engine-page.mjs';

class FirefoxPage extends EnginePage {
    constructor(owner, page, options) {
        super(owner, options);
        this.page = page;
        this.ratio = options.deviceScaleFactor || 1;
        this.baseURL = options.baseURL;
        page.on('console', (message) => this.emit('console', consoleMessage(message.type(), message.text())));
        page.on('pageerror', (error) => this.emit('pageerror', error));
        const mouse = page.mouse;
        this.mouse = {
            move: (x, y) => mouse.move(x, y),
            click: (x, y) => mouse.click(x, y),
            dblclick: (x, y) => mouse.click(x, y, {count: 2}),
            down: () => mouse.down(),
            up: () => mouse.up(),
        };
        // Playwright's names of keys where they differ from puppeteer's.
        this.keyboard = {press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key)};
        this.touchscreen = {tap: (x, y) => page.touchscreen.tap(x, y)};
    }

    async start() {
        await this.page.setViewport({...this.viewport, deviceScaleFactor: this.ratio});
    }

    goto(url) {
        return this.page.goto(new URL(url, this.baseURL).href);
    }

    reload() {
        return this.page.reload();
    }

    bringToFront() {
        return this.page.bringToFront();
    }

    close() {
        return this.page.close();
    }

    evaluateSource(source) {
        return this.page.evaluate(source);
    }

    addInitScript(script) {
        return this.page.evaluateOnNewDocument(typeof script === 'function' ? `(${script})()` : script.content);
    }

    exposeFunction(name, fn) {
        return this.page.exposeFunction(name, fn);
    }

    // Requests whose URL matches the glob (** anything, * anything but a
    // slash) go to the handler, which aborts them or lets them go on.
    async route(glob, handler) {
        const pattern = new RegExp(`^${glob.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*\*/g, '\0')
            .replace(/\*/g, '[^/]*').replace(/\0/g, '.*')}$`);
        if (!this.routes) {
            this.routes = [];
            await this.page.setRequestInterception(true);
            this.page.on('request', (request) => {
                const route = this.routes.find((candidate) => candidate.pattern.test(request.url()));
                if (!route)
                    return request.continue();
                return route.handler({abort: () => request.abort(), continue: () => request.continue()});
            });
        }
        this.routes.push({pattern, handler});
    }

    async setViewportSize(viewport) {
        this.viewport = {...viewport};
        await this.page.setViewport({...viewport, deviceScaleFactor: this.ratio});
    }

    // The page zoomed: that many device pixels a pixel, as many times fewer
    // pixels across.
    async setRatio(ratio, size) {
        this.ratio = ratio;
        await this.setViewportSize({width: Math.round(size.width / ratio), height: Math.round(size.height / ratio)});
    }

    picture() {
        return this.page.screenshot();
    }
}

class FirefoxContext {
    engine = 'Firefox';

    constructor(context, options) {
        this.context = context;
        this.options = options;
        this.opened = [];
    }

    async newPage() {
        const page = new FirefoxPage(this, await this.context.newPage(), this.options);
        await page.start();
        this.opened.push(page);
        return page;
    }

    close() {
        return this.context.close();
    }
}

// Firefox has no touch screen to emulate over BiDi, but its preferences
// make one: a primary pointer that is coarse and cannot hover (a finger, as
// CSS's pointer and hover media features see it), and touch events, which
// puppeteer's taps then bring, with the mouse's events a browser sends
// after a tap. A browser of such preferences is started the first time a
// context with a touch screen is asked for.
const Coarse = 1;
const touchScreen = {'ui.primaryPointerCapabilities': Coarse, 'ui.allPointerCapabilities': Coarse,
    'dom.w3c_touch_events.enabled': 1};

function launchOne(preferences) {
    return puppeteer.launch({
        browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
        // Nothing fetched from elsewhere: no updates, no telemetry, no
        // suggestions (it reaches for nothing but loopback anyway).
        extraPrefsFirefox: {'app.update.enabled': false, 'datareporting.policy.dataSubmissionEnabled': false,
            'browser.shell.checkDefaultBrowser': false, ...preferences},
    });
}

export async function launchFirefox() {
    const browser = await launchOne({});
    let touching = null;
    return {
        engine: 'Firefox',
        // A context of its own: its storage and service workers its own.
        async newContext(options) {
            if (options.hasTouch)
                touching ??= launchOne(touchScreen);
            const owner = options.hasTouch ? await touching : browser;
            return new FirefoxContext(await owner.createBrowserContext(), options);
        },
        async close() {
            await (await touching?.catch(() => null))?.close();
            await browser.close();
        },
    };
}
