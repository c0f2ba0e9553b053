// The page as a release ships it: the web archive that tools/run-tests packs
// (KUBRO_WEB_ARCHIVE), unpacked and served from its folder alone, as any
// static host would serve it, plays.
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {test, expect} from '@playwright/test';

import {clickCell, countBalls, longMove, look, openGame, select, still} from './player.mjs';

const archive = process.env.KUBRO_WEB_ARCHIVE;
const serve = fileURLToPath(new URL('../../tools/serve.mjs', import.meta.url));

test.skip(!archive, 'KUBRO_WEB_ARCHIVE names no web archive; tools/run-tests packs one');

let folder, server, address;

test.beforeAll(async () => {
    folder = mkdtempSync(join(tmpdir(), 'kubro-web-archive-'));
    execFileSync('tar', ['-xzf', archive, '-C', folder]);
    // One folder, the page's, and nothing beside it.
    const top = readdirSync(folder);
    expect(top).toEqual([expect.stringMatching(/^kubro-.+-web$/)]);
    server = spawn('node', [serve, join(folder, top[0]), '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    // Port 0: the server says which port it was given once it listens.
    address = await new Promise((resolve, reject) => {
        let said = '';
        server.stdout.on('data', (chunk) => {
            said += chunk;
            const url = /http:\/\/\S+\//.exec(said);
            if (url)
                resolve(url[0]);
        });
        server.on('exit', (code) => reject(new Error(`the server ended with ${code} before it listened`)));
    });
});

test.afterAll(async () => {
    if (server && server.exitCode === null && server.signalCode === null) {
        const ended = once(server, 'exit');
        server.kill();
        await ended;
    }
    if (folder)
        rmSync(folder, {recursive: true, force: true});
});

test('the page unpacked from the web archive plays: its header face loads, a ball walks, three more come', async ({page}) => {
    await openGame(page, `${address}index.html`);
    expect(await page.evaluate(async () => (await document.fonts.load('bold 13px "Kubro Header"')).length)).toBe(1);
    const board = (await look(page)).board;
    const move = longMove(board, 1);
    const colour = board[move.from[0]][move.from[1]];
    await select(page, move.from);
    await clickCell(page, move.to);
    await expect.poll(async () => countBalls((await look(page)).board)).toBe(6);
    expect((await still(page))[move.to[0]][move.to[1]]).toBe(colour);
});
