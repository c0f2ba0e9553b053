// Waits of the test harness that end: a condition asked after again and
// again until it holds, and a promise given a time to settle; each fails
// after its bound with a message that says what it waited for, where an
// unbounded one would hold the run until ctest's or Playwright's limit ends
// it with no word of why.

// The bound, in words.
const seconds = (milliseconds) => `${milliseconds / 1000} s`;

// What the promise settles with, or a failure "no WHAT within N s".
export function within(milliseconds, what, promise) {
    let timer;
    const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`no ${what} within ${seconds(milliseconds)}`)), milliseconds);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// What read() gives once it gives something, asked every 50 ms; a failure
// "no WHAT within N s" once the bound has passed.
export async function until(milliseconds, what, read) {
    const bound = Date.now() + milliseconds;
    for (;;) {
        const value = await read();
        if (value)
            return value;
        if (Date.now() >= bound)
            throw new Error(`no ${what} within ${seconds(milliseconds)}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}
