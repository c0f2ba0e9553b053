// The page's audits by Lighthouse in Debian's Chromium, headless, with
// Lighthouse's mobile and desktop profiles: the four categories' scores and
// the largest paint and total blocking time, each the median of RUNS audits.
// Beside what it prints for a reader, each figure comes on a line "result
// KEY VALUE" for tools/run-benchmarks (bench/goals.mjs names the keys). Run
// inside a loopback-only network namespace:
// node lighthouse.mjs BUILD_WEB [RUNS]
import {spawn} from 'node:child_process';
import {launch} from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktop from 'lighthouse/core/config/desktop-config.js';

const [build, runs = '3'] = process.argv.slice(2);
// The median, or "none" when an audit had no figure (a category without a
// score, a page without a largest paint).
const median = (values) => {
    if (values.some((value) => value === undefined || value === null || Number.isNaN(value)))
        return 'none';
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const ms = (value) => (typeof value === 'number' ? `${value.toFixed(0)} ms` : value);

const server = spawn('node', [new URL('../../tools/serve.mjs', import.meta.url).pathname, `${build}/site`, '0'],
    {stdio: ['ignore', 'pipe', 'inherit']});
const base = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(/http:\S+/.exec(line)[0])));
const chrome = await launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update',
        '--no-first-run', '--disable-sync'],
});

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
try {
    for (const [profile, config] of [['mobile', undefined], ['desktop', desktop]]) {
        const seen = {lcp: [], tbt: [], failed: new Set()};
        for (const category of categories)
            seen[category] = [];
        for (let run = 0; run < Number(runs); ++run) {
            const {lhr} = await lighthouse(base, {port: chrome.port, output: 'json', logLevel: 'error'}, config);
            if (lhr.runtimeError)
                throw new Error(`${profile}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
            for (const category of categories)
                seen[category].push(lhr.categories[category].score === null ? null
                    : Math.round(lhr.categories[category].score * 100));
            seen.lcp.push(lhr.audits['largest-contentful-paint'].numericValue);
            seen.tbt.push(lhr.audits['total-blocking-time'].numericValue);
            // What kept a category from its full score, to be told once.
            for (const category of categories)
                for (const {id, weight} of lhr.categories[category].auditRefs) {
                    const audit = lhr.audits[id];
                    if (weight > 0 && audit.score !== null && audit.score < 1 && category !== 'performance')
                        seen.failed.add(`${category}: ${id} (${audit.title})`);
                }
        }
        console.log(`Lighthouse ${profile} (median of ${runs}): ` +
            categories.map((category) => `${category} ${median(seen[category])}`).join(', ') +
            `; largest paint ${ms(median(seen.lcp))}, total blocking time ${ms(median(seen.tbt))}` +
            ` (each run: performance ${seen.performance.join(', ')}; blocking ${seen.tbt.map(ms).join(', ')})`);
        for (const failed of seen.failed)
            console.log(`  short of full marks: ${failed}`);
        const key = `result web.chromium.lighthouse.${profile}`;
        console.log(`${key}.runs ${runs}`);
        for (const category of categories)
            console.log(`${key}.${category} ${median(seen[category])}`);
        console.log(`${key}.largest-paint-ms ${median(seen.lcp)}`);
        console.log(`${key}.blocking-ms ${median(seen.tbt)}`);
    }
} finally {
    await chrome.kill();
    server.kill();
}
