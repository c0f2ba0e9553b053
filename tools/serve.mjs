// A static web server for the page on 127.0.0.1 only, sending what any host
// of the page should send (docs/hosting.md lists it): gzip where the browser
// accepts it, with Vary: Accept-Encoding; no framing by other pages and no
// guessing of types; content-named files kept for good, the rest revalidated
// on each use ("not modified" for a file the browser holds already, known by
// a tag of its bytes: a file's time, to the second, would not tell a new
// version from the last when both came within one). It serves the real files
// inside its folder alone, links resolved.
//   node serve.mjs FOLDER PORT    (port 0: any free one; the address it serves at is printed)
import {createHash} from 'node:crypto';
import {realpathSync} from 'node:fs';
import {readFile, realpath, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {basename, extname, isAbsolute, relative, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const [folder, port = '8080'] = process.argv.slice(2);
const root = realpathSync(resolve(folder));
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.woff2': 'font/woff2', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const compressible = new Set(['.html', '.js', '.wasm', '.webmanifest']);
// A name with twelve hex digits of its content's hash before its extension
// (web/put-together.py) never stands for other bytes.
const contentNamed = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

const within = (path) => {
    const inside = relative(root, path);
    return inside !== '..' && !inside.startsWith('..' + sep) && !isAbsolute(inside);
};

// The file a request's path names: {status: 400} for a malformed path,
// {status: 403} for one that leads out of the served folder, {status: 404}
// for none. The path is resolved, links and all, and then compared whole
// segment by whole segment, so that neither "..", however encoded, nor a
// link, nor a sibling folder whose name begins with the root's gets out.
async function fileOf(url) {
    let path;
    try {
        path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    } catch {
        return {status: 400};
    }
    if (path.includes('\0'))
        return {status: 400};
    if (path.endsWith('/'))
        path += 'index.html';
    const named = resolve(root, '.' + path);
    if (!within(named))
        return {status: 403};
    let file, found;
    try {
        file = await realpath(named);
        found = await stat(file);
    } catch {
        return {status: 404};
    }
    if (!within(file))
        return {status: 403};
    return found.isFile() ? {file} : {status: 404};
}

const server = createServer(async (request, response) => {
    const headers = {'X-Content-Type-Options': 'nosniff', 'Content-Security-Policy': "frame-ancestors 'none'"};
    const {file, status} = await fileOf(request.url);
    if (status) {
        response.writeHead(status, headers).end();
        return;
    }
    const type = extname(file);
    let body;
    try {
        body = await readFile(file);
    } catch {
        response.writeHead(404, headers).end();
        return;
    }
    const gzip = compressible.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    // The bytes as sent, gzipped or not, are what a browser holds.
    const tag = `"${createHash('sha256').update(body).digest('base64url')}${gzip ? '-gzip' : ''}"`;
    Object.assign(headers, {
        'Content-Type': types[type] || 'application/octet-stream', 'ETag': tag,
        'Cache-Control': contentNamed.test(basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
    });
    if (compressible.has(type))
        headers['Vary'] = 'Accept-Encoding';
    if ((request.headers['if-none-match'] || '').split(/\s*,\s*/).includes(tag)) {
        response.writeHead(304, headers).end();
        return;
    }
    if (gzip) {
        body = gzipSync(body, {level: 9});
        headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
});
server.listen(Number(port), '127.0.0.1', () => console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/`));
