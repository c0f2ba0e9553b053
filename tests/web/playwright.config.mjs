// The browser tests: Debian's Chromium, headless, on pages served from the
// web build on loopback; run inside a network namespace of loopback alone
// (see tools/run-tests), one test at a time.
import {defineConfig} from '@playwright/test';

const build = process.env.KUBRO_WEB_BUILD || '../../build-web';
const port = 8765;

export default defineConfig({
    testDir: '.',
    testMatch: '*.test.mjs',
    // Each test's record: what the page said, and for a failed test a
    // picture of the page as it was when it failed.
    outputDir: `${build}/test-records`,
    workers: 1,
    retries: 0,
    timeout: 90_000,
    expect: {timeout: 20_000},
    reporter: [['list']],
    use: {
        screenshot: 'only-on-failure',
        baseURL: `http://127.0.0.1:${port}/`,
        viewport: {width: 480, height: 480},
        launchOptions: {
            executablePath: '/usr/bin/chromium',
            // Run as root it needs no sandbox; it reaches for nothing but loopback.
            args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
                '--no-first-run', '--disable-sync'],
        },
    },
    webServer: {
        command: `node ../../tools/serve.mjs ${build} ${port}`,
        url: `http://127.0.0.1:${port}/site/index.html`,
        reuseExistingServer: false,
        timeout: 30_000,
    },
});
