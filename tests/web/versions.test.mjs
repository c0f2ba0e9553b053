// The page across its own versions, as a host serves one build after the
// other from one address: after a visit it starts and plays with the host
// gone, from the one whole set its service worker keeps; an update is kept
// only once it has come whole, a failed one (the WebAssembly cut off halfway)
// leaves the last whole set playing, online and offline; a page left open
// across an update plays on in its own version, and once no page of that
// version is left the next visit gets the new one, and only its files are
// kept. The second version is the build's own files with the program's
// script calling one more function of the page's and its WebAssembly
// carrying one more section, put together as the build puts its site
// together (web/put-together.py), so that both are named anew.
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer, request as forward} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {expect} from '@playwright/test';

import {countBalls, faceStatus, look, moves, openGame, play, test} from './player.mjs';

const build = process.env.KUBRO_WEB_BUILD || fileURLToPath(new URL('../../build-web', import.meta.url));
const serve = fileURLToPath(new URL('../../tools/serve.mjs', import.meta.url));
const putTogether = fileURLToPath(new URL('../../web/put-together.py', import.meta.url));

// A section of a WebAssembly module that no engine reads (a custom one, id
// 0), with its name and content.
function customSection(name, content) {
    const leb = (n) => {
        const bytes = [];
        do {
            bytes.push((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
            n >>>= 7;
        } while (n);
        return bytes;
    };
    const body = [...leb(name.length), ...Buffer.from(name), ...Buffer.from(content)];
    return Buffer.from([0, ...leb(body.length), ...body]);
}

// A version of the site: its folder, its service worker's version, and the
// files its worker keeps.
function versionOf(folder) {
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    const files = JSON.parse(/const files = (\{[^}]*\});/.exec(worker)[1]);
    return {folder, name: /const version = '([0-9a-f]+)'/.exec(worker)[1], files: Object.keys(files)};
}

// The host: the site's server (tools/serve.mjs) with one version or the
// other in its folder site/, behind a door of the test's own that can cut off
// the WebAssembly halfway, or close, as when the network is gone. Beside
// site/, out of its worker's reach, an empty page to look at the worker from
// with no page of the site open.
class Host {
    constructor(folder) {
        this.folder = folder;
        this.cutWasm = false;
        // How many times the WebAssembly was cut off.
        this.cuts = 0;
        writeFileSync(join(folder, 'probe.html'), '<!doctype html><title>probe</title>\n');
    }

    async start() {
        this.server = spawn(process.execPath, [serve, this.folder, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
        const said = await once(this.server.stdout, 'data');
        this.upstream = Number(/:(\d+)\//.exec(String(said[0]))[1]);
        this.door = createServer((asked, answer) => {
            const onward = forward({host: '127.0.0.1', port: this.upstream, path: asked.url, method: asked.method,
                                    headers: asked.headers}, (response) => {
                if (!(this.cutWasm && /\.wasm$/.test(asked.url) && response.statusCode === 200)) {
                    answer.writeHead(response.statusCode, response.headers);
                    response.pipe(answer);
                    return;
                }
                ++this.cuts;
                const chunks = [];
                response.on('data', (chunk) => chunks.push(chunk));
                response.on('end', () => {
                    const body = Buffer.concat(chunks);
                    answer.writeHead(200, response.headers);
                    answer.write(body.subarray(0, body.length >> 1), () => answer.socket.destroy());
                });
            });
            onward.on('error', () => answer.socket.destroy());
            asked.pipe(onward);
        });
        await this.open();
        this.root = `http://127.0.0.1:${this.door.address().port}/`;
        this.address = `${this.root}site/`;
    }

    async open(port = 0) {
        this.door.listen(port, '127.0.0.1');
        await once(this.door, 'listening');
    }

    // No connection is taken until it opens again, on the same port.
    async close() {
        const closed = once(this.door, 'close');
        this.door.close();
        this.door.closeAllConnections();
        await closed;
    }

    async reopen() {
        await this.open(Number(new URL(this.root).port));
    }

    publish(version) {
        rmSync(join(this.folder, 'site'), {recursive: true, force: true});
        cpSync(version.folder, join(this.folder, 'site'), {recursive: true});
    }

    async stop() {
        this.door?.closeAllConnections();
        this.door?.close();
        if (this.server && this.server.exitCode === null && this.server.signalCode === null) {
            const ended = once(this.server, 'exit');
            this.server.kill();
            await ended;
        }
    }
}

// What the page's service worker keeps: each set by name, with its files.
// A set with no file in it is nothing kept: the cache of an update still
// being fetched stays empty until all of it has come (addAll), and WebKit's
// worker may begin another try of a failed update as the page asks for one.
const keptSets = (page) => page.evaluate(async () => {
    const sets = {};
    for (const name of await caches.keys()) {
        const files = (await (await caches.open(name)).keys()).map((request) => request.url).sort();
        if (files.length)
            sets[name] = files;
    }
    return sets;
});

// The files the page took, but for the page itself.
const taken = (page) => page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));

// Waits until the page's worker is active and an update it may be making has
// ended, and tells what its registration holds then.
const updated = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await registration.update().catch(() => undefined);
    const installing = registration.installing;
    if (installing)
        await new Promise((resolve) => {
            const ended = () => installing.state !== 'installing' && resolve();
            installing.addEventListener('statechange', ended);
            ended();
        });
    return {waiting: Boolean(registration.waiting), active: Boolean(registration.active)};
});

let folder, first, second, host;

