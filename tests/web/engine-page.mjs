// What the page under test offers the browser tests in Firefox and WebKit:
// the part of Playwright's Page that they use (evaluate, init scripts, the
// mouse and the keys, locators and the matchers on them, pictures), built on
// the few calls each engine's driver makes (firefox.mjs, webkit.mjs). In
// Chromium the tests have Playwright's own.
import {writeFileSync} from 'node:fs';

// The elements a locator's steps find, run in the page: CSS selectors, and
// roles by their element with the name they show.
function queryAll(steps) {
    let found = [document];
    for (const step of steps) {
        const next = [];
        for (const root of found) {
            if (step.css) {
                next.push(...root.querySelectorAll(step.css));
                continue;
            }
            const tag = step.role === 'heading' ? (step.level ? `h${step.level}` : 'h1, h2, h3, h4, h5, h6') : step.role;
            for (const element of root.querySelectorAll(tag)) {
                const name = (element.getAttribute('aria-label') || element.textContent).trim();
                if (step.name === undefined || name === step.name)
                    next.push(element);
            }
        }
        found = next;
    }
    return found;
}

function visible(element) {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
}

const normalised = (text) => String(text).replace(/\s+/g, ' ').trim();

// Polls what read() gives until check() on it is what the matcher wants
// (not, for expect(...).not), or the time is up; answered as Playwright's
// own locators answer its matchers.
async function poll(read, check, {isNot = false, timeout = 5000} = {}) {
    const until = Date.now() + timeout;
    for (;;) {
        const value = await read();
        const matches = check(value);
        if (matches !== isNot || Date.now() >= until)
            return {matches, received: {value}, log: [], timedOut: matches === isNot};
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const textCheck = (expectedText) => (value) => {
    const [expected] = expectedText;
    if (expected.regexSource !== undefined)
        return new RegExp(expected.regexSource, expected.regexFlags).test(value);
    return expected.normalizeWhiteSpace ? normalised(value) === normalised(expected.string) : value === expected.string;
};

export class Locator {
    _apiName = 'Locator';

    constructor(page, steps) {
        this.page = page;
        this.steps = steps;
    }

    locator(css) {
        return new Locator(this.page, [...this.steps, {css}]);
    }

    getByRole(role, options = {}) {
        return new Locator(this.page, [...this.steps, {role, ...options}]);
    }

    // fn(elements, arg) in the page, on every element found.
    all(fn, arg) {
        return this.page.evaluateSource(`(${fn})((${queryAll})(${JSON.stringify(this.steps)}), ${JSON.stringify(arg)}, ${visible})`);
    }

    count() {
        return this.all((elements) => elements.length);
    }

    async boundingBox() {
        return this.all((elements) => {
            if (!elements.length)
                return null;
            const box = elements[0].getBoundingClientRect();
            return {x: box.x, y: box.y, width: box.width, height: box.height};
        });
    }

    // As Playwright's, it waits for the element to be there.
    async evaluate(fn, arg) {
        await poll(() => this.count(), (n) => n > 0, {timeout: 20_000});
        return this.all(`(elements, arg) => (${fn})(elements[0], arg)`, arg);
    }

    async centre() {
        const placed = await poll(() => this.all((elements, _, visible) =>
            elements.length && visible(elements[0]) ? elements[0].getBoundingClientRect().toJSON() : null), Boolean,
        {timeout: 20_000});
        const box = placed.received.value;
        if (!box)
            throw new Error(`nothing visible for ${JSON.stringify(this.steps)}`);
        return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    }

    async click() {
        const {x, y} = await this.centre();
        await this.page.mouse.click(x, y);
    }

    async tap() {
        const {x, y} = await this.centre();
        await this.page.touchscreen.tap(x, y);
    }

    // The matchers' side of a locator, as Playwright's expect calls it.
    async _expect(expression, options) {
        switch (expression) {
        case 'to.have.count':
            return poll(() => this.count(), (n) => n === options.expectedNumber, options);
        case 'to.be.visible':
        case 'to.be.hidden': {
            const shown = expression === 'to.be.visible';
            return poll(() => this.all((elements, _, visible) => elements.length > 0 && visible(elements[0])),
                (seen) => seen === shown, options);
        }
        case 'to.have.text':
            return poll(() => this.all((elements) => elements.length ? elements[0].textContent : null),
                textCheck(options.expectedText), options);
        default:
            throw new Error(`${expression} is not offered in this engine`);
        }
    }
}

// A page of an engine; the engine's class gives evaluateSource, goto,
// reload, bringToFront, close, addInitScript, exposeFunction, screenshot, the mouse, the
// keys and the viewport's size.
export class EnginePage {
    _apiName = 'Page';

    constructor(owner, {viewport}) {
        this.owner = owner;
        this.viewport = {...viewport};
        this.listeners = {};
        this.touchscreen = {tap: () => { throw new Error(`${owner.engine} has no touch screen here`); }};
    }

    evaluate(fn, arg) {
        return this.evaluateSource(typeof fn === 'function' ? `(${fn})(${JSON.stringify(arg)})` : fn);
    }

    locator(css) {
        return new Locator(this, [{css}]);
    }

    getByRole(role, options = {}) {
        return new Locator(this, [{role, ...options}]);
    }

    mainFrame() {
        return {
            _expect: (expression, options) => {
                if (expression !== 'to.have.title')
                    throw new Error(`${expression} is not offered in this engine`);
                return poll(() => this.evaluateSource('document.title'), textCheck(options.expectedText), options);
            },
        };
    }

    context() {
        return this.owner;
    }

    viewportSize() {
        return {...this.viewport};
    }

    waitForTimeout(milliseconds) {
        return new Promise((resolve) => setTimeout(resolve, milliseconds));
    }

    on(event, listener) {
        (this.listeners[event] ||= []).push(listener);
    }

    emit(event, value) {
        for (const listener of this.listeners[event] || [])
            listener(value);
    }

    // Playwright's screenshot takes a path and gives the bytes.
    async screenshot({path} = {}) {
        const png = await this.picture();
        if (path)
            writeFileSync(path, png);
        return png;
    }
}

// What an engine says on a page's console, as Playwright gives it.
export const consoleMessage = (type, text) => ({type: () => type, text: () => text});
