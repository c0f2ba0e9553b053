// A static web server for the page on 127.0.0.1 only, as hosting serves it:
// gzip where the browser accepts it, and "not modified" for a file the
// browser holds already. node serve.mjs FOLDER PORT (port 0: any free one;
// the address it serves at is printed).
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, isAbsolute, relative, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const [folder, port = '8080'] = process.argv.slice(2);
const root = resolve(folder);
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.woff2': 'font/woff2', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const compressible = new Set(['.html', '.js', '.wasm', '.webmanifest']);

// The file a request's path names: {status: 400} for a malformed path and
// {status: 403} for one that leads out of the served folder. The path is
// resolved first and then compared whole segment by whole segment, so that
// neither "..", however encoded, nor a sibling folder whose name begins with
// the root's gets out.
function fileOf(url) {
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
    const file = resolve(root, '.' + path);
    const inside = relative(root, file);
    if (inside === '..' || inside.startsWith('..' + sep) || isAbsolute(inside))
        return {status: 403};
    return {file};
}

const server = createServer(async (request, response) => {
    const {file, status} = fileOf(request.url);
    if (status) {
        response.writeHead(status).end();
        return;
    }
    let body, modified;
    try {
        modified = (await stat(file)).mtime.toUTCString();
        body = await readFile(file);
    } catch {
        response.writeHead(404).end();
        return;
    }
    const type = extname(file);
    const headers = {'Content-Type': types[type] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                     'Last-Modified': modified};
    if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, headers).end();
        return;
    }
    if (compressible.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = gzipSync(body, {level: 9});
        headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
});
server.listen(Number(port), '127.0.0.1', () => console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/`));
