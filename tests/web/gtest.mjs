// Runs a test program of the layer's built for the page (kubro_tests, the
// layer's and the rules' tests, unless told another, such as seam_tests, the
// seam's) in a page of one of the
// three engines (engines.mjs): serves the web build on loopback
// (tools/serve.mjs), opens PROGRAM.html, prints what the program prints and
// exits with its exit code. The arguments after the options are the
// program's (gtest's --gtest_filter=... and the like); the KUBRO_* variables
// of the environment are its environment. The page's ratio is the runner's
// to change: the program asks for it (vcl/web/WebTesting.cpp) as a window
// moved to a screen of another ratio; where the engine cannot, the test that
// asks is left out.
//   node tests/web/gtest.mjs BUILD_WEB [--engine=chromium|firefox|webkit] [--program=NAME] [ARGUMENTS...]
import {spawn} from 'node:child_process';
import {dirname, join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

import {cannot, engines, launch} from './engines.mjs';
import {within} from './waits.mjs';

const [build, ...rest] = process.argv.slice(2);
const option = (name, otherwise) => {
    const given = rest.find((argument) => argument.startsWith(`--${name}=`));
    return given ? given.slice(name.length + 3) : otherwise;
};
const engine = option('engine', 'chromium');
const program = option('program', 'kubro_tests');
const programArguments = rest.filter((argument) => !/^--(engine|program)=/.test(argument));
if (!build || !engines.includes(engine)) {
    console.error(`usage: node gtest.mjs BUILD_WEB [--engine=${engines.join('|')}] [--program=NAME] [ARGUMENTS...]`);
    process.exit(2);
}
// What an engine leaves out, and why: the test that takes a window to a
// screen of another ratio where the runner cannot give the page one, and in
// WebKit the random play, which takes thousands of clicks to play a game to
// its end, and a click there takes a tenth of a second and more (every hand-
// back of the thread to the page costs milliseconds).
const leftOut = {
    'PicturesTest.AWindowMovedToAScreenOfAnotherRatioShowsThePicturesDrawnForIt': cannot[engine].ratio,
    'RatioTest.PicturesLieOnTheDevicePixelsOfTheWindowsRatioWhichIsToldBeforeItsWholeRepaint': cannot[engine].ratio,
    'RandomPlay.*': engine === 'webkit' ? 'too slow in WebKit here: it runs in Chromium and Firefox' : undefined,
};
for (const [tests, why] of Object.entries(leftOut)) {
    if (!why)
        continue;
    console.log(`${tests} left out: ${why}`);
    const at = programArguments.findIndex((argument) => argument.startsWith('--gtest_filter='));
    if (at < 0)
        programArguments.push(`--gtest_filter=*-${tests}`);
    else
        programArguments[at] += `${programArguments[at].slice('--gtest_filter='.length).includes('-') ? ':' : '-'}${tests}`;
}
// Room for the test windows side by side, also with the page zoomed to 300 %.
const viewport = {width: 1280, height: 1024};

// The bounds of the run's waits. The program prints a line as each of its
// tests starts and ends, and the longest, the random play, takes seconds: a
// program silent for this long waits for something that will not come (the
// page's one thread is given back to the browser meanwhile, so no watch in
// the program can tell). The page answers a question between two steps of
// the program, which never keeps its thread long.
const silence = 120_000;
const answer = 30_000;

// The server, on a port the system picks; it says which.
async function serve(folder) {
    const script = join(dirname(fileURLToPath(import.meta.url)), '../../tools/serve.mjs');
    const server = spawn(process.execPath, [script, folder, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    // Its output ends when it does.
    const served = async () => {
        for await (const line of createInterface({input: server.stdout})) {
            const address = line.match(/http:\/\/127\.0\.0\.1:\d+\//);
            if (address)
                return address[0];
        }
        throw new Error('the server ended before it served');
    };
    try {
        return {server, address: await within(answer, 'address from the page\'s server', served())};
    } catch (error) {
        server.kill();
        throw error;
    }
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

// The page zoomed, as the browser's zoom does it: that many device pixels
// per pixel, that many times fewer pixels across the viewport. (Chromium
// tells a page of a new ratio only when its viewport's size changes too.)
async function ratioSetter(page) {
    if (engine === 'chromium') {
        const session = await page.context().newCDPSession(page);
        return (ratio) => session.send('Emulation.setDeviceMetricsOverride', {
            width: Math.round(viewport.width / ratio), height: Math.round(viewport.height / ratio),
            deviceScaleFactor: ratio, mobile: false});
    }
    return cannot[engine].ratio ? null : (ratio) => page.setRatio(ratio, viewport);
}

// Runs the program to its exit, passing on what it prints: fetched from the
// page, with the program's requests for another ratio, as often as the page
// has anything new.
async function run(page, root) {
    let failure = null;
    // Anything the page throws (an abort of the program among it) ends the run.
    page.on('pageerror', (error) => { failure ??= `The page failed: ${error.stack || error}`; });
    // The browser's own complaints (a file not found, say).
    page.on('console', (message) => {
        if (message.type() === 'error')
            console.error(message.text());
    });
    const setRatio = await ratioSetter(page);
    if (setRatio)
        await page.addInitScript(() => {
            window.kubroTestsSetRatio = (ratio) => new Promise((resolve) => {
                window.kubroTestsRatioAsked = {ratio, resolve};
            });
        });
    await within(answer, `load of ${program}.html`, page.goto(addressOfTests(root)));
    // When the program last printed, and what.
    let heard = Date.now(), lastLine = '(nothing yet)';
    for (;;) {
        const asked = page.evaluate(() => {
            const tests = window.kubroTests;
            return {output: tests ? tests.output.splice(0) : [], exitCode: tests ? tests.exitCode : null,
                    ratio: window.kubroTestsRatioAsked ? window.kubroTestsRatioAsked.ratio : null};
        });
        const {output, exitCode, ratio} = await within(answer, 'answer from the page to what it printed', asked);
        for (const [stream, line] of output)
            (stream === 2 ? process.stderr : process.stdout).write(`${line}\n`);
        if (output.length) {
            heard = Date.now();
            lastLine = output[output.length - 1][1];
        }
        if (exitCode !== null)
            return exitCode;
        if (failure) {
            console.error(failure);
            return 1;
        }
        if (ratio !== null) {
            await within(answer, `page at the ratio ${ratio} the program asked for`, setRatio(ratio));
            await within(answer, `answer from the page to its new ratio`, page.evaluate(() => {
                const asked = window.kubroTestsRatioAsked;
                delete window.kubroTestsRatioAsked;
                asked.resolve();
            }));
            heard = Date.now();
            continue;
        }
        if (Date.now() - heard > silence) {
            console.error(`The program printed nothing for ${silence / 1000} s after "${lastLine}": `
                          + 'a wait in it has not ended.');
            return 1;
        }
        await page.waitForTimeout(50);
    }
}

const {server, address} = await serve(build);
// However the run ends.
process.on('exit', () => server.kill());
let browser, context;
try {
    browser = await launch(engine);
    context = await browser.newContext({viewport, deviceScaleFactor: 1});
    const page = await within(answer, `new page of ${engine}`, context.newPage());
    process.exitCode = await run(page, address);
} catch (error) {
    console.error(error);
    process.exitCode = 1;
} finally {
    await context?.close().catch(() => undefined);
    await browser?.close();
    server.kill();
}
