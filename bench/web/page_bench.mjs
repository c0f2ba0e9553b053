// The page's benchmarks, in one of Debian's engines (tests/web/engines.mjs:
// Chromium unless told): the bytes each file of the site takes on the wire
// (gzip, as served), the first paint and the window's first showing after a
// reload against the empty canvas page, the main thread's script while the
// game waits (in Chromium, from its own metrics), and the walk's step. Beside
// what it prints for a reader, each figure comes on a line "result KEY VALUE"
// for tools/run-benchmarks, KEY beginning with web.; bench/goals.mjs names
// the keys. Run inside a loopback-only network namespace:
// node page_bench.mjs BUILD_WEB [RELOADS] [IDLE_SECONDS] [WALKS] [--engine=chromium|firefox|webkit]
import {spawn} from 'node:child_process';
import {readdirSync, statSync} from 'node:fs';
import {get} from 'node:http';
import {resolve} from 'node:path';

const named = process.argv.slice(2).filter((argument) => argument.startsWith('--engine='));
const [build, reloads = '20', idleSeconds = '10', walks = '5'] =
    process.argv.slice(2).filter((argument) => !argument.startsWith('--engine='));
// The player reads what it knows of the board from this build.
process.env.KUBRO_WEB_BUILD = resolve(build);
const {engines, launch} = await import('../../tests/web/engines.mjs');
const {CellSide, Header, codeColours, readerScript, moves} = await import('../../tests/web/player.mjs');
const engine = named.length ? named[0].slice('--engine='.length) : 'chromium';
if (!engines.includes(engine))
    throw new Error(`--engine names no engine of ${engines.join(', ')}: ${engine}`);
