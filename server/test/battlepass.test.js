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

test("the sample season runs for weeks from the server's start, and its missions count cleared plays into pass levels", { timeout: 60000 }, async () => {
    const zlib = require("node:zlib");
    const { withServer } = require("./serverprocess");
    const { play, DEAD } = require("./plays");
    const FULL_COMBO = 5;
    const DAY_MS = 24 * 3600 * 1000;
    await withServer("battlepass", async (server) => {
        const token = await server.signUp("battlepass01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        const [pass] = info.battlePasses;
        const now = Date.now();
        assert.ok(Date.parse(pass.openDate) < now, "open");
        const left = Date.parse(pass.closeDate) - now;
        assert.ok(left > 14 * DAY_MS && left < 90 * DAY_MS, "weeks left, not decades");
        const missions = info.battlePassMissions.filter((mission) => mission.BattlePassPk === pass.pk);
        assert.ok(missions.length >= 2);
        assert.deepEqual(initial.userBattlePassMissions.map((record) => [record.state, record.current]), missions.map(() => [0, 0]));

        const once = missions.find((mission) => mission.category === 0 && mission.goal === 1);
        const fullCombo = missions.find((mission) => mission.category === FULL_COMBO);
        const claim = (mission) => server.post(`userBattlePassMission/${mission.pk}/receive/reward`, {}, token);
        assert.equal((await claim(once)).status, 400, "not reached before a play");
        const failed = await play(server, token, { score: 10, endState: DEAD });
        assert.equal(failed.userBattlePassMissions, undefined, "a failed play counts nothing");
        const cleared = await play(server, token, { score: 900000, endState: FULL_COMBO });
        const recordOf = (reply, mission) => reply.userBattlePassMissions.find((record) => record.BattlePassMissionPk === mission.pk);
        assert.equal(recordOf(cleared, once).state, 1, "reached");
        assert.equal(recordOf(cleared, fullCombo).state, 1, "a full combo counts for both");

        const expBefore = info.useritems.find((holding) => info.items.find((item) => item.pk === holding.ItemPk).key === pass.expItemKey).amount;
        const taken = await claim(once);
        assert.equal(taken.status, 200, taken.message);
        assert.equal(recordOf(taken, once).state, 2);
        assert.equal(taken.updatedUserItems.find((line) => line.key === pass.expItemKey).userItem.amount, expBefore + once.rewardEXP);
        assert.equal((await claim(once)).status, 400, "claimed once");
        const all = await server.post("userBattlePassMission/receive/rewards", {}, token);
        assert.equal(all.status, 200, all.message);
        assert.deepEqual(all.data.rewardItems, [{ key: pass.expItemKey, value: fullCombo.rewardEXP }]);
        const exp = all.updatedUserItems.find((line) => line.key === pass.expItemKey).userItem.amount;
        assert.equal(exp, expBefore + once.rewardEXP + fullCombo.rewardEXP);
        assert.ok(exp >= pass.requiredExpList[1], "the missions carry the pass to its second level");
        const level2 = info.battlePassRewardItems.find((item) => item.BattlePassPk === pass.pk && item.passLevel === 2);
        const reward = await server.post(`battlepass/single/${level2.pk}/receive/reward`, { isFree: "1" }, token);
        assert.equal(reward.status, 200, reward.message);
    });
});
