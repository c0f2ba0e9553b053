// What each benchmark is held to: the one home of the goals and of the
// floors the game is measured against, read by bench/results.mjs to make
// the tables of BENCHMARKS.md. A table per platform; a row per figure, named
// by the key of its "result KEY VALUE" line (bench/window_bench.cpp,
// bench/web/page_bench.mjs, bench/web/lighthouse.mjs; rules.NAME for a
// benchmark of bench/rules_bench.cpp, rules.NAME.COUNTER for its counter).
// A row with a floor is held to its ratio against the floor; one without, to
// its own figure. A row without a goal is shown for what it tells. "of"
// names the key of how many the figure is the median of ("ofWhat", runs
// unless told), "over" the key of the seconds it was measured over; "digits"
// the decimals shown where the unit's usual ones would hide what matters.

// A goal: how it reads, and whether a figure as shown (the ratio where the
// row has a floor) meets it; met is given the row's figures too.
const atMost = (limit, text = `≤ ${limit}`) => ({text, met: (figure) => figure <= limit});
const atLeast = (limit) => ({text: `≥ ${limit}`, met: (figure) => figure >= limit});
const full = (score) => ({text: `${score}`, met: (figure) => figure === score});
const within = (middle, by) => ({text: `${middle} ± ${by}`, met: (figure) => Math.abs(figure - middle) <= by});
const none = (figure) => figure === 0;

// A row for each file of the page's site the run measured (web.file.WHEN.NAME,
// by its name without its content's hash): those a first visit fetches, then
// the installed app's icons. One row stands for them when the run measured
// none, so that a table is not written without them.
const siteFiles = (figures) => {
    const rows = ['play', 'install'].flatMap((when) => [...figures.keys()]
        .filter((key) => key.startsWith(`web.file.${when}.`)).sort()
        .map((key) => ({measure: `${key.slice(`web.file.${when}.`.length)}${when === 'install' ? ', when installed' : ''}`,
            unit: 'bytes', value: key})));
    return rows.length ? rows : [{measure: 'Each file of the site', unit: 'bytes', value: 'web.file.play.*'}];
};

// The floors of the desktop builds: a window of the toolkit's, or a plain
// Win32 one, of the game's size and colour, empty and with one line of text.
// A window that shows text pays for the system's fonts, so the one with text
// is the floor the goals hold the game to; the empty one shows that price.
const startup = (platform, toolkit, timeGoal, memoryGoal) =>
    [['Start-up to first paint', 'ms', 'first-paint-ms', timeGoal],
        ['Peak resident memory', 'MiB', 'peak-memory-mib', memoryGoal]].flatMap(([measure, unit, figure, goal]) => [
        {measure, unit, value: `${platform}.startup.kubro.${figure}`, of: `${platform}.startup.runs`,
            floor: {value: `${platform}.startup.text.${figure}`, name: `${toolkit} window with one line of text`}, goal},
        {measure, unit, value: `${platform}.startup.kubro.${figure}`, of: `${platform}.startup.runs`,
            floor: {value: `${platform}.startup.empty.${figure}`, name: `empty ${toolkit} window`}},
    ]);
const desktop = (platform, toolkit, timeGoal, memoryGoal) => [
    ...startup(platform, toolkit, timeGoal, memoryGoal),
    {measure: 'CPU while idle', unit: 'ticks', value: `${platform}.idle.ticks`, over: `${platform}.idle.seconds`,
        goal: {text: '0', met: none}},
];

// The board's pixel buffers at a ratio: one per picture shown, and one for
// the framed cell, whose picture has the frame drawn on it.
const buffers = (ratio) => ({
    measure: `Pixel buffers the cells hold at ${ratio} %`, value: `rules.DrawBoard/${ratio}.pixel_buffers`,
    floor: {value: `rules.DrawBoard/${ratio}.pictures_shown`, name: 'pictures shown'},
    goal: {text: 'one per picture shown, and the framed cell\'s', met: (ratio, {value, floor}) => value <= floor + 1},
});

// The page in one engine: its first paint after a reload, as a player
// reloads it (from its service worker), against an empty canvas page built
// with the game's flags, and the walk's step.
const page = (engine) => [
    {measure: 'First paint after a reload', unit: 'ms', value: `web.${engine}.first-paint.game-ms`,
        of: `web.${engine}.reloads`, ofWhat: 'reloads', average: 'mean',
        floor: {value: `web.${engine}.first-paint.empty-ms`, name: 'empty canvas page'}, goal: atMost(1.10, '≤ 1.10')},
    {measure: 'Window first shown painted after a reload', unit: 'ms', value: `web.${engine}.window-shown.game-ms`,
        of: `web.${engine}.reloads`, ofWhat: 'reloads', average: 'mean',
        floor: {value: `web.${engine}.window-shown.empty-ms`, name: 'empty canvas page'}},
    {measure: 'Walk step', unit: 'ms', digits: 2, value: `web.${engine}.walk.step-median-ms`,
        of: `web.${engine}.walk.steps`, ofWhat: 'steps', goal: within(50, 2)},
];

