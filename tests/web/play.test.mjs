// The page played from the player's side: what it shows at first, the frame,
// the walk and the deal, the boxes, double-clicks and clicks during a walk,
// a whole game to its loss, a run of five to its removal, the exception box,
// 200 %, a zoom change, the screen's pixels at each ratio, phones and
// tablets, the accessibility checks and the page's policy. (The page
// offline and across versions: versions.test.mjs.)
import {expect} from '@playwright/test';

import {
    CellSide, Header, Height, QuestionMark, Width, axeViolations, box, boardText, canvas, cannotHere, clickAt, clickCell,
    countBalls, differingFromDrawn, engine, faceBytes, faceStatus, facts, longMove, look, moves, openGame, play, pointOf,
    readBox, select, startWatching, stopWatching, test,
} from './player.mjs';
import {characters} from './face.mjs';
import {devicePixel, differing, gridOf, repeatedInBalls, shownAndDrawn} from './shown.mjs';

const Navy = '0,0,128', Maroon = '128,0,0', MoneyGreen = '192,220,192';
const AboutText = 'Игра Кубро\nСделали разработчики Кубро, 2026';

// Sets out on a walk of at least that many steps and returns once its ball
// has left its cell.
async function setOut(page, steps) {
    const board = (await look(page)).board;
    const move = longMove(board, steps);
    expect(move, `no walk of ${steps} steps on\n${boardText(board)}`).toBeTruthy();
    await select(page, move.from);
    await clickCell(page, move.to);
    await expect.poll(async () => (await look(page)).board[move.from[0]][move.from[1]]).toBe(0);
    return {...move, colour: board[move.from[0]][move.from[1]]};
}

test('the first deal under the header, in a page titled Кубро, the header in the page\'s own face', async ({page, browser, baseURL}) => {
    await openGame(page);
    await expect(page).toHaveTitle('Кубро');
    await expect(page.getByRole('heading', {level: 1})).toHaveText('Кубро');
    const shown = await look(page);
    const size = await canvas(page).boundingBox();
    expect([size.width, size.height]).toEqual([Width, Height]);
    expect([shown.width, shown.height]).toEqual([Width, Height]);
    expect(countBalls(shown.board)).toBe(3);
    expect(shown.frames).toEqual([]);
    // The green header with "Очки:" in navy and the score in maroon.
    const [most] = Object.entries(shown.header).sort((a, b) => b[1] - a[1]);
    expect(most[0]).toBe(MoneyGreen);
    expect(shown.header[Navy]).toBeGreaterThan(40);
    expect(shown.header[Maroon]).toBeGreaterThan(4);
    expect(shown.score).toBe(0);
    // The README's picture of the page in this engine, when asked for.
    const picture = process.env[`KUBRO_SCREENSHOT_WEB${engine === 'chromium' ? '' : `_${engine.toUpperCase()}`}`];
    if (picture)
        await page.screenshot({path: picture});
    // The face loaded, and the header drawn in it: a page whose face cannot
    // be had draws it otherwise. (No service worker there, which would
    // answer with the face it keeps.) Only where a request can be stopped.
    expect(await faceStatus(page)).toEqual(['loaded']);
    if (cannotHere.route)
        return;
    const elsewhere = await browser.newContext({baseURL, serviceWorkers: 'block'});
    try {
        const faceless = await elsewhere.newPage();
        await faceless.route('**/kubro-header.*.woff2', (route) => route.abort());
        await openGame(faceless);
        expect(await faceStatus(faceless)).not.toContain('loaded');
        expect((await look(faceless)).headerHash).not.toBe(shown.headerHash);
    } finally {
        await elsewhere.close();
    }
});

