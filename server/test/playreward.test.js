// The stand-in's play reward: stardust for a cleared single or ad play, more for a better end, none for a failed one.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { play, DEAD, CLEAR, PERFECT_CLEAR } = require("./plays");

const STARDUST = "stardust.default";
const START = 100;

// A reply's data, unzipped where the route zips it (the ad play's end).
const dataOf = (reply) => (typeof reply.data === "string" ? JSON.parse(zlib.gunzipSync(Buffer.from(reply.data, "base64"))) : reply.data);
const stardustLine = (ended) => (dataOf(ended).updatedUserItems || []).find((line) => line.key === STARDUST);
// The same line where the client takes it into the holdings: at the top level of the body.
const heldLine = (ended) => (ended.updatedUserItems || []).find((line) => line.key === STARDUST);

test("a cleared play grants stardust by how it ended, and a failed play grants none", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("playreward", async (server) => {
        const token = await server.signUp("playreward01");
        const clearedEnd = await play(server, token, { score: 700000, endState: CLEAR });
        const cleared = stardustLine(clearedEnd);
        assert.deepEqual(heldLine(clearedEnd), cleared, "the reward reaches the holdings too");
        assert.ok(cleared, "the clear's reward comes with the play end");
        assert.equal(cleared.value, 20);
        assert.equal(cleared.totalGainedAmount, 20);
        assert.equal(cleared.userItem.amount, START + 20);

        const perfect = stardustLine(await play(server, token, { score: 1000000, endState: PERFECT_CLEAR }));
        assert.equal(perfect.value, 40);
        assert.equal(perfect.userItem.amount, START + 20 + 40, "added to what the account holds");

        const dead = await play(server, token, { score: 100000, endState: DEAD, miss: 40 });
        assert.equal(stardustLine(dead), undefined);
        assert.equal(heldLine(dead), undefined);
    });
});

test("a cleared ad play grants stardust at its end, before its record is saved", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("adplayreward", async (server) => {
        const token = await server.signUp("adplayreward01");
        const ended = await play(server, token, { score: 900000, endState: PERFECT_CLEAR, ad: true });
        const line = stardustLine(ended);
        assert.ok(line, "the reward comes with the ad play's end");
        assert.equal(line.value, 40);
        assert.deepEqual(heldLine(ended), line);
        const dead = await play(server, token, { score: 100000, endState: DEAD, miss: 40, ad: true });
        assert.equal(stardustLine(dead), undefined);
    });
});
