// The battle pass's experience price: the fragments the client's confirmation shows are the fragments taken.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { expPrice, EXP_PRICE_KEY } = require("../lib/battlepass");

test("experience costs a fragment for every ten points begun", () => {
    assert.equal(EXP_PRICE_KEY, "fragment");
    for (const [points, fragments] of [[1, 1], [9, 1], [10, 1], [11, 2], [100, 10], [150, 15], [399, 40]])
        assert.equal(expPrice(points), fragments, String(points));
});
