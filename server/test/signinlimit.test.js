// The sign-ins an address may try: counted per address, and free again once its minute has passed.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { SignInLimit } = require("../lib/signinlimit");

test("an address past its limit waits for the rest of its minute; another address does not", () => {
    let now = 1000000;
    const limit = new SignInLimit(3, () => now);
    assert.deepEqual([1, 2, 3].map(() => limit.take("127.0.0.1")), [0, 0, 0]);
    now += 20000;
    assert.equal(limit.take("127.0.0.1"), 40);
    assert.equal(limit.take("::1"), 0);
    now += 39999;
    assert.equal(limit.take("127.0.0.1"), 1);
    now += 1;
    assert.equal(limit.take("127.0.0.1"), 0);
});
