// A player's eyes and hands on the page: the board read from the canvas's
// pixels as the game drew them, the texts it drew, clicks and taps on its
// cells and on "?", a move played to the end of its turn; and the page under
// test, in the engine KUBRO_ENGINE names (engines.mjs; Chromium unless told),
// whose policy must refuse nothing it does. What they know of the board
// is the build's board.json (tests/board.json.in), as the C++ tests know it.
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {test as playwrightTest, expect} from '@playwright/test';

import {cannot, chromiumScreens, engines, launch} from './engines.mjs';

export const engine = process.env.KUBRO_ENGINE || 'chromium';
if (!engines.includes(engine))
    throw new Error(`KUBRO_ENGINE names no engine of ${engines.join(', ')}: ${engine}`);
// What the engine cannot do here, by the test that would need it.
export const cannotHere = cannot[engine];

const build = process.env.KUBRO_WEB_BUILD || fileURLToPath(new URL('../../build-web', import.meta.url));
export const facts = JSON.parse(readFileSync(join(build, 'tests', 'board.json'), 'utf8'));
export const CellSide = facts.cellSide;
export const Header = facts.headerHeight;
export const Width = 10 * CellSide;
export const Height = Header + 10 * CellSide;
// The colour of each code, 0 for the empty tile, where the balls are told
// apart.
const toldApartAt = facts.samples.findIndex((sample) => sample.where === facts.toldApartAt);
export const codeColours = [facts.tile, ...facts.balls.map((ball) => ball.colours[toldApartAt])];

export const canvas = (page) => page.locator('#windows canvas');

// What the window shows now: the board (0 empty, 1 to 5 a ball's colour),
// the framed cells, the device pixels per pixel, the header's colours and
// pixels, the score, and the texts with the font each was drawn in. Runs in the page, with the facts of the board and the
// codes' colours as kubroBoard (see readerScript).
export function readWindow() {
    const {facts, codeColours} = window.kubroBoard;
    const side = facts.cellSide, top = facts.headerHeight;
    const [sampleX, sampleY] = facts.samples.find((sample) => sample.where === facts.toldApartAt).at;
    const shown = document.querySelector('#windows canvas');
    if (!shown)
        return null;
    const ratio = shown.width / (10 * side);
    const data = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    const device = (x) => Math.floor(x * ratio + 0.5);
    const atDevice = (x, y) => {
        const i = (y * shown.width + x) * 4;
        return [data[i], data[i + 1], data[i + 2]];
    };
    const at = (x, y) => atDevice(device(x), device(y));
    // The selection frame lies a pixel in from its cell's edge and is a
    // pixel wide, as the device pixels of one pixel fall: it is looked for
    // in the middle of its width.
    const inset = device(1), pen = Math.max(1, inset);
    const board = [], frames = [];
    for (let row = 0; row < 10; ++row) {
        const cells = [];
        for (let col = 0; col < 10; ++col) {
            const c = at(col * side + sampleX, top + row * side + sampleY);
            let best = 0, distance = Infinity;
            codeColours.forEach((colour, code) => {
                const d = (c[0] - colour[0]) ** 2 + (c[1] - colour[1]) ** 2 + (c[2] - colour[2]) ** 2;
                if (d < distance) {
                    distance = d;
                    best = code;
                }
            });
            cells.push(best);
            const f = atDevice(device(col * side) + inset + (pen >> 1), device(top + row * side + 14));
            if (f.every((level, i) => level === facts.frame[i]))
                frames.push([row, col]);
        }
        board.push(cells);
    }
    // The header's colours, and its pixels in a word (FNV-1a) to tell two
    // drawings of it apart.
    const header = {};
    let headerHash = 2166136261;
    for (let y = 0; y < device(top); ++y)
        for (let x = 0; x < shown.width; ++x) {
            const i = (y * shown.width + x) * 4;
            const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
            header[key] = (header[key] || 0) + 1;
            for (let k = 0; k < 3; ++k)
                headerHash = Math.imul(headerHash ^ data[i + k], 16777619) >>> 0;
        }
    // The score: the one number among the texts the window shows.
    const lettered = Object.values(shown.kubroTexts || {});
    const texts = lettered.map(({text}) => text);
    const score = Number(texts.find((text) => /^[0-9]+$/.test(text)));
    return {board, frames, ratio, header, headerHash, score, texts, lettered, width: shown.width, height: shown.height};
}

