// The page as a release ships it: the web archive that tools/run-tests packs
// (KUBRO_WEB_ARCHIVE), unpacked and served from its folder alone, as any
// static host would serve it, plays.
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {expect} from '@playwright/test';

import {faceStatus, longMove, look, openGame, play, test} from './player.mjs';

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
    expect(await faceStatus(page)).toEqual(['loaded']);
    const board = (await look(page)).board;
    const move = longMove(board, 1);
    const after = await play(page, move);
    expect(after[move.to[0]][move.to[1]]).toBe(board[move.from[0]][move.from[1]]);
});
