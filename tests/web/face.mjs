// The characters a WOFF2 font has glyphs for, read from its character map
// (cmap) as the tests' own reader reads them, so that the engine under test
// is not the one asked what the face it draws in holds.
import {brotliDecompressSync} from 'node:zlib';

// The table tags WOFF2 names by their index in its list; the character map
// is the first.
const Known = ['cmap', 'head', 'hhea', 'hmtx', 'maxp', 'name', 'OS/2', 'post', 'cvt ', 'fpgm', 'glyf', 'loca', 'prep'];

// The tables of a WOFF2 font, by tag, as the bytes of its one Brotli stream.
function tables(woff2) {
    const view = new DataView(woff2.buffer, woff2.byteOffset, woff2.byteLength);
    if (view.getUint32(0) !== 0x774F4632)
        throw new Error('not a WOFF2 font');
    if (view.getUint32(4) === 0x74746366)
        throw new Error('a font collection, which a page face is not');
    const count = view.getUint16(12);
    let at = 48;
    // Up to five bytes, seven bits each, the highest first.
    const base128 = () => {
        let value = 0;
        for (let i = 0; i < 5; ++i) {
            const byte = view.getUint8(at++);
            value = value * 128 + (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        throw new Error('a length of more than five bytes');
    };
    const entries = [];
    for (let i = 0; i < count; ++i) {
        const flags = view.getUint8(at++);
        let tag = Known[flags & 0x3F];
        if ((flags & 0x3F) === 63) {
            tag = String.fromCharCode(...woff2.subarray(at, at + 4));
            at += 4;
        }
        const length = base128();
        // Transformed tables come at their transformed length: glyf and loca
        // unless their version is 3, any other unless it is 0.
        const version = flags >> 6;
        const transformed = tag === 'glyf' || tag === 'loca' ? version !== 3 : version !== 0;
        entries.push({tag, length: transformed ? base128() : length});
    }
    const stream = brotliDecompressSync(woff2.subarray(at, at + view.getUint32(20)));
    const found = new Map();
    let offset = 0;
    for (const {tag, length} of entries) {
        found.set(tag, stream.subarray(offset, offset + length));
        offset += length;
    }
    return found;
}

// The code points a character map gives a glyph other than the missing one,
// from its Unicode subtables of format 4 (the Basic Multilingual Plane) and
// 12 (all of Unicode).
function mapped(cmap) {
    const view = new DataView(cmap.buffer, cmap.byteOffset, cmap.byteLength);
    const points = new Set();
    for (let i = 0; i < view.getUint16(2); ++i) {
        const platform = view.getUint16(4 + i * 8), encoding = view.getUint16(6 + i * 8);
        if (!(platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10))))
            continue;
        const table = view.getUint32(8 + i * 8);
        const format = view.getUint16(table);
        if (format === 4) {
            const segments = view.getUint16(table + 6) / 2;
            const ends = table + 14, starts = ends + segments * 2 + 2;
            const deltas = starts + segments * 2, ranges = deltas + segments * 2;
            for (let s = 0; s < segments; ++s) {
                const end = view.getUint16(ends + s * 2), start = view.getUint16(starts + s * 2);
                const delta = view.getUint16(deltas + s * 2), range = view.getUint16(ranges + s * 2);
                for (let c = start; c <= end && c !== 0xFFFF; ++c) {
                    let glyph = c;
                    if (range) {
                        glyph = view.getUint16(ranges + s * 2 + range + (c - start) * 2);
                        if (!glyph)
                            continue;
                    }
                    if ((glyph + delta) & 0xFFFF)
                        points.add(c);
                }
            }
        } else if (format === 12) {
            for (let g = 0; g < view.getUint32(table + 12); ++g) {
                const group = table + 16 + g * 12;
                const start = view.getUint32(group), end = view.getUint32(group + 4), glyph = view.getUint32(group + 8);
                for (let c = start; c <= end; ++c)
                    if (glyph + c - start)
                        points.add(c);
            }
        }
    }
    return points;
}

// The characters of the WOFF2 font in those bytes, as strings of one code
// point each.
export function characters(woff2) {
    const cmap = tables(woff2).get('cmap');
    if (!cmap)
        throw new Error('a font without a character map');
    return new Set([...mapped(cmap)].map((point) => String.fromCodePoint(point)));
}
