// A static web server for the page on 127.0.0.1 only, as hosting serves it:
// gzip where the browser accepts it, and "not modified" for a file the
// browser holds already. node serve.mjs FOLDER PORT.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

const [folder, port = '8080'] = process.argv.slice(2);
const root = resolve(folder);
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.woff2': 'font/woff2', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const compressible = new Set(['.html', '.js', '.wasm', '.webmanifest']);

const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/'))
        path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root)) {
        response.writeHead(403).end();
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
