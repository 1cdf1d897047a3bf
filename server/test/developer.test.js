// The developer probes: the gzip probe's packing and the loss probe's numbers.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const zlib = require("node:zlib");
const { gzipProbe, lossProbe } = require("../lib/developer");

test("the gzip probe's base64 text unpacks to its original, scripts of every language included", () => {
    const probe = gzipProbe();
    const unpacked = zlib.gunzipSync(Buffer.from(probe.testgzip, "base64")).toString("utf8");
    assert.strictEqual(unpacked, probe.testoriginal);
    assert.match(probe.testoriginal, /압축/);
});

test("the loss probe answers whole numbers and refuses anything else", () => {
    assert.deepStrictEqual(lossProbe({ testNum: "3", num: "41" }), { testNum: 3, num: 41 });
    for (const params of [{ testNum: "x", num: "1" }, { testNum: "1", num: "-1" }, { testNum: "1", num: "1e3" }])
        assert.throws(() => lossProbe(params), (error) => error.status === 400, JSON.stringify(params));
});
