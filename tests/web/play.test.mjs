// The page played from the player's side: what it shows at first, the frame,
// the walk and the deal, the boxes, double-clicks and clicks during a walk,
// a whole game to its loss, the exception box, 200 %, a zoom change and a
// reload offline.
import {test, expect} from '@playwright/test';

import {
    CellSide, Header, Height, QuestionMark, Width, box, boardText, canvas, clickAt, clickCell, countBalls,
    differingFromDrawnAt200, longMove,
    look, moves, openGame, pointOf, readBox, select, startWatching, still, stopWatching,
} from './player.mjs';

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

test('the first deal under the header, in a page titled Кубро, the header in the page\'s own face', async ({page}) => {
    await openGame(page);
    await expect(page).toHaveTitle('Кубро');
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
    expect(await page.evaluate(() => document.fonts.check('bold 13px "Kubro Header"'))).toBe(true);
    // The README's picture of the page, when asked for.
    if (process.env.KUBRO_SCREENSHOT_WEB)
        await page.screenshot({path: process.env.KUBRO_SCREENSHOT_WEB});
});

test('only the question mark shows the hand and the hint', async ({page}) => {
    await openGame(page);
    const pointer = () => canvas(page).evaluate((c) => [getComputedStyle(c).cursor, c.getAttribute('title')]);
    for (const [x, y, expected] of [
        [...QuestionMark, ['pointer', 'О программе . . .']],
        [CellSide * 4 + 15, Header + 15, ['auto', null]],
        [20, 10, ['auto', null]],
        [...QuestionMark, ['pointer', 'О программе . . .']],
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
    // An empty cell with nothing selected does nothing.
    const board = (await look(page)).board;
    const empty = moves(board)[0].to;
    await clickCell(page, empty);
    expect(await still(page)).toEqual(board);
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
    const after = await still(page);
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
        // The board takes no click while the box is open.
        const p = await pointOf(page, ball[1] * CellSide + 15, Header + ball[0] * CellSide + 15);
        await page.mouse.click(p.x, p.y);
        await close();
        await expect(box(page)).toHaveCount(0);
        expect(await still(page)).toEqual(board);
        expect((await look(page)).frames).toEqual([]);
    }
});

test('the About box opens at once during a walk, which waits for it and then finishes', async ({page}) => {
    await openGame(page);
    const walk = await setOut(page, 10);
    await clickAt(page, ...QuestionMark);
    expect((await readBox(page)).caption).toBe('О программе . . .');
    const held = (await look(page)).board;
    expect(held[walk.to[0]][walk.to[1]]).toBe(0);
    // Nothing moves while the box is open.
    await page.waitForTimeout(400);
    expect((await look(page)).board).toEqual(held);
    await page.keyboard.press('Enter');
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    expect((await still(page))[walk.to[0]][walk.to[1]]).toBe(walk.colour);
});

test('a fast double-click counts as one click', async ({page}) => {
    await openGame(page);
    const q = await pointOf(page, ...QuestionMark);
    await page.mouse.dblclick(q.x, q.y);
    await readBox(page);
    await page.keyboard.press('Enter');
    await expect(box(page)).toHaveCount(0);
    // No second box comes.
    await page.waitForTimeout(400);
    await expect(box(page)).toHaveCount(0);

    const ball = moves((await look(page)).board)[0].from;
    const b = await pointOf(page, ball[1] * CellSide + 15, Header + ball[0] * CellSide + 15);
    await page.mouse.dblclick(b.x, b.y);
    await expect.poll(async () => (await look(page)).frames).toEqual([ball]);
    await page.waitForTimeout(200);
    expect((await look(page)).frames).toEqual([ball]);
});

test('clicks during a walk are dropped: the walk ends as if they had not come', async ({page}) => {
    await openGame(page);
    const walk = await setOut(page, 10);
    const board = (await look(page)).board;
    const other = moves(board).find((m) => m.from.join() !== walk.to.join() && board[m.from[0]][m.from[1]]).from;
    await clickCell(page, other);
    await clickCell(page, walk.from);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    const after = await still(page);
    expect(after[walk.to[0]][walk.to[1]]).toBe(walk.colour);
    expect((await look(page)).frames).toEqual([]);
});

test('random moves until the loss box, then a new game', async ({page}) => {
    test.setTimeout(240_000);
    await openGame(page);
    const zero = (await look(page)).score;
    // A fixed sequence of choices; the game's own deals differ each run.
    let seed = 20261215;
    const random = (n) => {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        return seed % n;
    };
    let lost = false;
    for (let played = 0; played < 400 && !lost; ++played) {
        const board = await still(page);
        if (await box(page).count()) {
            lost = true;
            break;
        }
        // Near moves keep the walks short.
        const near = moves(board).filter((m) => m.path.length <= 3);
        const choice = near.length ? near : moves(board);
        expect(choice.length, `no move on\n${boardText(board)}`).toBeGreaterThan(0);
        const move = choice[random(choice.length)];
        await select(page, move.from);
        await clickCell(page, move.to);
        // The turn has begun when the frame is gone.
        await expect.poll(async () => (await look(page)).frames).toEqual([]);
    }
    expect(await readBox(page)).toEqual({
        caption: 'Ай ай ай . . .', text: 'Вы проиграли.', icon: 'Сведения', buttons: ['OK'], modal: true, focused: 'OK',
    });
    // Behind the box, the full board of the last deal.
    expect(countBalls((await look(page)).board)).toBe(100);
    await page.keyboard.press('Enter');
    await expect(box(page)).toHaveCount(0);
    const fresh = await still(page);
    expect(countBalls(fresh)).toBe(3);
    expect((await look(page)).score).toBe(zero);
    const next = moves(fresh)[0];
    await select(page, next.from);
    await clickCell(page, next.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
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
        expect(await differingFromDrawnAt200(page, shown.board, [])).toBe(0);
        const ball = moves(shown.board)[0].from;
        await select(page, ball);
    });
});

test.describe('zoomed', () => {
    // Room for the window at 200 % too.
    test.use({viewport: {width: 800, height: 800}});

    test('a zoom change keeps the game and shows it in the pictures drawn for the new ratio', async ({page}) => {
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
        expect(await differingFromDrawnAt200(page, board, [move.from])).toBe(0);
        // Clicks still hit their cells, and the game goes on at 200 %.
        await clickCell(page, move.to);
        await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
        const after = await still(page);
        expect(after[move.to[0]][move.to[1]]).toBe(board[move.from[0]][move.from[1]]);
        expect(await differingFromDrawnAt200(page, after, [])).toBe(0);
    });
});

test('after one visit the page starts and plays with the network gone', async ({page, context}) => {
    await openGame(page);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const kept = await caches.open('kubro');
        while ((await kept.keys()).length < 7)
            await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await context.setOffline(true);
    await page.reload();
    await expect.poll(async () => {
        const shown = await look(page);
        return shown ? countBalls(shown.board) : -1;
    }).toBe(3);
    expect(await page.evaluate(() => document.fonts.check('bold 13px "Kubro Header"'))).toBe(true);
    const move = moves((await look(page)).board)[0];
    await select(page, move.from);
    await clickCell(page, move.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
});