// The texts each canvas shows, by where they were drawn, with the font they
// were drawn in, kept on the canvas as kubroTexts. A window is drawn out of sight and put on its canvas whole;
// the texts of a drawing count once it is put on the canvas.
function watchTexts() {
    const drawn = new WeakMap();
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y, ...rest) {
        const pending = drawn.get(this.canvas) || {};
        pending[`${Math.round(x)},${Math.round(y)}`] = {text: String(text), font: this.font};
        drawn.set(this.canvas, pending);
        return fillText.call(this, text, x, y, ...rest);
    };
    const drawImage = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function(source, ...rest) {
        const result = drawImage.call(this, source, ...rest);
        if (drawn.has(source)) {
            this.canvas.kubroTexts = {...this.canvas.kubroTexts, ...drawn.get(source)};
            drawn.delete(source);
        }
        return result;
    };
}

// Each repaint's board as the page shows it, from now until stopWatching.
function watchBoards() {
    window.kubroSeen = [];
    window.kubroWatching = true;
    const frame = () => {
        if (!window.kubroWatching)
            return;
        const now = window.kubroRead();
        const last = window.kubroSeen[window.kubroSeen.length - 1];
        if (now && (!last || JSON.stringify(last) !== JSON.stringify(now.board)))
            window.kubroSeen.push(now.board);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

export async function startWatching(page) {
    await page.evaluate(watchBoards);
}

export async function stopWatching(page) {
    return page.evaluate(() => {
        window.kubroWatching = false;
        return window.kubroSeen;
    });
}

export async function look(page) {
    return page.evaluate(() => window.kubroRead());
}

export const countBalls = (board) => board.flat().filter((ball) => ball !== 0).length;
export const boardText = (board) => board.map((row) => row.map((b) => (b ? String(b) : '.')).join('')).join('\n');

// A point of the window's layout, in the page's pixels, at whatever scale
// the window is shown.
export async function pointOf(page, x, y) {
    const box = await canvas(page).boundingBox();
    return {x: box.x + x * box.width / Width, y: box.y + y * box.height / Height};
}

export async function clickAt(page, x, y) {
    const p = await pointOf(page, x, y);
    await page.mouse.click(p.x, p.y);
}

export const clickCell = (page, cell) => clickAt(page, cell[1] * CellSide + 15, Header + cell[0] * CellSide + 15);
export const QuestionMark = facts.questionMark;

// The reader of the window, as a script that puts it into a page with what
// it knows of the board, as window.kubroRead.
export const readerScript = `window.kubroBoard = ${JSON.stringify({facts, codeColours})};
window.kubroRead = ${readWindow.toString()};`;

// The page with the game's first deal painted; the reader of the window and
// the watcher of its texts go into the page before the game's own script.
export async function openGame(page, path = 'site/index.html') {
    await page.addInitScript({content: `${readerScript}\n(${watchTexts.toString()})();`});
    await page.goto(path);
    await expect.poll(async () => {
        const shown = await look(page);
        return shown ? countBalls(shown.board) : -1;
    }).toBe(3);
}

const neighbours = (cell) => [[0, 1], [1, 0], [0, -1], [-1, 0]].map(([dr, dc]) => [cell[0] + dr, cell[1] + dc])
    .filter(([r, c]) => r >= 0 && r < 10 && c >= 0 && c < 10);

// The shortest path of empty cells from a ball to a cell, the ball's cell
// first, or null. Searched outward from the ball, each cell's neighbours
// taken right, down, left, up, and each cell kept with the way that reached
// it first: of the shortest paths, that is the one the game walks, which
// takes at every step the first of those directions that leads on.
export function route(board, from, to) {
    const previous = new Map([[from.join(), null]]);
    const queue = [from];
    while (queue.length) {
        const cell = queue.shift();
        if (cell.join() === to.join()) {
            const path = [];
            for (let at = cell; at; at = previous.get(at.join()))
                path.unshift(at);
            return path;
        }
        for (const next of neighbours(cell))
            if (board[next[0]][next[1]] === 0 && !previous.has(next.join())) {
                previous.set(next.join(), cell);
                queue.push(next);
            }
    }
    return null;
}

// Every move the board allows, with its route.
export function moves(board) {
    const all = [];
    for (let r = 0; r < 10; ++r)
        for (let c = 0; c < 10; ++c) {
            if (!board[r][c])
                continue;
            for (let tr = 0; tr < 10; ++tr)
                for (let tc = 0; tc < 10; ++tc) {
                    if (board[tr][tc])
                        continue;
                    const path = route(board, [r, c], [tr, tc]);
                    if (path)
                        all.push({from: [r, c], to: [tr, tc], path});
                }
        }
    return all;
}

// The shortest move of at least that many steps.
export function longMove(board, steps) {
    return moves(board).filter((m) => m.path.length - 1 >= steps).sort((a, b) => a.path.length - b.path.length)[0];
}

export async function select(page, cell) {
    await clickCell(page, cell);
    await expect.poll(async () => (await look(page)).frames).toEqual([cell]);
}

// Whether five or more balls of one colour stand in a row, a column or a
// diagonal.
export function hasRun(board) {
    for (let r = 0; r < 10; ++r)
        for (let c = 0; c < 10; ++c)
            for (const [dr, dc] of [[0, 1], [1, 0], [1, 1], [1, -1]]) {
                let n = 0;
                while (n < 5 && r + n * dr < 10 && c + n * dc >= 0 && c + n * dc < 10 && board[r][c]
                       && board[r + n * dr][c + n * dc] === board[r][c])
                    ++n;
                if (n === 5)
                    return true;
            }
    return false;
}

// Plays a move and returns once its turn is over, as the page shows it: the
// loss box, when the move leaves three free cells or fewer and completes no
// run; otherwise the ball on its cell and then, with no run of five left
// on the board, as many balls as the move and the deal (unless the move
// completed a run) leave after the score has counted those that went.
// Returns the board then, or null for the loss.
export async function play(page, move) {
    const before = await look(page);
    const colour = before.board[move.from[0]][move.from[1]];
    const moved = before.board.map((row) => [...row]);
    moved[move.from[0]][move.from[1]] = 0;
    moved[move.to[0]][move.to[1]] = colour;
    const completes = hasRun(moved);
    await select(page, move.from);
    await clickCell(page, move.to);
    if (!completes && countBalls(moved) >= 97) {
        await expect(box(page)).toBeVisible();
        return null;
    }
    const dealt = completes ? 0 : 3;
    let shown = before;
    await expect.poll(async () => {
        shown = await look(page);
        const gone = shown.score - before.score;
        const landed = gone > 0 || shown.board[move.to[0]][move.to[1]] === colour;
        return landed && (!completes || gone > 0) && !hasRun(shown.board)
            && countBalls(shown.board) === countBalls(moved) + dealt - gone;
    }, {message: `the turn of ${JSON.stringify(move)} never ended on\n${boardText(before.board)}`,
        intervals: [20]}).toBe(true);
    return shown.board;
}

// How many colour values of the cells' device pixels differ from the board
// as the drawing program draws it at the canvas's ratio (each cell its
// picture drawn at the device size of its place, put down one to one), with
// the selection frame one pixel in from each framed cell's edges and one
// pixel wide there.
export async function differingFromDrawn(page, board, frames) {
    return page.evaluate(async ([board, frames, side, header]) => {
        const shown = document.querySelector('#windows canvas');
        const ratio = shown.width / (10 * side);
        const drawn = new Image();
        drawn.src = `/resources/drawn/board@${ratio}x.png`;
        await drawn.decode();
        const sheet = document.createElement('canvas');
        sheet.width = drawn.width;
        sheet.height = drawn.height;
        sheet.getContext('2d').drawImage(drawn, 0, 0);
        const boards = sheet.getContext('2d').getImageData(0, 0, drawn.width, drawn.height);
        const window = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height);
        const device = (x) => Math.floor(x * ratio + 0.5);
        // The sheet's boards, one for each picture, begin below the header.
        const top = device(header), boardHeight = drawn.height / 6;
        const pen = Math.max(1, device(1)), inset = device(1);
        const inside = (v, size) => v >= inset && v < size - inset;
        const edge = (v, size) => (v >= inset && v < inset + pen) || (v >= size - inset - pen && v < size - inset);
        let differing = 0;
        for (let row = 0; row < 10; ++row)
            for (let col = 0; col < 10; ++col) {
                const ball = board[row][col];
                const framed = frames.some(([r, c]) => r === row && c === col);
                const left = device(col * side), upper = device(header + row * side);
                const across = device((col + 1) * side) - left, down = device(header + (row + 1) * side) - upper;
                for (let y = 0; y < down; ++y)
                    for (let x = 0; x < across; ++x) {
                        const i = ((ball * boardHeight + upper - top + y) * drawn.width + left + x) * 4;
                        const j = ((upper + y) * shown.width + left + x) * 4;
                        const onFrame = inside(x, across) && inside(y, down) && (edge(x, across) || edge(y, down));
                        const want = framed && onFrame ? [255, 0, 0] : boards.data.slice(i, i + 3);
                        for (let k = 0; k < 3; ++k)
                            if (want[k] !== window.data[j + k])
                                ++differing;
                    }
            }
        return differing;
    }, [board, frames, CellSide, Header]);
}

// The open message box, as the player sees it.
export const box = (page) => page.locator('dialog.box[open]');

export async function readBox(page) {
    const shown = box(page);
    await expect(shown).toBeVisible();
    return shown.evaluate((dialog) => ({
        caption: dialog.querySelector('.caption').textContent,
        text: dialog.querySelector('.text').textContent,
        icon: dialog.querySelector('.icon')?.getAttribute('aria-label') ?? null,
        buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
        modal: dialog.matches(':modal'),
        focused: document.activeElement?.textContent ?? null,
    }));
}

// In Chromium the tests' browser, contexts and pages are Playwright's own,
// but for a context at a ratio other than 1, which is a browser's whose
// screen has that ratio (engines.mjs). In Firefox and WebKit they are the
// engine's, offering what the tests use of Playwright's; a test that asks for
// what the engine cannot do (a touch screen, a ratio of a fraction) is
// skipped, and a failed one keeps a picture of the page as Playwright keeps
// one in Chromium.
const base = engine === 'chromium' ? playwrightTest.extend({
    screens: [async ({}, use) => {
        const screens = chromiumScreens();
        try {
            await use(screens);
        } finally {
            await screens.close();
        }
    }, {scope: 'worker'}],
    context: async ({context, screens, viewport, deviceScaleFactor, hasTouch, isMobile, baseURL}, use) => {
        if (!deviceScaleFactor || deviceScaleFactor === 1)
            return use(context);
        const atRatio = await (await screens.at(deviceScaleFactor))
            .newContext({viewport, deviceScaleFactor, hasTouch, isMobile, baseURL});
        try {
            await use(atRatio);
        } finally {
            await atRatio.close();
        }
    },
}) : playwrightTest.extend({
    browser: [async ({}, use) => {
        const browser = await launch(engine);
        try {
            await use(browser);
        } finally {
            await browser.close();
        }
    }, {scope: 'worker'}],
    context: async ({browser, viewport, deviceScaleFactor, hasTouch, baseURL}, use, testInfo) => {
        testInfo.skip(Boolean(hasTouch && cannotHere.touch), cannotHere.touch);
        testInfo.skip(!Number.isInteger(deviceScaleFactor ?? 1) && Boolean(cannotHere.fraction), cannotHere.fraction);
        const context = await browser.newContext({viewport, deviceScaleFactor, hasTouch, baseURL});
        try {
            await use(context);
            if (testInfo.status !== testInfo.expectedStatus && context.opened.length)
                await context.opened[context.opened.length - 1].screenshot({path: testInfo.outputPath('test-failed-1.png')})
                    .catch(() => undefined);
        } finally {
            await context.close();
        }
    },
    page: async ({context}, use) => {
        await use(await context.newPage());
    },
});

// The page under test: whatever its policy refuses fails the test. A test
// that provokes refusals on purpose takes them from refusals, which is
// empty again after. What the page said on its console, the program's
// output among it, is kept in the test's record as output.txt.
export const test = base.extend({
    refusals: async ({}, use) => {
        await use([]);
    },
    page: async ({page, refusals}, use, testInfo) => {
        const said = [];
        page.on('console', (message) => said.push(`${message.type()}: ${message.text()}`));
        page.on('pageerror', (error) => said.push(`uncaught: ${error.message}`));
        await page.exposeFunction('kubroRefused', (what) => refusals.push(what));
        await page.addInitScript(() => addEventListener('securitypolicyviolation',
            (event) => window.kubroRefused(`${event.effectiveDirective} ${event.blockedURI}`)));
        await use(page);
        writeFileSync(testInfo.outputPath('output.txt'), said.map((line) => `${line}\n`).join(''));
        expect(refusals, 'what the page\'s policy refused').toEqual([]);
    },
});

// What axe finds wrong with the page as it is: axe-core put into the page
// and run there, the same in every engine.
export async function axeViolations(page) {
    const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    return page.evaluate(`(() => { ${axe}; return axe.run(document).then((results) => results.violations); })()`);
}

// The bytes of the header's face, as the page fetches it.
export const faceBytes = async (page) => Uint8Array.from(await page.evaluate(async () => {
    const named = document.querySelector('script[data-face]').dataset.face;
    return [...new Uint8Array(await (await fetch(named)).arrayBuffer())];
}));

// The state of the page's header face, as the page's fonts tell it.
export const faceStatus = (page) => page.evaluate(
    (name) => [...document.fonts].filter((face) => face.family.replace(/"/g, '') === name).map((face) => face.status),
    facts.headerFace);