const result = (key, value) => console.log(`result web.${key} ${value}`);
const port = 8766;
const base = `http://127.0.0.1:${port}/`;
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// What fn gives in the page once it gives something, asked for every 50 ms
// (evaluate is what the three engines' pages offer alike); within a minute,
// or the run ends saying what did not come.
async function until(page, what, fn, arg) {
    const bound = Date.now() + 60_000;
    for (;;) {
        const value = await page.evaluate(fn, arg);
        if (value)
            return value;
        if (Date.now() > bound)
            throw new Error(`${engine}: no ${what} within a minute`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const server = spawn('node', [new URL('../../tools/serve.mjs', import.meta.url).pathname, build, String(port)],
    {stdio: ['ignore', 'pipe', 'inherit']});
await new Promise((resolve) => server.stdout.once('data', resolve));
const browser = await launch(engine);
console.log(`engine: ${engine}`);

// Each context ends with the run, however it ends.
const contexts = [];
try {
    // Bytes on the wire: what the server sends for each file of the site.
    const sent = (path) => new Promise((resolve, reject) => {
        get(base + path, {headers: {'Accept-Encoding': 'gzip'}}, (response) => {
            let bytes = 0;
            response.on('data', (chunk) => { bytes += chunk.length; });
            response.on('end', () => resolve(bytes));
        }).on('error', reject);
    });
    // The app's icons are fetched only when the page is installed as an app.
    const totals = {play: 0, install: 0};
    console.log('bytes on the wire (gzip where it helps):');
    for (const file of readdirSync(`${build}/site`).sort()) {
        const bytes = await sent(`site/${file}`);
        const when = file.startsWith('icon-') ? 'install' : 'play';
        totals[when] += bytes;
        console.log(`  ${file}: ${bytes}${when === 'install' ? ' (when installed)' : ''}`);
        // By the file's name without its content's hash, which each build changes.
        result(`file.${when}.${file.replace(/\.[0-9a-f]{12}\./, '.')}`, bytes);
        if (file.endsWith('.wasm')) {
            result('bytes.wasm', bytes);
            result('bytes.wasm-uncompressed', statSync(`${build}/site/${file}`).size);
        }
    }
    console.log(`  total to play: ${totals.play}; with the icons of an installed app: ${totals.play + totals.install}`);
    result('bytes.play', totals.play);
    result('bytes.installed', totals.play + totals.install);

    // First contentful paint after a reload, the pages in turns: the game
    // as a player reloads it, answered by its service worker; the game with
    // its service worker kept out, fetched from the server as on a first
    // visit (in Chromium, whose driver alone keeps a service worker out);
    // the empty canvas page, which has none. Both pages paint their heading
    // first; the frame in which the window first shows painted is measured
    // too (a watcher on each animation frame). The game and the empty page
    // are pages of one context (WebKit's driver has one session at a time),
    // each brought to the front for its reload, since a browser paints only
    // the tab in front (Firefox's pages are tabs of one window).
    const pages = {game: 'site/index.html', unkept: 'site/index.html', empty: 'empty_canvas.html'};
    if (engine !== 'chromium')
        delete pages.unkept;
    const paints = {game: [], unkept: [], empty: []}, windows = {game: [], unkept: [], empty: []};
    const opened = {};
    const inContext = {};
    for (const serviceWorkers of pages.unkept ? ['allow', 'block'] : ['allow']) {
        inContext[serviceWorkers] = await browser.newContext({viewport: {width: 480, height: 480}, serviceWorkers});
        contexts.push(inContext[serviceWorkers]);
    }
    for (const [name, path] of Object.entries(pages)) {
        opened[name] = await inContext[name === 'unkept' ? 'block' : 'allow'].newPage();
        // The watcher leaves the frame's time, or what went wrong, where
        // until() reads it. It starts with the page's document: WebKit's
        // runner puts the scripts into a window before its page comes, and
        // a frame asked for by the blank document before it is never given.
        await opened[name].addInitScript(() => {
            const look = (now) => {
                try {
                    const shown = document.querySelector('#windows canvas:not([hidden])');
                    const middle = shown?.width && shown.getContext('2d').getImageData(shown.width >> 1, shown.height >> 1, 1, 1);
                    if (middle && middle.data[3] === 255)
                        window.kubroWindowShown = {at: now};
                    else
                        requestAnimationFrame(look);
                } catch (error) {
                    window.kubroWindowShown = {error: String(error)};
                }
            };
            addEventListener('DOMContentLoaded', () => requestAnimationFrame(look));
        });
        await opened[name].goto(base + path);
        await until(opened[name], 'window', () => Boolean(document.querySelector('#windows canvas:not([hidden])')));
    }
    const firstPaint = (page) => until(page, 'first-contentful-paint entry',
        () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    for (let i = 0; i < Number(reloads); ++i)
        for (const name of Object.keys(pages)) {
            await opened[name].bringToFront();
            await opened[name].reload();
            paints[name].push(await firstPaint(opened[name]));
            const shown = await until(opened[name], 'window shown painted', () => window.kubroWindowShown);
            if (shown.error)
                throw new Error(`${engine}: the watch for the window failed: ${shown.error}`);
            windows[name].push(shown.at);
        }
    result(`${engine}.reloads`, reloads);
    // The mean of the reloads, not their median: the engines tell these times
    // in steps of a few milliseconds, a tenth of what they are, so the
    // median of two pages jumps a whole step between runs where their means
    // stay put.
    const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
    for (const [what, key, times] of [['first paint', 'first-paint', paints], ['window first shown', 'window-shown', windows]]) {
        const game = mean(times.game), empty = mean(times.empty);
        const unkept = pages.unkept && mean(times.unkept);
        console.log(`${what} after a reload (mean of ${reloads}): game ${game.toFixed(1)} ms, ` +
            (unkept ? `game without its service worker ${unkept.toFixed(1)} ms, ` : '') +
            `empty canvas page ${empty.toFixed(1)} ms; ratio ${(game / empty).toFixed(2)}` +
            (unkept ? `, without its service worker ${(unkept / empty).toFixed(2)}` : ''));
        result(`${engine}.${key}.game-ms`, game);
        result(`${engine}.${key}.empty-ms`, empty);
        if (unkept)
            result(`${engine}.${key}.unkept-ms`, unkept);
    }

    // The main thread's script while the game waits for the player, from
    // Chromium's own metrics through its DevTools protocol, which the other
    // engines' drivers do not offer.
    if (engine === 'chromium') {
        const session = await opened.game.context().newCDPSession(opened.game);
        await session.send('Performance.enable');
        const metric = async (name) => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
        const scriptBefore = await metric('ScriptDuration'), tasksBefore = await metric('TaskDuration');
        await opened.game.waitForTimeout(Number(idleSeconds) * 1000);
        const script = (await metric('ScriptDuration')) - scriptBefore, tasks = (await metric('TaskDuration')) - tasksBefore;
        console.log(`idle over ${idleSeconds} s: script ${(script * 1000).toFixed(1)} ms, all main-thread tasks ` +
            `${(tasks * 1000).toFixed(1)} ms`);
        result(`${engine}.idle.seconds`, idleSeconds);
        result(`${engine}.idle.script-ms`, script * 1000);
        result(`${engine}.idle.tasks-ms`, tasks * 1000);
    }
    while (contexts.length)
        await contexts.pop().close();

    // The walk's step: a watcher between the page's tasks notes when the
    // ball shows on the next cell of its route, looking a millisecond after
    // its last look: looking between every two tasks had WebKitGTK's web
    // process read the canvas so often that it crashed itself (an assertion
    // of libwebkit2gtk's) in most runs.
    const steps = [];
    for (let walk = 0; walk < Number(walks); ++walk) {
        const context = await browser.newContext({viewport: {width: 480, height: 480}});
        contexts.push(context);
        const page = await context.newPage();
        await page.addInitScript({content: readerScript});
        await page.goto(base + pages.game);
        await until(page, 'first deal', () => window.kubroRead()?.board.flat().filter((b) => b).length === 3);
        const board = (await page.evaluate(() => window.kubroRead())).board;
        const move = moves(board).sort((a, b) => b.path.length - a.path.length)[0];
        const colour = board[move.from[0]][move.from[1]];
        const box = await page.locator('#windows canvas').boundingBox();
        const at = ([row, col]) => [box.x + col * CellSide + 15, box.y + Header + row * CellSide + 15];
        await page.mouse.click(...at(move.from));
        await until(page, 'frame', () => window.kubroRead().frames.length === 1);
        await page.evaluate(({path, colour}) => {
            const {facts} = window.kubroBoard;
            const side = facts.cellSide, header = facts.headerHeight;
            const [x, y] = facts.samples.find((sample) => sample.where === facts.toldApartAt).at;
            const canvas = document.querySelector('#windows canvas');
            const context = canvas.getContext('2d');
            const ratio = canvas.width / (10 * side);
            window.kubroSteps = [];
            let last = 0;
            const channel = new MessageChannel();
            channel.port1.onmessage = () => {
                for (let i = path.length - 1; i > last; --i) {
                    const [row, col] = path[i];
                    const p = context.getImageData(Math.floor((col * side + x) * ratio + 0.5),
                        Math.floor((header + row * side + y) * ratio + 0.5), 1, 1).data;
                    if (Math.abs(p[0] - colour[0]) + Math.abs(p[1] - colour[1]) + Math.abs(p[2] - colour[2]) < 30) {
                        window.kubroSteps.push(performance.now());
                        last = i;
                        break;
                    }
                }
                if (last < path.length - 1)
                    setTimeout(() => channel.port2.postMessage(0), 1);
            };
            channel.port2.postMessage(0);
        }, {path: move.path, colour: codeColours[colour]});
        await page.mouse.click(...at(move.to));
        await until(page, 'walk to its end', (n) => window.kubroSteps.length >= n, move.path.length - 1);
        const seen = await page.evaluate(() => window.kubroSteps);
        for (let i = 1; i < seen.length; ++i)
            steps.push(seen[i] - seen[i - 1]);
        await contexts.pop().close();
    }
    console.log(`walk step (median of ${steps.length} over ${walks} walks): ${median(steps).toFixed(2)} ms`);
    result(`${engine}.walk.walks`, walks);
    result(`${engine}.walk.steps`, steps.length);
    result(`${engine}.walk.step-median-ms`, median(steps));
} finally {
    for (const context of contexts)
        await context.close().catch(() => undefined);
    await browser.close();
    server.kill();
}
