// The pixels of a PNG as the engines' screenshots give them (8 bits a
// channel, RGB or RGBA, not interlaced), read here rather than by a browser,
// so that what a page is said to have shown is not decoded by the engine
// under test.
import {inflateSync} from 'node:zlib';

const Signature = '89504e470d0a1a0a';

// {width, height, data}: data holds four bytes a pixel, R, G, B, A, row after
// row from the top.
export function readPng(bytes) {
    if (bytes.subarray(0, 8).toString('hex') !== Signature)
        throw new Error('not a PNG');
    let width = 0, height = 0, channels = 0;
    const compressed = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8, 13);
            channels = {2: 3, 6: 4}[colour];
            if (depth !== 8 || !channels || interlace !== 0)
                throw new Error(`a PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
        } else if (type === 'IDAT') {
            compressed.push(body);
        } else if (type === 'IEND') {
            break;
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const data = new Uint8Array(width * height * 4);
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = new Uint8Array(stride);
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? row[i - channels] : 0;
            const up = previous[i];
            const corner = i >= channels ? previous[i - channels] : 0;
            let predicted = 0;
            if (filter === 1)
                predicted = left;
            else if (filter === 2)
                predicted = up;
            else if (filter === 3)
                predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            row[i] = (line[i] + predicted) & 0xff;
        }
        for (let x = 0; x < width; ++x) {
            const j = (y * width + x) * 4;
            data.set(row.subarray(x * channels, x * channels + 3), j);
            data[j + 3] = channels === 4 ? row[x * channels + 3] : 255;
        }
        previous = row;
    }
    return {width, height, data};
}
