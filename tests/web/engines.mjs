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

// What an engine cannot do here, and so which tests or parts of them it
// skips: Chromium's DevTools alone emulate a touch screen and zoom a page by
// its protocol; WebDriver classic can neither change the device pixel ratio
// of a page of WebKit's (its browser starts at one, webkit.mjs) nor stop a
// request.
export const cannot = {
    chromium: {},
    firefox: {touch: 'Firefox here has no touch screen to emulate', zoom: 'only Chromium\'s DevTools zoom a page'},
    webkit: {touch: 'WebKit here has no touch screen to emulate', zoom: 'only Chromium\'s DevTools zoom a page',
        ratio: 'WebKit\'s WebDriver changes no page\'s device pixel ratio', route: 'WebKit\'s WebDriver stops no request'},
};

async function launchChromium() {
    const browser = await chromium.launch(chromiumLaunch);
    return {
        engine: 'Chromium',
        async newContext(options) {
            return browser.newContext(options);
        },
        close: () => browser.close(),
    };
}

export function launch(engine) {
    return {chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit}[engine]();
}
