// The window as the screen shows it, device pixel by device pixel: the
// engine's picture of the page where the window's canvas lies, beside the
// canvas's own pixels as the program drew them; and the board's grid and
// cells read from a picture of the window.
import {CellSide, Header, Width, facts} from './player.mjs';
import {readPng} from './png.mjs';

const Grey = facts.gridLine;
const Tile = facts.tile;

// The device pixel where a pixel's edge falls at a ratio, as the program
// rounds it.
export const devicePixel = (x, ratio) => Math.floor(x * ratio + 0.5);

// The page's device pixel ratio, the canvas's place and size in device
// pixels, the pixels it holds ({width, height, data} as readPng gives them)
// and the screen's picture of the same device pixels, taken at the canvas's
// place rounded to a device pixel.
export async function shownAndDrawn(page) {
    const placed = await page.evaluate(() => {
        const canvas = document.querySelector('#windows canvas');
        const box = canvas.getBoundingClientRect();
        const ratio = devicePixelRatio;
        return {ratio, left: box.left * ratio, top: box.top * ratio, width: box.width * ratio,
            height: box.height * ratio, drawn: canvas.toDataURL('image/png')};
    });
    const drawn = readPng(Buffer.from(placed.drawn.slice(placed.drawn.indexOf(',') + 1), 'base64'));
    const screen = readPng(await page.screenshot());
    const left = Math.round(placed.left), top = Math.round(placed.top);
    const shown = {width: drawn.width, height: drawn.height, data: new Uint8Array(drawn.width * drawn.height * 4)};
    for (let y = 0; y < drawn.height && top + y < screen.height; ++y) {
        const from = ((top + y) * screen.width + left) * 4;
        shown.data.set(screen.data.subarray(from, from + Math.min(drawn.width, screen.width - left) * 4),
            y * drawn.width * 4);
    }
    return {ratio: placed.ratio, place: {left: placed.left, top: placed.top, width: placed.width, height: placed.height},
        drawn, shown};
}

const pixel = (picture, x, y) => {
    const i = (y * picture.width + x) * 4;
    return [picture.data[i], picture.data[i + 1], picture.data[i + 2]];
};
const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// How many pixels of the two pictures of one size differ in colour.
export function differing(a, b) {
    let count = 0;
    for (let i = 0; i < a.data.length; i += 4)
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2])
            ++count;
    return count;
}

// The runs of grey along a line of pixels, from first to last (exclusive),
// as [start, width].
function greyRuns(picture, first, last, at) {
    const runs = [];
    for (let i = first; i < last; ++i) {
        if (!same(at(i), Grey))
            continue;
        const start = i;
        while (i < last && same(at(i), Grey))
            ++i;
        runs.push([start, i - start]);
    }
    return runs;
}

// The board's grid as a picture of the window shows it (at the ratio the
// picture's width gives): each
// tile's grey lines, its top and its left, run straight across the board,
// ten of each, seen through the middle of every row and column of cells,
// each where its cells' edge is.
// Gives where the lines start, in device pixels, the widths they have, and
// how many device pixels of the empty cells of the board (0 for an empty
// cell) are neither the tile's colour nor, on their lines, the grid's.
export function gridOf(picture, board) {
    const scale = picture.width / Width;
    const across = [], down = [];
    const widths = new Set();
    let straight = true;
    for (let i = 0; i < 10; ++i) {
        const middle = i * CellSide + CellSide / 2;
        const y = Math.round((Header + middle) * scale), x = Math.round(middle * scale);
        // From just above the board, the header's last row being no grey.
        const columns = greyRuns(picture, 0, picture.width, (at) => pixel(picture, at, y));
        const rows = greyRuns(picture, Math.round(Header * scale) - 1, picture.height, (at) => pixel(picture, x, at));
        for (const [found, runs, offset] of [[across, columns, 0], [down, rows, Header]]) {
            if (i === 0)
                found.push(...runs.map(([start]) => start));
            // Each line where its cell's edge lies, give or take the
            // rounding of the ratio read from the width.
            straight &&= runs.length === 10 && runs.every(([start], k) => start === found[k]
                && Math.abs(start - (offset + CellSide * k) * scale) <= 1);
            for (const [, width] of runs)
                widths.add(width);
        }
    }
    let impure = 0;
    if (straight && widths.size === 1) {
        const [line] = widths;
        for (let row = 0; row < 10; ++row)
            for (let col = 0; col < 10; ++col) {
                if (board[row][col])
                    continue;
                const right = col < 9 ? across[col + 1] : picture.width;
                const bottom = row < 9 ? down[row + 1] : picture.height;
                for (let y = down[row]; y < bottom; ++y)
                    for (let x = across[col]; x < right; ++x) {
                        const onLine = x < across[col] + line || y < down[row] + line;
                        if (!same(pixel(picture, x, y), onLine ? Grey : Tile))
                            ++impure;
                    }
            }
    }
    return {straight, widths: [...widths].sort((a, b) => a - b), across, down, impure};
}

// How many neighbouring columns, and rows, through the middle of the
// board's balls (from a quarter of a cell in to three quarters) are alike
// pixel for pixel, as a picture stretched to another size repeats them; a
// ball drawn for the device pixels it has shows none. Takes the grid as
// gridOf gives it.
export function repeatedInBalls(picture, grid, board) {
    const [line] = grid.widths;
    let repeated = 0;
    for (let row = 0; row < 10; ++row)
        for (let col = 0; col < 10; ++col) {
            if (!board[row][col])
                continue;
            const left = grid.across[col], top = grid.down[row];
            const right = col < 9 ? grid.across[col + 1] : picture.width;
            const bottom = row < 9 ? grid.down[row + 1] : picture.height;
            const middle = (from, to) => [Math.round(from + (to - from) / 4), Math.round(from + (to - from) * 3 / 4)];
            const [x0, x1] = middle(left, right), [y0, y1] = middle(top, bottom);
            const alike = (a, b, along, first, last) => {
                for (let i = first; i < last; ++i)
                    if (!same(along(a, i), along(b, i)))
                        return false;
                return true;
            };
            for (let x = x0; x < x1; ++x)
                repeated += alike(x, x + 1, (at, y) => pixel(picture, at, y), top + line, bottom);
            for (let y = y0; y < y1; ++y)
                repeated += alike(y, y + 1, (at, x) => pixel(picture, x, at), left + line, right);
        }
    return repeated;
}
