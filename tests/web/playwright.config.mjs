// The browser tests: in the engine KUBRO_ENGINE names (Chromium unless told;
// Firefox ESR and WebKitGTK too, see engines.mjs), Debian's, on pages served
// from the web build on loopback; run inside a network namespace of loopback
// alone (see tools/run-tests), one test at a time. The server's own tests
// need no browser and run with Chromium's.
import {defineConfig} from '@playwright/test';

import {chromiumLaunch} from './engines.mjs';

const build = process.env.KUBRO_WEB_BUILD || '../../build-web';
const engine = process.env.KUBRO_ENGINE || 'chromium';
const port = 8765;

export default defineConfig({
    testDir: '.',
    testMatch: '*.test.mjs',
    testIgnore: engine === 'chromium' ? [] : ['serve.test.mjs'],
    // Each test's record: what the page said, and for a failed test a
    // picture of the page as it was when it failed.
    outputDir: `${build}/test-records/${engine}`,
    workers: 1,
    retries: 0,
    // Each WebDriver command is a round trip to another process, and WebKit
    // runs the page's WebAssembly slower: a limit, not a measure.
    timeout: {chromium: 90_000, firefox: 180_000, webkit: 300_000}[engine],
    expect: {timeout: 20_000},
    reporter: [['list']],
    use: {
        screenshot: 'only-on-failure',
        baseURL: `http://127.0.0.1:${port}/`,
        viewport: {width: 480, height: 480},
        launchOptions: chromiumLaunch,
    },
    webServer: {
        command: `node ../../tools/serve.mjs ${build} ${port}`,
        url: `http://127.0.0.1:${port}/site/index.html`,
        reuseExistingServer: false,
        timeout: 30_000,
    },
});
