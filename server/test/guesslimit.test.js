// The room codes an account may try: a burst, then one each refill; a refused try takes nothing.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { GuessLimit } = require("../lib/guesslimit");
const { CODE_GUESSES } = require("../lib/rooms");

test("an account past its burst waits for the next refill; another account does not", () => {
    let now = 1000000;
    const limit = new GuessLimit({ burst: 3, perMinute: 6 }, () => now);  // one every 10 s
    assert.deepEqual([1, 2, 3].map(() => limit.take(7)), [0, 0, 0]);
    assert.equal(limit.take(7), 10);
    assert.equal(limit.take(8), 0);
    now += 4000;
    assert.equal(limit.take(7), 6, "a refused try takes nothing");
    now += 6000;
    assert.equal(limit.take(7), 0);
    assert.equal(limit.take(7), 10);
    // A long pause fills the bucket to its burst, no further.
    now += 10 * 60 * 1000;
    assert.deepEqual([1, 2, 3, 4].map(() => limit.take(7)), [0, 0, 0, 10]);
});

test("at the room server's rate the million codes take an account days", () => {
    let now = 0;
    const limit = new GuessLimit(CODE_GUESSES, () => now);
    let tries = 0;
    for (let minute = 0; minute < 60; ++minute, now += 60000) while (limit.take(1) === 0) tries += 1;
    const days = 1e6 / tries / 24;
    assert.ok(days > 30, `${tries} tries in an hour: the million codes in ${days.toFixed(1)} days`);
});
