// Runs a test program of the layer built for the page (kubro_tests, the
// layer's and the rules' tests; seam_tests, the seam's) in Debian's headless
// Chromium: serves the web build on loopback (tools/serve.mjs), opens the
// program's page, PROGRAM.html, prints what the program prints and exits with
// its exit code. The arguments after the program's name are the program's
// (gtest's --gtest_filter=... and the like); the KUBRO_* variables of the
// environment are its environment. The page's ratio is the runner's to change: the
// program asks for it (vcl/web/WebTesting.cpp) as a window moved to a screen
// of another ratio.
//   node tests/web/gtest.mjs BUILD_WEB PROGRAM [ARGUMENTS...]
import {spawn} from 'node:child_process';
import {dirname, join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

import {chromium} from '@playwright/test';

const [build, program, ...programArguments] = process.argv.slice(2);
if (!build || !program) {
    console.error('usage: node gtest.mjs BUILD_WEB PROGRAM [ARGUMENTS...]');
    process.exit(2);
}
// Room for the test windows side by side, also with the page zoomed to 300 %.
const viewport = {width: 1280, height: 1024};

// The server, on a port the system picks; it says which.
async function serve(folder) {
    const script = join(dirname(fileURLToPath(import.meta.url)), '../../tools/serve.mjs');
    const server = spawn(process.execPath, [script, folder, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    // Its output ends when it does; one that has not said where it serves
    // within 30 s is ended.
    const givenUp = setTimeout(() => server.kill(), 30_000);
    try {
        for await (const line of createInterface({input: server.stdout})) {
            const address = line.match(/http:\/\/127\.0\.0\.1:\d+\//);
            if (address)
                return {server, address: address[0]};
        }
    } finally {
        clearTimeout(givenUp);
    }
    server.kill();
    throw new Error('the server ended, or did not say where it serves within 30 s');
}

function addressOfTests(root) {
    const query = new URLSearchParams();
    for (const argument of programArguments)
        query.append('arg', argument);
    for (const [name, value] of Object.entries(process.env))
        if (name.startsWith('KUBRO_'))
            query.append('env', `${name}=${value}`);
    return `${root}${program}.html?${query}`;
}

async function run(page, root) {
    let finish, finished = false;
    const result = new Promise((resolve) => {
        finish = (code) => {
            finished = true;
            resolve(code);
        };
    });
    const fail = (why) => {
        if (!finished) {
            console.error(why);
            finish(1);
        }
    };
    await page.exposeFunction('kubroTestsPrint', (stream, line) => {
        (stream === 2 ? process.stderr : process.stdout).write(`${line}\n`);
    });
    await page.exposeFunction('kubroTestsExit', (code) => finish(code));
    // The page zoomed, as the browser's zoom does it: that many device pixels
    // per pixel, that many times fewer pixels across the viewport. (Chromium
    // tells a page of a new ratio only when its viewport's size changes too.)
    const session = await page.context().newCDPSession(page);
    await page.exposeFunction('kubroTestsSetRatio', (ratio) => session.send('Emulation.setDeviceMetricsOverride', {
        width: Math.round(viewport.width / ratio), height: Math.round(viewport.height / ratio),
        deviceScaleFactor: ratio, mobile: false}));
    // The browser's own complaints (a file not found, say).
    page.on('console', (message) => {
        if (message.type() === 'error')
            console.error(message.text());
    });
    // Anything the page throws (an abort of the program among it) ends the run.
    page.on('pageerror', (error) => fail(`The page failed: ${error.stack || error}`));
    page.on('crash', () => fail('The page crashed'));
    page.context().browser().on('disconnected', () => fail('The browser ended'));
    await page.goto(addressOfTests(root));
    return result;
}

const {server, address} = await serve(build);
// However the run ends.
process.on('exit', () => server.kill());
let browser;
try {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        // Run as root it needs no sandbox; it reaches for nothing but loopback.
        args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run',
            '--disable-sync'],
    });
    const page = await browser.newPage({viewport, deviceScaleFactor: 1});
    process.exitCode = await run(page, address);
} catch (error) {
    console.error(error);
    process.exitCode = 1;
} finally {
    await browser?.close();
    server.kill();
}
