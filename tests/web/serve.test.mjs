// The page's server (tools/serve.mjs) against requests no browser would
// send: malformed paths answer 400 and the server goes on, and nothing
// outside the served folder is served, not even a sibling folder whose name
// begins with the served one's.
import {spawn} from 'node:child_process';
import {mkdtempSync, mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test, expect} from '@playwright/test';

// The raw path goes out as written, with nothing normalised on the way.
function get(port, path) {
    return new Promise((resolve, reject) => {
        request({host: '127.0.0.1', port, path}, (response) => {
            let body = '';
            response.on('data', (chunk) => { body += chunk; });
            response.on('end', () => resolve({status: response.statusCode, body}));
        }).on('error', reject).end();
    });
}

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
                                    ['/%70age.txt', 'served']])
            expect(await get(port, path), path).toEqual({status: 200, body});
    });

    test('answers a malformed path with 400 and goes on', async () => {
        for (const path of ['/%', '/%E0%A4%A', '/page.txt%00.png', '/%ZZ'])
            expect((await get(port, path)).status, path).toBe(400);
        expect(await get(port, '/page.txt')).toEqual({status: 200, body: 'served'});
    });

    test('serves nothing outside its folder', async () => {
        for (const path of ['/..%2Fsite-x/secret.txt', '/..%2fsecret.txt', '/%2E%2E%2Fsecret.txt', '/sub/..%2F..%2Fsecret.txt',
                            '/../secret.txt', '/..%2F..%2F..%2F..%2Fetc%2Fhostname', '/..'])
            expect((await get(port, path)).status, path).toBeGreaterThanOrEqual(403);
        expect(await get(port, '/page.txt')).toEqual({status: 200, body: 'served'});
    });
});
