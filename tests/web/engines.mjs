// The three browser engines the page is tested in, from Debian's packages:
// Chromium (Playwright drives it, as its own tests' browser), Firefox ESR
// (firefox.mjs) and WebKitGTK (webkit.mjs). Each gives browsers whose
// contexts (storage and service workers of their own) open pages.
import {chromium} from '@playwright/test';

import {launchFirefox} from './firefox.mjs';
import {launchWebKit} from './webkit.mjs';

export const engines = ['chromium', 'firefox', 'webkit'];

// How Playwright starts Chromium: run as root it needs no sandbox; it
// reaches for nothing but loopback.
export const chromiumLaunch = {
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run',
        '--disable-sync'],
};

// A Chromium browser whose screen has that device pixel ratio, as a screen
// set to that scale (or the browser's zoom) gives one: the page is laid out
// in its device pixels. (Playwright's own deviceScaleFactor, over a browser
// of ratio 1, scales the page's picture after laying it out in fractions of
// a CSS pixel, which puts no element on a device pixel at most ratios but
// whole ones; a context at the ratio is asked for on top, which then scales
// nothing.)
export const chromiumAt = (ratio) => ({...chromiumLaunch,
    args: [...chromiumLaunch.args, `--force-device-scale-factor=${ratio}`]});

// What an engine cannot do here, and so which tests or parts of them it
// skips: Chromium's DevTools alone zoom a page by its protocol; WebDriver
// classic can neither change the device pixel ratio of a page of WebKit's
// (its browser starts at one, webkit.mjs) nor stop a request; GTK scales
// WebKit's windows by whole numbers alone; and a WebKit window on Xvfb has no
// touch screen.
export const cannot = {
    chromium: {},
    firefox: {zoom: 'only Chromium\'s DevTools zoom a page'},
    webkit: {touch: 'WebKit here has no touch screen to emulate', zoom: 'only Chromium\'s DevTools zoom a page',
        ratio: 'WebKit\'s WebDriver changes no page\'s device pixel ratio', route: 'WebKit\'s WebDriver stops no request',
        fraction: 'GTK draws WebKit\'s windows at whole device pixel ratios alone'},
};

// Chromium browsers by the ratio of their screen, each started the first
// time it is asked for.
export function chromiumScreens() {
    const browsers = new Map();
    return {
        at(ratio) {
            if (!browsers.has(ratio))
                browsers.set(ratio, chromium.launch(ratio === 1 ? chromiumLaunch : chromiumAt(ratio)));
            return browsers.get(ratio);
        },
        async close() {
            for (const browser of browsers.values())
                await (await browser.catch(() => null))?.close();
        },
    };
}

// A context at a ratio is a context of the browser at that ratio.
async function launchChromium() {
    const screens = chromiumScreens();
    await screens.at(1);
    return {
        engine: 'Chromium',
        async newContext(options = {}) {
            return (await screens.at(options.deviceScaleFactor || 1)).newContext(options);
        },
        close: () => screens.close(),
    };
}

export function launch(engine) {
    return {chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit}[engine]();
}