// Lighthouse's audit of the page with one of its profiles.
const lighthouse = (profile) => [
    ...[['performance', 'performance', atLeast(95)], ['accessibility', 'accessibility', full(100)],
        ['best-practices', 'best practices', full(100)], ['seo', 'SEO', full(100)]].map(([category, name, goal]) => ({
        measure: `Lighthouse ${profile}: ${name}`,
        value: `web.chromium.lighthouse.${profile}.${category}`, of: `web.chromium.lighthouse.${profile}.runs`,
        ofWhat: 'audits', goal,
    })),
    {measure: `Lighthouse ${profile}: largest contentful paint`, unit: 'ms',
        value: `web.chromium.lighthouse.${profile}.largest-paint-ms`},
    {measure: `Lighthouse ${profile}: total blocking time`, unit: 'ms',
        value: `web.chromium.lighthouse.${profile}.blocking-ms`},
];

export const tables = [
    {
        name: 'Linux', software: 'linux',
        rows: [
            ...desktop('linux', 'Qt', atMost(1.10, '≤ 1.10'), atMost(1.05)),
            {measure: 'Walk step, overhead above 50 ms', unit: 'ms', digits: 2, value: 'linux.walk.overhead-median-ms',
                of: 'linux.walk.intervals', ofWhat: 'steps', goal: atMost(1)},
            {measure: 'Walk step, overhead above 50 ms, the worst', unit: 'ms', digits: 2,
                value: 'linux.walk.overhead-worst-ms'},
            {measure: 'FindRoute, open board, 18 steps (CPU)', unit: 'µs', value: 'rules.FindRouteOpenBoard',
                goal: atMost(5)},
            {measure: 'FindRoute, corridor over the whole board, 54 steps (CPU)', unit: 'µs',
                value: 'rules.FindRouteCorridor', goal: atMost(20)},
            {measure: 'CheckLines, full board with no run (CPU)', unit: 'µs', value: 'rules.CheckLinesFullBoardNoRun',
                goal: atMost(2)},
            {measure: 'Board drawn and read back at 100 % (CPU)', unit: 'ms', value: 'rules.DrawBoard/100'},
            {measure: 'Board drawn and read back at 200 % (CPU)', unit: 'ms', value: 'rules.DrawBoard/200'},
            buffers(100),
            buffers(200),
        ],
    },
    // Under an emulator only the ratios tell: the game's start and memory
    // against the same windows built for arm64, on the same emulator, whose
    // own memory each process holds too. No goal: an emulator's ratios are
    // not a Raspberry Pi's.
    {name: 'Linux on arm64, under qemu-user', software: 'arm64', rows: startup('linux-aarch64', 'Qt')},
    {
        name: 'Windows, under Wine', software: 'wine',
        rows: [
            ...desktop('wine', 'Win32', atMost(1.10, '≤ 1.10'), atMost(1.05, '≤ 1.05 (aim 1.03)')),
            {measure: 'Size of kubro.exe', unit: 'bytes', value: 'wine.exe.bytes', goal: atMost(2e6, '< 2 MB')},
        ],
    },
    {
        name: 'The page, as served', software: 'web',
        rows: (figures) => [
            {measure: 'Bytes on the wire to play (gzip where it helps)', unit: 'bytes', value: 'web.bytes.play',
                goal: atMost(85e3, '≤ 85,000')},
            {measure: 'Bytes on the wire with the icons of an installed app', unit: 'bytes',
                value: 'web.bytes.installed'},
            {measure: 'The WebAssembly on the wire', unit: 'bytes', value: 'web.bytes.wasm'},
            {measure: 'The WebAssembly before gzip', unit: 'bytes', value: 'web.bytes.wasm-uncompressed'},
            ...siteFiles(figures),
        ],
    },
    {
        name: 'The page in Chromium', software: 'chromium',
        rows: [
            ...page('chromium'),
            {measure: 'First paint after a reload, its service worker kept out', unit: 'ms',
                value: 'web.chromium.first-paint.unkept-ms', of: 'web.chromium.reloads', ofWhat: 'reloads', average: 'mean',
                floor: {value: 'web.chromium.first-paint.empty-ms', name: 'empty canvas page'}},
            {measure: 'Main-thread script while idle', unit: 'ms', value: 'web.chromium.idle.script-ms',
                over: 'web.chromium.idle.seconds', goal: {text: '0', met: none}},
            {measure: 'All main-thread tasks while idle (the browser\'s own)', unit: 'ms',
                value: 'web.chromium.idle.tasks-ms', over: 'web.chromium.idle.seconds'},
            ...lighthouse('mobile'),
            ...lighthouse('desktop'),
        ],
    },
    {name: 'The page in Firefox', software: 'firefox', rows: page('firefox')},
    {name: 'The page in WebKit', software: 'webkit', rows: page('webkit')},
];
