// Makes the tables of BENCHMARKS.md from one run of tools/run-benchmarks: a
// table per platform (bench/goals.mjs), each figure beside its floor, the
// ratio, the goal and whether it is met, under the commit, the date and the
// machine's cores. Prints them; with --write, puts them in place of the
// tables in the file given, between its marks, and fails rather than write
// a table with a figure missing.
//   node bench/results.mjs RESULTS_DIR [--write BENCHMARKS.md]
// RESULTS_DIR holds results.txt, the "result KEY VALUE" lines of the run,
// and rules.json, Google Benchmark's record of bench/rules_bench.
import {readFileSync, writeFileSync} from 'node:fs';

import {tables} from './goals.mjs';

const [folder, ...rest] = process.argv.slice(2);
const written = rest[0] === '--write' ? rest[1] : undefined;
if (!folder || (rest.length && !written)) {
    console.error('usage: node bench/results.mjs RESULTS_DIR [--write BENCHMARKS.md]');
    process.exit(2);
}
const begin = '<!-- The tables from here on are written by tools/run-benchmarks --write. -->';
const end = '<!-- The tables end here. -->';

// Every figure of the run by its key; the last line of a key counts.
const figures = new Map();
for (const line of readFileSync(`${folder}/results.txt`, 'utf8').split('\n')) {
    const found = /^result (\S+) (.*)$/.exec(line);
    if (found)
        figures.set(found[1], Number.isNaN(Number(found[2])) ? found[2] : Number(found[2]));
}
// The rules' benchmarks: the median of the repetitions, in seconds of CPU
// time, and their counters.
const seconds = {ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1};
for (const run of JSON.parse(readFileSync(`${folder}/rules.json`, 'utf8')).benchmarks) {
    if (run.run_type === 'aggregate' && run.aggregate_name !== 'median')
        continue;
    figures.set(`rules.${run.run_name}`, run.cpu_time * seconds[run.time_unit]);
    for (const counter of ['pixel_buffers', 'pictures_shown'])
        if (counter in run)
            figures.set(`rules.${run.run_name}.${counter}`, run[counter]);
}

const missing = [];
const figure = (key) => {
    if (typeof figures.get(key) !== 'number')
        missing.push(key);
    return figures.get(key);
};

// A figure as the table shows it, and the number it shows.
const fromSeconds = {'µs': 1e6, ms: 1e3};
function shown(value, unit, key, digitsOfRow) {
    if (typeof value !== 'number')
        return {text: 'none', number: NaN};
    const inUnit = key.startsWith('rules.') && unit in fromSeconds ? value * fromSeconds[unit] : value;
    const digits = digitsOfRow ?? {ms: inUnit < 10 ? 2 : 1, MiB: 1, 'µs': 2}[unit] ?? 0;
    const number = Number(inUnit.toFixed(digits));
    const text = number.toLocaleString('en-US', {minimumFractionDigits: digits, maximumFractionDigits: digits});
    return {text: unit ? `${text} ${unit}` : text, number};
}

function row({measure, unit, digits, value, floor, goal, of, ofWhat = 'runs', average = 'median', over}) {
    const game = shown(figure(value), unit, value, digits);
    let name = measure;
    if (of)
        name += `, ${average} of ${figure(of)} ${ofWhat}`;
    if (over)
        name += `, over ${figure(over)} s`;
    const cells = [name, game.text, '—', '—'];
    let compared = game.number;
    if (floor) {
        const base = shown(figure(floor.value), unit, floor.value, digits);
        compared = Number((game.number / base.number).toFixed(2));
        cells[2] = `${base.text}, ${floor.name}`;
        cells[3] = compared.toFixed(2);
        if (goal && !goal.met(compared, {value: game.number, floor: base.number}))
            return [...cells, goal.text, '**no**'];
    } else if (goal && !goal.met(compared, {value: game.number}))
        return [...cells, goal.text, '**no**'];
    return [...cells, goal ? goal.text : '', goal ? 'yes' : ''];
}

const [commit, ...note] = String(figures.get('run.commit')).split(' ');
const date = figures.get('run.date'), cores = figures.get('run.cores');
const machine = `commit \`${commit}\`${note.length ? ` ${note.join(' ')}` : ''}, ${date}, ${cores} cores, ` +
    `Debian ${figures.get('run.debian')}; ` +
    `load average ${figures.get('run.load-start')} at the run's start and ${figures.get('run.load-end')} at its end`;
const text = [begin, ''];
for (const table of tables) {
    text.push(`### ${table.name}`, '',
        `${figures.get(`software.${table.software}`)}; ${machine}.`, '',
        '| Measure | Game | Floor | Ratio | Goal | Met |', '|---|---|---|---|---|---|');
    for (const each of typeof table.rows === 'function' ? table.rows(figures) : table.rows)
        text.push(`| ${row(each).join(' | ')} |`);
    text.push('');
}
text.push(end);
const tablesText = text.join('\n');
console.log(tablesText);

if (written) {
    for (const key of ['run.commit', 'run.date', 'run.cores', 'run.debian', 'run.load-start', 'run.load-end',
        ...tables.map((table) => `software.${table.software}`)])
        if (!figures.has(key))
            missing.push(key);
    if (missing.length) {
        console.error(`bench/results.mjs: no figure for ${[...new Set(missing)].join(', ')}; ${written} is left as it was`);
        process.exit(1);
    }
    const page = readFileSync(written, 'utf8');
    const from = page.indexOf(begin), to = page.indexOf(end);
    if (from < 0 || to < from) {
        console.error(`bench/results.mjs: ${written} has no marks to put the tables between:\n${begin}\n${end}`);
        process.exit(1);
    }
    writeFileSync(written, page.slice(0, from) + tablesText + page.slice(to + end.length));
    console.log(`The tables are written into ${written}.`);
}