// The face holds only what the header can show: a character of it that the
// face lacks would come out in another face, in a page alone.
test('every character the header draws in its face is one the face has, every digit of a score too', async ({page}) => {
    await openGame(page);
    const held = characters(await faceBytes(page));
    const shown = await look(page);
    const inFace = shown.lettered.filter(({font}) => font.replace(/["']/g, '').includes(facts.headerFace));
    expect(inFace.map(({text}) => text)).toContain(String(shown.score));
    for (const {text} of inFace)
        expect([...text].filter((character) => !held.has(character)), `not in the face, of "${text}"`).toEqual([]);
    expect([...'0123456789'].filter((digit) => !held.has(digit)), 'digits not in the face').toEqual([]);
});

test('only the question mark shows the hand and the hint', async ({page}) => {
    await openGame(page);
    const pointer = () => canvas(page).evaluate((c) => [getComputedStyle(c).cursor, c.getAttribute('title')]);
    // Each place is reached from "?", so that the page shows the game's
    // answer to the pointer's coming there, whatever it is, before the next.
    const question = [...QuestionMark, ['pointer', 'О программе . . .']];
    for (const [x, y, expected] of [
        question,
        [CellSide * 4 + 15, Header + 15, ['auto', null]],
        question,
        [20, 10, ['auto', null]],
        question,
    ]) {
        const p = await pointOf(page, x, y);
        await page.mouse.move(p.x, p.y);
        await expect.poll(pointer).toEqual(expected);
    }
});

test('a click frames a ball, a click on another moves the frame, a second click takes it off', async ({page}) => {
    await openGame(page);
    const balls = moves((await look(page)).board).map((m) => m.from.join());
    const [first, second] = [...new Set(balls)].map((cell) => cell.split(',').map(Number));
    await select(page, first);
    await select(page, second);
    await clickCell(page, second);
    await expect.poll(async () => (await look(page)).frames).toEqual([]);
    // An empty cell with nothing selected does nothing: the page takes clicks
    // in turn, so once a ball clicked after it is framed the board is seen
    // after it.
    const board = (await look(page)).board;
    const empty = moves(board)[0].to;
    await clickCell(page, empty);
    await select(page, first);
    expect((await look(page)).board).toEqual(board);
});

test('a ball walks cell by cell to where it is sent, then three more balls come', async ({page}) => {
    await openGame(page);
    const board = (await look(page)).board;
    const move = longMove(board, 6);
    const colour = board[move.from[0]][move.from[1]];
    await select(page, move.from);
    await startWatching(page);
    await clickCell(page, move.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    const seen = await stopWatching(page);
    const after = (await look(page)).board;
    expect(after[move.to[0]][move.to[1]]).toBe(colour);
    expect((await look(page)).frames).toEqual([]);

    // Before the deal, the ball shows on the cells of its route one after
    // the other.
    const places = [];
    for (const shown of seen) {
        if (countBalls(shown) !== 3)
            break;
        const index = move.path.findIndex(([r, c]) => shown[r][c] === colour);
        if (index >= 0 && places[places.length - 1] !== index)
            places.push(index);
    }
    expect(places).toEqual([...places].sort((a, b) => a - b));
    // At 50 ms a step the walk is there to see; a loaded machine may miss a frame or two.
    expect(places.length).toBeGreaterThanOrEqual(move.path.length - 2);
    expect(places[places.length - 1]).toBe(move.path.length - 1);
});

test('the About box: its text and icon in the middle, modal, closed by OK, Enter, Space or Escape', async ({page}) => {
    await openGame(page);
    const board = (await look(page)).board;
    const ball = moves(board)[0].from;
    const viewport = page.viewportSize();
    for (const close of [
        () => box(page).getByRole('button', {name: 'OK'}).click(),
        () => page.keyboard.press('Enter'),
        () => page.keyboard.press('Space'),
        () => page.keyboard.press('Escape'),
    ]) {
        await clickAt(page, ...QuestionMark);
        expect(await readBox(page)).toEqual({
            caption: 'О программе . . .', text: AboutText, icon: 'Вопрос', buttons: ['OK'], modal: true, focused: 'OK',
        });
        const placed = await box(page).boundingBox();
        expect(Math.abs(placed.x + placed.width / 2 - viewport.width / 2)).toBeLessThanOrEqual(1);
        expect(Math.abs(placed.y + placed.height / 2 - viewport.height / 2)).toBeLessThanOrEqual(1);
        // The window takes no click while the box is open: had the question
        // mark taken one, a second box would open once this one is closed,
        // before the click that frames the ball. (The question mark, in the
        // header's corner, is never under the box in the middle; a ball may
        // be, and a click there would land on the box.)
        const q = await pointOf(page, ...QuestionMark);
        await page.mouse.click(q.x, q.y);
        await close();
        await expect(box(page)).toHaveCount(0);
        await select(page, ball);
        await expect(box(page)).toHaveCount(0);
        expect((await look(page)).board).toEqual(board);
        await clickCell(page, ball);
        await expect.poll(async () => (await look(page)).frames).toEqual([]);
    }
});

test('the About box opens at once during a walk, which waits for it and then finishes', async ({page}) => {
    await openGame(page);
    // The click on "?" follows the one that sends the ball at once, without
    // looking for the walk first: the page takes the two in their order, the
    // second during the walk (the longest the deal offers, half a second at
    // least), however long the test is kept from looking. Seen first, the
    // walk had ended by the time a loaded machine let the click come.
    const board = (await look(page)).board;
    const move = moves(board).sort((a, b) => b.path.length - a.path.length)[0];
    expect(move?.path.length - 1, `no walk of 10 steps on\n${boardText(board)}`).toBeGreaterThanOrEqual(10);
    const walk = {...move, colour: board[move.from[0]][move.from[1]]};
    const question = await pointOf(page, ...QuestionMark);
    await select(page, walk.from);
    await clickCell(page, walk.to);
    await page.mouse.click(question.x, question.y);
    expect((await readBox(page)).caption).toBe('О программе . . .');
    const held = (await look(page)).board;
    expect(held[walk.to[0]][walk.to[1]]).toBe(0);
    // Nothing moves while the box is open. The walk's steps wait on the
    // page's own timers, 50 ms each, which the page runs in the order they
    // fall due: a timer of the page's for eight steps, set now, fires after
    // any step the walk could have taken by then, however busy the page.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 400)));
    expect((await look(page)).board).toEqual(held);
    await page.keyboard.press('Enter');
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    expect((await look(page)).board[walk.to[0]][walk.to[1]]).toBe(walk.colour);
});

test('a fast double-click counts as one click', async ({page}) => {
    await openGame(page);
    const q = await pointOf(page, ...QuestionMark);
    await page.mouse.dblclick(q.x, q.y);
    await readBox(page);
    await page.keyboard.press('Enter');
    await expect(box(page)).toHaveCount(0);
    // No second box comes: a ball clicked after it is framed with no box
    // before it.
    const board = (await look(page)).board;
    const [first, second] = moves(board);
    await select(page, first.from);
    await expect(box(page)).toHaveCount(0);
    await clickCell(page, first.from);
    await expect.poll(async () => (await look(page)).frames).toEqual([]);

    // The second click of a double-click on a ball leaves it framed: a
    // click on an empty cell after it sends the ball there.
    const ball = second.from;
    const b = await pointOf(page, ball[1] * CellSide + 15, Header + ball[0] * CellSide + 15);
    await page.mouse.dblclick(b.x, b.y);
    await expect.poll(async () => (await look(page)).frames).toEqual([ball]);
    await clickCell(page, second.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    expect((await look(page)).board[second.to[0]][second.to[1]]).toBe(board[ball[0]][ball[1]]);
});

test('clicks during a walk are dropped: the walk ends as if they had not come', async ({page}) => {
    await openGame(page);
    const walk = await setOut(page, 10);
    const board = (await look(page)).board;
    const other = moves(board).find((m) => m.from.join() !== walk.to.join() && board[m.from[0]][m.from[1]]).from;
    await clickCell(page, other);
    await clickCell(page, walk.from);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    const after = (await look(page)).board;
    expect(after[walk.to[0]][walk.to[1]]).toBe(walk.colour);
    expect((await look(page)).frames).toEqual([]);
    // Had the clicks been kept for after the walk, the other ball would have
    // gone to the walk's first cell; a ball clicked now is framed after them.
    const probe = moves(after).find((m) => m.from.join() !== other.join()).from;
    await select(page, probe);
    expect((await look(page)).board).toEqual(after);
});

test('random moves until the loss box, then a new game', async ({page}) => {
    test.setTimeout(240_000);
    await openGame(page);
    // A fixed sequence of choices; the game's own deals differ each run.
    let seed = 20261215;
    const random = (n) => {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        return seed % n;
    };
    let board = (await look(page)).board;
    for (let played = 0; played < 400 && board; ++played) {
        // Near moves keep the walks short.
        const near = moves(board).filter((m) => m.path.length <= 3);
        const choice = near.length ? near : moves(board);
        expect(choice.length, `no move on\n${boardText(board)}`).toBeGreaterThan(0);
        board = await play(page, choice[random(choice.length)]);
    }
    expect(board, 'no loss after 400 moves').toBeNull();
    expect(await readBox(page)).toEqual({
        caption: 'Ай ай ай . . .', text: 'Вы проиграли.', icon: 'Сведения', buttons: ['OK'], modal: true, focused: 'OK',
    });
    // Behind the box, the full board of the last deal.
    expect(countBalls((await look(page)).board)).toBe(100);
    await page.keyboard.press('Enter');
    await expect(box(page)).toHaveCount(0);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(3);
    const fresh = (await look(page)).board;
    expect((await look(page)).score).toBe(0);
    const next = moves(fresh)[0];
    await select(page, next.from);
    await clickCell(page, next.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
});

// The lines of five cells the board has: across, down and both diagonals.
const fives = [];
for (let r = 0; r < 10; ++r)
    for (let c = 0; c < 10; ++c)
        for (const [dr, dc] of [[0, 1], [1, 0], [1, 1], [1, -1]]) {
            const cells = [0, 1, 2, 3, 4].map((k) => [r + k * dr, c + k * dc]);
            if (cells.every(([y, x]) => y >= 0 && y < 10 && x >= 0 && x < 10))
                fives.push(cells);
        }

// The most balls of one colour that a line of five holds with nothing else
// in it, and the cells of the lines that hold five.
function lineUp(board) {
    let most = 0;
    const full = new Set();
    for (const cells of fives) {
        const colours = new Set(cells.map(([r, c]) => board[r][c]).filter(Boolean));
        if (colours.size > 1)
            continue;
        const held = cells.filter(([r, c]) => board[r][c]).length;
        most = Math.max(most, held);
        if (held === 5)
            cells.forEach((cell) => full.add(cell.join()));
    }
    return {most, full: [...full].map((cell) => cell.split(',').map(Number))};
}

const moved = (board, move) => {
    const after = board.map((row) => [...row]);
    after[move.to[0]][move.to[1]] = board[move.from[0]][move.from[1]];
    after[move.from[0]][move.from[1]] = 0;
    return after;
};

test('a run of five of one colour vanishes: its balls go, one point each', async ({page}) => {
    // The page's clock stands still, so that the game's generator, seeded
    // from it, deals the same balls each run; each move lines up as many of
    // one colour as it can, the shorter walk first.
    await page.addInitScript(() => {
        const now = Date.UTC(2026, 11, 15);
        Date.now = () => now;
    });
    await openGame(page);
    let board = (await look(page)).board;
    for (let played = 0; played < 40; ++played) {
        const [move] = moves(board).sort((a, b) => lineUp(moved(board, b)).most - lineUp(moved(board, a)).most
            || a.path.length - b.path.length);
        const run = lineUp(moved(board, move)).full;
        board = await play(page, move);
        expect(board, 'the game was lost before a run of five').not.toBeNull();
        if (run.length === 0)
            continue;
        // Every ball of the run has gone, and the score counts each.
        expect(run.length).toBeGreaterThanOrEqual(5);
        expect(run.map(([r, c]) => board[r][c])).toEqual(run.map(() => 0));
        expect((await look(page)).score).toBe(run.length);
        return;
    }
    throw new Error(`no run of five in 40 moves, the last board\n${boardText(board)}`);
});

test('what escapes the main window shows in the stop box captioned with the program\'s name', async ({page}) => {
    for (const [program, text] of [['kubro_throws_exception', 'Нет картинок.'], ['kubro_throws_other', '']]) {
        await page.goto(`${program}.html`);
        expect(await readBox(page)).toEqual({
            caption: program, text, icon: 'Ошибка', buttons: ['OK'], modal: true, focused: 'OK',
        });
        await page.keyboard.press('Enter');
        await expect(box(page)).toHaveCount(0);
        // The program has ended: no window is left.
        await expect(canvas(page)).toHaveCount(0);
    }
});

test.describe('at 200 %', () => {
    test.use({deviceScaleFactor: 2});

    test('the window keeps its size, its balls are the pictures drawn for 200 %, a click hits its cell', async ({page}) => {
        await openGame(page);
        const shown = await look(page);
        expect([shown.width, shown.height]).toEqual([2 * Width, 2 * Height]);
        const size = await canvas(page).boundingBox();
        expect([size.width, size.height]).toEqual([Width, Height]);
        // Every cell's device pixels are the picture of its ball as drawn at
        // 60 x 60, put down one to one.
        expect(await differingFromDrawn(page, shown.board, [])).toBe(0);
        const ball = moves(shown.board)[0].from;
        await select(page, ball);
    });
});

test.describe('zoomed', () => {
    // Room for the window at 200 % too.
    test.use({viewport: {width: 800, height: 800}});

    test('a zoom change keeps the game and shows it in the pictures drawn for the new ratio', async ({page}) => {
        test.skip(Boolean(cannotHere.zoom), cannotHere.zoom);
        await openGame(page);
        const board = (await look(page)).board;
        const move = moves(board)[0];
        await select(page, move.from);
        // The page zoomed to 200 %, as the browser's zoom does: twice the device
        // pixels per pixel, half the pixels across the page.
        const session = await page.context().newCDPSession(page);
        await session.send('Emulation.setDeviceMetricsOverride',
            {width: 400, height: 400, deviceScaleFactor: 2, mobile: false});
        await expect.poll(() => page.evaluate(() => devicePixelRatio)).toBe(2);
        // The window is painted again in device pixels at the new ratio, with
        // the same board, selection and header.
        await expect.poll(async () => {
            const shown = await look(page);
            return [shown.width, shown.height, shown.board, shown.frames];
        }).toEqual([2 * Width, 2 * Height, board, [move.from]]);
        const size = await canvas(page).boundingBox();
        expect([size.width, size.height]).toEqual([Width, Height]);
        const shown = await look(page);
        expect(shown.header[Navy]).toBeGreaterThan(4 * 40);
        expect(shown.header[Maroon]).toBeGreaterThan(4 * 4);
        expect(await differingFromDrawn(page, board, [move.from])).toBe(0);
        // Clicks still hit their cells, and the game goes on at 200 %.
        await clickCell(page, move.to);
        await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
        const after = (await look(page)).board;
        expect(after[move.to[0]][move.to[1]]).toBe(board[move.from[0]][move.from[1]]);
        expect(await differingFromDrawn(page, after, [])).toBe(0);
    });
});

// What the screen shows of the window is the program's own drawing, device
// pixel for device pixel: the canvas holds as many device pixels as it
// covers, from a device pixel's edge, so that the browser scales nothing
// (no blend of two pixels, no line of two widths); and the program draws
// its board for those device pixels, each empty cell its tile and grid
// alone, each ball drawn for its own device pixels, not another size's
// picture stretched. Returns what was seen.
async function expectCrisp(page, board) {
    const seen = await shownAndDrawn(page);
    expect([seen.place.width, seen.place.height].map(Math.round)).toEqual([seen.drawn.width, seen.drawn.height]);
    expect(differing(seen.shown, seen.drawn), `the screen's pixels against the canvas's, placed at
${JSON.stringify(seen.place)}`).toBe(0);
    const grid = gridOf(seen.drawn, board);
    expect(grid.straight, `grid lines across ${grid.across}, down ${grid.down}`).toBe(true);
    expect(grid.widths, 'the grid lines\' widths').toHaveLength(1);
    expect(grid.impure, 'pixels of empty cells neither tile nor grid').toBe(0);
    expect(repeatedInBalls(seen.drawn, grid, board), 'columns and rows of the balls repeated').toBe(0);
    return seen;
}

// The page on a screen of each ratio, or zoomed to it, in a viewport whose
// middle lies between two pixels.
for (const ratio of [1, 1.25, 1.5, 1.75, 2, 2.5, 3]) {
    test.describe(`at ${ratio * 100} %`, () => {
        test.use({viewport: {width: 401, height: 399}, deviceScaleFactor: ratio});

        test('the screen shows the window\'s own device pixels one to one, tiles and grid alone where no ball is, balls drawn for theirs', async ({page}) => {
            await openGame(page);
            const seen = await expectCrisp(page, (await look(page)).board);
            expect(seen.ratio).toBe(ratio);
            expect([seen.drawn.width, seen.drawn.height]).toEqual([devicePixel(Width, ratio), devicePixel(Height, ratio)]);
        });
    });
}

// Phones and tablets, upright and on their side: the window fills the
// page's narrower side at one scale, to a device pixel, drawn for the device
// pixels it covers there, none scaled by the browser; and taps land on the
// cells they touch. Shown at 1.2, 3.6, 2.4, 3.6 and 3.6 device pixels a
// pixel, each drawn at that.
for (const {width, height, ratio} of [
    {width: 360, height: 740, ratio: 1},
    {width: 360, height: 740, ratio: 3},
    {width: 412, height: 823, ratio: 1.75},
    {width: 412, height: 915, ratio: 2.625},
    {width: 412, height: 915, ratio: 3},
]) {
    test.describe(`on a touch screen of ${width} × ${height} at ratio ${ratio}`, () => {
        test.use({viewport: {width, height}, deviceScaleFactor: ratio, hasTouch: true, isMobile: true});

        test('the window fills the width, crisp, taps play, both ways up', async ({page}) => {
            await openGame(page);
            // At one scale, to within a device pixel or two of rounding, no
            // sideways scroll. The page is as wide and high as the device
            // pixels the viewport has (Chromium rounds its viewport's to
            // whole ones: 412 × 2.625 makes 1082).
            const fits = async () => {
                const [across, down] = await page.evaluate(() => {
                    const whole = document.documentElement.getBoundingClientRect();
                    return [whole.width, whole.height];
                });
                const size = await canvas(page).boundingBox();
                const scale = Math.min(across / Width, (down - size.y) / Height);
                expect(Math.abs(size.width - Width * scale)).toBeLessThan(2 / ratio);
                expect(Math.abs(size.height - Height * scale)).toBeLessThan(2 / ratio);
                expect(size.x).toBeGreaterThanOrEqual(0);
                expect(size.x + size.width).toBeLessThanOrEqual(across + 0.01);
                expect(size.y + size.height).toBeLessThanOrEqual(down + 0.01);
                expect(await page.evaluate(() => document.scrollingElement.scrollWidth)).toBeLessThanOrEqual(Math.ceil(across));
                return {...size, across, down};
            };
            // All the device pixels of a side, but a fraction of the last.
            const whole = (side) => Math.floor(side * ratio + 1e-6);
            const upright = await fits();
            expect(upright.width / 10).toBeGreaterThanOrEqual(34);
            const shown = await look(page);
            const seen = await expectCrisp(page, shown.board);
            expect(seen.drawn.width).toBe(whole(upright.across));

            // Taps near a cell's corner select the ball there and send it
            // to the far cell tapped.
            const move = moves(shown.board).sort((a, b) => b.path.length - a.path.length)[0];
            const tap = async ([row, col]) => {
                const p = await pointOf(page, col * CellSide + 4, Header + row * CellSide + 4);
                await page.touchscreen.tap(p.x, p.y);
            };
            await tap(move.from);
            await expect.poll(async () => (await look(page)).frames).toEqual([move.from]);
            await tap(move.to);
            await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
            const after = (await look(page)).board;
            expect(after[move.to[0]][move.to[1]]).toBe(shown.board[move.from[0]][move.from[1]]);

            // The About box's button is big enough for a finger.
            const q = await pointOf(page, ...QuestionMark);
            await page.touchscreen.tap(q.x, q.y);
            await readBox(page);
            const ok = await box(page).getByRole('button', {name: 'OK'}).boundingBox();
            expect(ok.height).toBeGreaterThanOrEqual(44);
            expect(ok.width).toBeGreaterThanOrEqual(44);
            await box(page).getByRole('button', {name: 'OK'}).tap();
            await expect(box(page)).toHaveCount(0);
            // The README's picture of the page on a phone, when asked for.
            if (process.env.KUBRO_SCREENSHOT_WEB_PHONE && width === 360 && ratio === 1)
                await page.screenshot({path: process.env.KUBRO_SCREENSHOT_WEB_PHONE});

            // On its side the window fills the height, with the same game,
            // drawn again for its device pixels there.
            await page.setViewportSize({width: height, height: width});
            await expect.poll(async () => (await canvas(page).boundingBox()).height).toBeCloseTo(width, 0);
            const onItsSide = await fits();
            await expect.poll(async () => (await look(page)).height).toBe(whole(onItsSide.down));
            expect((await look(page)).board).toEqual(after);
            await expectCrisp(page, after);
        });
    });
}

test('axe finds nothing wrong while playing and with a box open', async ({page}) => {
    await openGame(page);
    await select(page, moves((await look(page)).board)[0].from);
    expect(await axeViolations(page)).toEqual([]);
    await clickAt(page, ...QuestionMark);
    await readBox(page);
    expect(await axeViolations(page)).toEqual([]);
});

test('the page\'s policy refuses what is not its own', async ({page, refusals}) => {
    await openGame(page);
    // Inline script and style, and a script and a fetch from elsewhere.
    await page.evaluate(() => {
        const inline = document.createElement('script');
        inline.textContent = 'window.kubroInline = true;';
        document.body.appendChild(inline);
        const style = document.createElement('style');
        style.textContent = 'body { background: red; }';
        document.head.appendChild(style);
        const foreign = document.createElement('script');
        foreign.src = 'http://127.0.0.2:9/foreign.js';
        document.body.appendChild(foreign);
        fetch('http://127.0.0.2:9/data').catch(() => undefined);
    });
    await expect.poll(() => refusals.length).toBe(4);
    expect(refusals.sort()).toEqual(['connect-src http://127.0.0.2:9/data', 'script-src-elem http://127.0.0.2:9/foreign.js',
                                     'script-src-elem inline', 'style-src-elem inline']);
    expect(await page.evaluate(() => window.kubroInline)).toBeUndefined();
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).not.toBe('rgb(255, 0, 0)');
    refusals.length = 0;
});