test.beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), 'kubro-versions-'));
    first = versionOf(join(build, 'site'));
    const changed = join(folder, 'changed');
    mkdirSync(changed);
    writeFileSync(join(changed, 'kubro.js'), `${readFileSync(join(build, 'kubro.js'), 'utf8')}
Module['onNextVersion'] = function() { return 2; };
`);
    writeFileSync(join(changed, 'kubro.wasm'), Buffer.concat([readFileSync(join(build, 'kubro.wasm')),
                                                              customSection('kubro-next', 'second version')]));
    execFileSync('/usr/bin/python3', [putTogether, join(folder, 'second'), `@${join(build, 'web', 'site-files.txt')}`,
        `named:kubro.js=${join(changed, 'kubro.js')}`, `named:kubro.wasm=${join(changed, 'kubro.wasm')}`]);
    second = versionOf(join(folder, 'second'));
});

test.beforeEach(async () => {
    host = new Host(mkdtempSync(join(folder, 'host-')));
    host.publish(first);
    await host.start();
});

test.afterEach(async () => {
    await host?.stop();
});

test.afterAll(() => {
    if (folder)
        rmSync(folder, {recursive: true, force: true});
});

// The set's files at the host's address, as the worker keeps them.
const urls = (version) => version.files.map((file) => new URL(file, host.address).href).sort();

// Every content-named file the page took (its start, its program's script
// and WebAssembly, its face) is of that version.
async function expectRunning(page, version) {
    const files = urls(version);
    const took = (await taken(page)).filter((url) => /\.[0-9a-f]{12}\.\w+$/.test(url));
    expect(new Set(took).size).toBe(4);
    for (const url of took)
        expect(files, `${url} is not of version ${version.name}`).toContain(url);
}

async function expectPlays(page) {
    const board = (await look(page)).board;
    const move = moves(board).sort((a, b) => a.path.length - b.path.length)[0];
    const after = await play(page, move);
    expect(after[move.to[0]][move.to[1]]).toBe(board[move.from[0]][move.from[1]]);
}

test('the second version is a set of its own: the program\'s script and WebAssembly by other names', () => {
    expect(second.name).not.toBe(first.name);
    const program = (version) => version.files.filter((file) => /^kubro\.[0-9a-f]{12}\.(js|wasm)$/.test(file));
    expect(program(first)).toHaveLength(2);
    expect(program(second)).toHaveLength(2);
    for (const file of program(first))
        expect(program(second)).not.toContain(file);
});

test('after one visit the page starts and plays with the host gone, from the one whole set its worker keeps', async ({page}) => {
    await openGame(page, `${host.address}index.html`);
    const online = await look(page);
    expect(await updated(page)).toEqual({waiting: false, active: true});
    expect(await keptSets(page)).toEqual({[`kubro-${first.name}`]: urls(first)});
    await host.close();
    await page.reload();
    await expect.poll(async () => countBalls((await look(page))?.board ?? [])).toBe(3);
    await expectRunning(page, first);
    // The header in its own face, as online.
    expect(await faceStatus(page)).toEqual(['loaded']);
    expect((await look(page)).headerHash).toBe(online.headerHash);
    await expectPlays(page);
});

test('an update cut off halfway keeps nothing of it; the last whole set plays, with the host there or gone', async ({page, context}) => {
    await openGame(page, `${host.address}index.html`);
    expect(await updated(page)).toEqual({waiting: false, active: true});
    host.publish(second);
    host.cutWasm = true;
    const visit = await context.newPage();
    await openGame(visit, `${host.address}index.html`);
    await expectRunning(visit, first);
    expect(await updated(visit)).toEqual({waiting: false, active: true});
    // The update was tried, not missed.
    expect(host.cuts).toBeGreaterThan(0);
    expect(await keptSets(visit)).toEqual({[`kubro-${first.name}`]: urls(first)});
    await expectPlays(visit);
    await host.close();
    await visit.reload();
    await expect.poll(async () => countBalls((await look(visit))?.board ?? [])).toBe(3);
    await expectRunning(visit, first);
    await expectPlays(visit);
});

test('a page left open across an update plays on in its version; the next visit once it is closed gets the new one whole', async ({page, context}) => {
    await openGame(page, `${host.address}index.html`);
    expect(await updated(page)).toEqual({waiting: false, active: true});
    host.publish(second);
    // A visit while the first page is open: the old version still, the new
    // one kept whole beside it, waiting.
    const visit = await context.newPage();
    await openGame(visit, `${host.address}index.html`);
    await expectRunning(visit, first);
    const both = {[`kubro-${first.name}`]: urls(first), [`kubro-${second.name}`]: urls(second)};
    expect(await updated(visit)).toEqual({waiting: true, active: true});
    expect(await keptSets(visit)).toEqual(both);
    await expectPlays(page);
    await expectPlays(visit);
    // And still so once both have played on: the new one has not taken over.
    expect(await updated(visit)).toEqual({waiting: true, active: true});
    expect(await keptSets(visit)).toEqual(both);
    // Both closed, the new version takes over and deletes the old one's
    // set; the next visit is the new version's.
    await visit.close();
    await page.close();
    const probe = await context.newPage();
    await probe.goto(`${host.root}probe.html`);
    await expect.poll(() => probe.evaluate(async (scope) => {
        const registration = await navigator.serviceWorker.getRegistration(scope);
        return [registration.waiting, registration.active?.state, await caches.keys()];
    }, host.address)).toEqual([null, 'activated', [`kubro-${second.name}`]]);
    const next = await context.newPage();
    await openGame(next, `${host.address}index.html`);
    await expectRunning(next, second);
    expect(await next.evaluate(() => Module.onNextVersion())).toBe(2);
    expect(await keptSets(next)).toEqual({[`kubro-${second.name}`]: urls(second)});
    await expectPlays(next);
    await host.close();
    await next.reload();
    await expect.poll(async () => countBalls((await look(next))?.board ?? [])).toBe(3);
    await expectRunning(next, second);
    await expectPlays(next);
});
