// A player's eyes and hands on the page: the board read from the canvas's
// pixels as the game drew them, and clicks on its cells and on "?".
import {expect} from '@playwright/test';

export const CellSide = 30;
export const Header = 20;
export const Width = 300;
export const Height = 320;

export const canvas = (page) => page.locator('#windows canvas');

// What the window shows now: the board (0 empty, 1 to 5 a ball's colour),
// the framed cells, the device pixels per pixel, the header's colours and
// the score's pixels. Runs in the page (see openGame).
export function readWindow() {
    const centres = [[168, 206, 141], [27, 73, 138], [83, 165, 21], [164, 20, 164], [189, 20, 20], [238, 204, 20]];
    const shown = document.querySelector('#windows canvas');
    if (!shown)
        return null;
    const ratio = shown.width / 300;
    const data = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    const device = (x) => Math.floor(x * ratio + 0.5);
    const at = (x, y) => {
        const i = (device(y) * shown.width + device(x)) * 4;
        return [data[i], data[i + 1], data[i + 2]];
    };
    const board = [], frames = [];
    for (let row = 0; row < 10; ++row) {
        const cells = [];
        for (let col = 0; col < 10; ++col) {
            const c = at(col * 30 + 14, 20 + row * 30 + 14);
            let best = 0, distance = Infinity;
            centres.forEach((centre, i) => {
                const d = (c[0] - centre[0]) ** 2 + (c[1] - centre[1]) ** 2 + (c[2] - centre[2]) ** 2;
                if (d < distance) {
                    distance = d;
                    best = i;
                }
            });
            cells.push(best);
            const f = at(col * 30 + 1, 20 + row * 30 + 14);
            if (f[0] === 255 && f[1] === 0 && f[2] === 0)
                frames.push([row, col]);
        }
        board.push(cells);
    }
    const header = {};
    let score = '';
    for (let y = 0; y < device(20); ++y)
        for (let x = 0; x < shown.width; ++x) {
            const i = (y * shown.width + x) * 4;
            const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
            header[key] = (header[key] || 0) + 1;
            if (y < device(16) && x >= device(48) && x < device(81))
                score += key + ';';
        }
    return {board, frames, ratio, header, score, width: shown.width, height: shown.height};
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

// A point of the window, in the page's pixels.
export async function pointOf(page, x, y) {
    const box = await canvas(page).boundingBox();
    return {x: box.x + x, y: box.y + y};
}

export async function clickAt(page, x, y) {
    const p = await pointOf(page, x, y);
    await page.mouse.click(p.x, p.y);
}

export const clickCell = (page, cell) => clickAt(page, cell[1] * CellSide + 15, Header + cell[0] * CellSide + 15);
export const QuestionMark = [291, 10];

// The page with the game's first deal painted; the reader of the window goes
// into the page before the game's own script.
export async function openGame(page, path = 'site/index.html') {
    await page.addInitScript({content: `window.kubroRead = ${readWindow.toString()};`});
    await page.goto(path);
    await expect.poll(async () => {
        const shown = await look(page);
        return shown ? countBalls(shown.board) : -1;
    }).toBe(3);
}

// The board once it has stayed the same for three animation steps: a turn's
// steps come 50 ms apart, so then the turn is over.
export async function still(page) {
    let last = null, since = 0;
    await expect.poll(async () => {
        const now = JSON.stringify((await look(page)).board);
        if (now !== last) {
            last = now;
            since = Date.now();
        }
        return Date.now() - since >= 150;
    }, {intervals: [20], timeout: 20_000}).toBe(true);
    return JSON.parse(last);
}

const neighbours = (cell) => [[0, 1], [1, 0], [0, -1], [-1, 0]].map(([dr, dc]) => [cell[0] + dr, cell[1] + dc])
    .filter(([r, c]) => r >= 0 && r < 10 && c >= 0 && c < 10);

// The shortest path of empty cells from a ball to a cell, the ball's cell
// first, or null.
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

// How many colour values of the cells' device pixels differ from the
// pictures drawn for 200 % (60 x 60 each) put down one to one, with the
// selection frame two device pixels wide on each framed cell.
export async function differingFromDrawnAt200(page, board, frames) {
    return page.evaluate(async ([board, frames]) => {
        const drawn = new Image();
        drawn.src = '/resources/drawn/pictures@2x.png';
        await drawn.decode();
        const sheet = document.createElement('canvas');
        sheet.width = drawn.width;
        sheet.height = drawn.height;
        sheet.getContext('2d').drawImage(drawn, 0, 0);
        const pictures = sheet.getContext('2d').getImageData(0, 0, drawn.width, drawn.height);
        const shown = document.querySelector('#windows canvas');
        const window = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height);
        const perRow = drawn.width / 60;
        const edge = (v) => (v >= 2 && v < 4) || (v >= 56 && v < 58);
        const onFrame = (x, y) => x >= 2 && x < 58 && y >= 2 && y < 58 && (edge(x) || edge(y));
        let differing = 0;
        for (let row = 0; row < 10; ++row)
            for (let col = 0; col < 10; ++col) {
                const ball = board[row][col];
                const framed = frames.some(([r, c]) => r === row && c === col);
                const px = (ball % perRow) * 60, py = Math.floor(ball / perRow) * 60;
                for (let y = 0; y < 60; ++y)
                    for (let x = 0; x < 60; ++x) {
                        const i = ((py + y) * drawn.width + px + x) * 4;
                        const j = ((40 + row * 60 + y) * shown.width + col * 60 + x) * 4;
                        const want = framed && onFrame(x, y) ? [255, 0, 0] : pictures.data.slice(i, i + 3);
                        for (let k = 0; k < 3; ++k)
                            if (want[k] !== window.data[j + k])
                                ++differing;
                    }
            }
        return differing;
    }, [board, frames]);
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
