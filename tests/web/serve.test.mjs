// The page's server (tools/serve.mjs): against requests no browser would
// send, malformed paths answer 400 and the server goes on, and nothing
// outside the served folder is served, not even a sibling folder whose name
// begins with the served one's or a link that leads out; the headers a
// host of the page should send, as docs/hosting.md lists them; and "not
// modified" only for the bytes the browser holds.
import {spawn} from 'node:child_process';
import {mkdtempSync, mkdirSync, rmSync, statSync, symlinkSync, utimesSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test, expect} from '@playwright/test';

// The raw path goes out as written, with nothing normalised on the way.
function get(port, path, headers = {}) {
    return new Promise((resolve, reject) => {
        request({host: '127.0.0.1', port, path, headers}, (response) => {
            let body = '';
            response.on('data', (chunk) => { body += chunk; });
            response.on('end', () => resolve({status: response.statusCode, body, headers: response.headers}));
        }).on('error', reject).end();
    });
}
const answer = async (port, path) => {
    const {status, body} = await get(port, path);
    return {status, body};
};

test.describe('the page\'s server', () => {
    let folder, server, port;

    test.beforeAll(async () => {
        folder = mkdtempSync(join(tmpdir(), 'kubro-serve-'));
        mkdirSync(join(folder, 'site', 'sub'), {recursive: true});
        mkdirSync(join(folder, 'site-x'));
        writeFileSync(join(folder, 'site', 'page.txt'), 'served');
        writeFileSync(join(folder, 'site', 'sub', 'index.html'), 'index');
        writeFileSync(join(folder, 'site-x', 'secret.txt'), 'secret');
        writeFileSync(join(folder, 'secret.txt'), 'secret');
        writeFileSync(join(folder, 'site', 'kubro.0123456789ab.js'), 'named');
        writeFileSync(join(folder, 'site', 'kubro.wasm'), 'plain');
        // Links: to a file and a folder outside, and to a file inside.
        symlinkSync(join(folder, 'secret.txt'), join(folder, 'site', 'out.txt'));
        symlinkSync(join(folder, 'site-x'), join(folder, 'site', 'out'));
        symlinkSync('page.txt', join(folder, 'site', 'in.txt'));
        server = spawn('node', [new URL('../../tools/serve.mjs', import.meta.url).pathname, join(folder, 'site'), '0'],
            {stdio: ['ignore', 'pipe', 'inherit']});
        port = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(/:(\d+)\//.exec(line)[1])));
    });

    test.afterAll(() => {
        server?.kill();
        rmSync(folder, {recursive: true, force: true});
    });

    test('serves its folder\'s files', async () => {
        for (const [path, body] of [['/page.txt', 'served'], ['/sub/', 'index'], ['/sub/../page.txt', 'served'],
                                    ['/%70age.txt', 'served'], ['/in.txt', 'served']])
            expect(await answer(port, path), path).toEqual({status: 200, body});
        // A folder is no file, and a missing file is missing.
        for (const path of ['/sub', '/missing.txt', '/sub/missing/'])
            expect((await get(port, path)).status, path).toBe(404);
    });

    test('answers a malformed path with 400 and goes on', async () => {
        for (const path of ['/%', '/%E0%A4%A', '/page.txt%00.png', '/%ZZ'])
            expect((await get(port, path)).status, path).toBe(400);
        expect(await answer(port, '/page.txt')).toEqual({status: 200, body: 'served'});
    });

    test('serves nothing outside its folder, however named or linked', async () => {
        for (const path of ['/..%2Fsite-x/secret.txt', '/..%2fsecret.txt', '/%2E%2E%2Fsecret.txt', '/sub/..%2F..%2Fsecret.txt',
                            '/../secret.txt', '/..%2F..%2F..%2F..%2Fetc%2Fhostname', '/..'])
            expect((await get(port, path)).status, path).toBeGreaterThanOrEqual(403);
        for (const path of ['/out.txt', '/out/secret.txt'])
            expect(await answer(port, path), path).toEqual({status: 403, body: ''});
        expect(await answer(port, '/page.txt')).toEqual({status: 200, body: 'served'});
    });

    test('sends what a host of the page should: no framing, no type guessed, Vary, and caching by name', async () => {
        const gzip = {'Accept-Encoding': 'gzip'};
        for (const [path, asked, cache, vary, encoding] of [
            ['/kubro.0123456789ab.js', gzip, 'public, max-age=31536000, immutable', 'Accept-Encoding', 'gzip'],
            ['/kubro.0123456789ab.js', {}, 'public, max-age=31536000, immutable', 'Accept-Encoding', undefined],
            ['/kubro.wasm', gzip, 'no-cache', 'Accept-Encoding', 'gzip'],
            ['/sub/', gzip, 'no-cache', 'Accept-Encoding', 'gzip'],
            ['/page.txt', gzip, 'no-cache', undefined, undefined],
        ]) {
            const {status, headers} = await get(port, path, asked);
            expect(status, path).toBe(200);
            expect({
                cache: headers['cache-control'], vary: headers.vary, encoding: headers['content-encoding'],
                sniff: headers['x-content-type-options'], policy: headers['content-security-policy'],
            }, `${path} ${JSON.stringify(asked)}`).toEqual({
                cache, vary, encoding, sniff: 'nosniff', policy: "frame-ancestors 'none'",
            });
        }
    });

    // Asked again as a browser asks, with the validators the last answer
    // gave: what it holds already is not sent again, and anything else is,
    // even a file rewritten within the same second, its time kept (a new
    // version published right after the last), or the same file in the
    // other encoding.
    test('answers "not modified" for the very bytes the browser holds, and only for them', async () => {
        const wasm = join(folder, 'site', 'kubro.wasm');
        const again = (path, last, headers = {}) => get(port, path, {
            ...headers,
            ...(last.headers.etag && {'If-None-Match': last.headers.etag}),
            ...(last.headers['last-modified'] && {'If-Modified-Since': last.headers['last-modified']}),
        });
        const gzip = {'Accept-Encoding': 'gzip'};
        const first = await get(port, '/sub/', gzip);
        expect(first.status).toBe(200);
        const held = await again('/sub/', first, gzip);
        expect([held.status, held.body, held.headers.vary]).toEqual([304, '', 'Accept-Encoding']);
        expect((await again('/sub/', first)).status, 'the other encoding').toBe(200);

        const before = await get(port, '/kubro.wasm');
        const {mtime} = statSync(wasm);
        writeFileSync(wasm, 'newer');
        utimesSync(wasm, mtime, mtime);
        try {
            expect(await again('/kubro.wasm', before)).toMatchObject({status: 200, body: 'newer'});
        } finally {
            writeFileSync(wasm, 'plain');
        }
    });
});
