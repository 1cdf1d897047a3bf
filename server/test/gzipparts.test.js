// The packing of objects with members shared by every reply: one gzip member that unpacks to the object's
// JSON, byte for byte, with the shared members kept until their revision changes.
"use strict";

const assert = require("node:assert/strict");
const path = require("node:path");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { loadCatalogue } = require("../lib/catalogue");
const { SharedPacking, tableCrc32, joinedCrc } = require("../lib/gzipparts");

const unpacked = (base64) => zlib.gunzipSync(Buffer.from(base64, "base64")).toString("utf8");

// The member's deflate stream alone, from past the header to before the trailer: the object's text, so the
// reply is a single member.
function singleMember(base64) {
    const bytes = Buffer.from(base64, "base64");
    assert.deepEqual([...bytes.subarray(0, 4)], [0x1f, 0x8b, 8, 0]);
    return zlib.inflateRawSync(bytes.subarray(10, bytes.length - 8)).toString("utf8");
}

const long = (count, text) => Array.from({ length: count }, (_, i) => ({ pk: i, text }));

test("a packed object unpacks to its JSON text whichever of its members are shared", () => {
    const cases = [
        ["empty", {}, ["a"]],
        ["only shared", { a: 1, b: [2] }, ["a", "b"]],
        ["none shared", { a: 1, b: [2] }, []],
        ["shared first and last", { a: long(50, "x"), b: 2, c: { d: "ü" }, e: long(3, "y") }, ["a", "e"]],
        ["player's first", { b: 2, a: long(50, "x"), c: 3 }, ["a"]],
        ["left-out members on both sides", { a: undefined, b: undefined, c: 1, d: () => 0, e: undefined, f: 2 }, ["a", "d", "e"]],
        ["a shared run left out whole", { b: 1, a: undefined, c: 2 }, ["a"]],
        ["texts of several scripts", { a: "압축 시험", b: "圧縮テスト · \u2028 \"quoted\"", c: "\ud83c\udfb5" }, ["b"]],
        ["numbered keys first", { z: 1, 2: "two", 1: "one", y: long(80, "z") }, ["1", "y"]],
        ["runs past a stored block's bound", { a: long(4000, "abcdefghij".repeat(3)), b: "x".repeat(70000), c: 1 }, ["a"]],
    ];
    for (const [name, data, shared] of cases) {
        const text = JSON.stringify(data);
        const base64 = new SharedPacking(shared).pack(data, 0);
        assert.equal(unpacked(base64), text, name);
        assert.equal(singleMember(base64), text, name);
    }
});

test("the player's members are read every time and the shared ones again once the revision changes", () => {
    const catalogue = loadCatalogue(path.join(__dirname, "..", "sample", "catalogue.json"), path.join(__dirname, "..", "sample"), () => {});
    const packing = new SharedPacking(["items", "tracks", "metadata"]);
    const reply = (holdings) => ({
        items: catalogue.itemRecords, useritems: holdings, tracks: catalogue.tracks, nickname: "Ärger", metadata: catalogue.metadata,
        adSawCount: holdings.length,
    });
    const first = reply([{ pk: 1, amount: 5, ItemPk: 2 }]);
    assert.equal(unpacked(packing.pack(first, 0)), JSON.stringify(first));
    const more = reply([{ pk: 1, amount: 6, ItemPk: 2 }, { pk: 2, amount: 1, ItemPk: 10 }]);
    assert.equal(unpacked(packing.pack(more, 0)), JSON.stringify(more));

    const track = catalogue.tracks[0];
    const title = track.title;
    track.title = "Renamed";
    try {
        const edited = reply([]);
        assert.match(unpacked(packing.pack(edited, 0)), new RegExp(`"title":"${title}"`), "the same revision keeps its runs");
        assert.equal(unpacked(packing.pack(edited, 1)), JSON.stringify(edited));
    } finally {
        track.title = title;
    }
});

test("the CRC without zlib's and the join of two runs' CRCs give the CRC of the whole", () => {
    // The CRC-32 of "123456789", the check value of the gzip polynomial.
    assert.equal(tableCrc32(Buffer.from("123456789")), 0xcbf43926);
    const first = Buffer.from("{\"items\":[1,2,3],\"nickname\":\"압축\"");
    for (const length of [0, 1, 7, 1000, 65536, 200001]) {
        const second = Buffer.alloc(length, "ab,ü");
        const whole = tableCrc32(Buffer.concat([first, second]));
        assert.equal(tableCrc32(second, tableCrc32(first)), whole, `continued, ${length}`);
        assert.equal(joinedCrc(tableCrc32(first), tableCrc32(second), length), whole, `joined, ${length}`);
        if (zlib.crc32) assert.equal(zlib.crc32(Buffer.concat([first, second])), whole, `zlib's, ${length}`);
    }
});
