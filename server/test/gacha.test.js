// The lottery grants what its banner's lines promise: its star bits and stardust for every draw beside the
// prize, and it closes on its date, weeks from the server's start.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

test("every draw gives the lottery's star bits and stardust beside its prize, and the lottery has its closing date", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("gacha", async (server) => {
        const token = await server.signUp("lottery01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        const lottery = info.gachas.find((entry) => entry.gachaType === 0);
        assert.equal(lottery.isTemporary, true);
        const left = Date.parse(lottery.closeDate) - Date.now();
        assert.ok(left > 7 * 24 * 3600 * 1000 && left < 60 * 24 * 3600 * 1000, "closing weeks from now");
        assert.ok(lottery.defaultStarbitAmount > 0 && lottery.defaultStardustAmount > 0);

        const held = async (key) => server.held(key, token);
        const prizes = new Map(info.gachaItems.map((prize) => [prize.key, prize]));
        for (const [path, count] of [["drawOne", 1], ["drawTen", 10]]) {
            const starBits = await held(lottery.starBitItemKey);
            const stardust = await held(lottery.stardustItemKey);
            const drawn = await server.post(`gacha/${lottery.pk}/${path}`, { isTicket: count === 1 ? "True" : "False" }, token);
            assert.equal(drawn.status, 200, drawn.message);
            const infos = count === 1 ? [drawn.data.selectedGachaItemInfo] : drawn.data.selectedGachaItemInfos;
            let prizeStarBits = 0;
            let prizeStardust = 0;
            for (const entry of infos) {
                const prize = prizes.get(entry.gachaItemKey);
                if (entry.isStarBit) prizeStarBits += entry.amount;
                else if (prize.itemKey === lottery.stardustItemKey) prizeStardust += entry.amount;
            }
            assert.equal(await held(lottery.starBitItemKey), starBits + count * lottery.defaultStarbitAmount + prizeStarBits, path);
            assert.equal(await held(lottery.stardustItemKey), stardust + count * lottery.defaultStardustAmount + prizeStardust, path);
        }
    });
});
