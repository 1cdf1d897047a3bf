// The performer ladder and the grouped achievements: a fresh account stands at level 0, so nothing is
// claimable and a level claim is refused; the achievement screen's groups put "general" first.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const zlib = require("node:zlib");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const fresh = () => ({ "Custom-RequestId": crypto.randomUUID() });

test("the performer ladder and its claims at level 0", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("performer"));
    await server.start();
    try {
        const token = await server.signUp("performer01");
        const initial = await server.get("initialinfo", token);
        const info = { data: JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8")) };
        const levels = info.data.performerLevels;
        assert.ok(levels.length >= 3);
        assert.deepEqual(levels.map((level) => level.level), levels.map((_, i) => i + 1), "levels numbered from 1 without gaps");
        assert.ok(levels.some((level) => level.performerHurdleMissionPkOrZero !== 0), "a hurdle level");
        assert.deepEqual(info.data.userPerformerLevelRewards, []);

        const all = await server.post("performerlevel/receive/reward/all", {}, token, fresh());
        assert.equal(all.status, 200, all.message);
        assert.deepEqual(all.data.userPerformerLevelRewards, []);
        assert.deepEqual(all.data.duplicatedItemKeys, []);
        assert.deepEqual(all.updatedUserItems, []);
        assert.ok(Array.isArray(all.userPerformerHurdleMissions));

        assert.equal((await server.post("performerlevel/receive/reward/level/1", {}, token, fresh())).status, 400, "not reached");
        assert.equal((await server.post("performerlevel/receive/reward/level/99", {}, token, fresh())).status, 404);
        assert.equal((await server.post("performerlevel/receive/reward/hurdlemission/1", {}, token, fresh())).status, 400);
    } finally {
        await server.stop();
    }
});

test("the grouped achievements", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("achievements"));
    await server.start();
    try {
        const token = await server.signUp("achiever01");
        const reply = await server.get("achievement/grouped", token);
        assert.equal(reply.status, 200, reply.message);
        const groups = reply.data.achievements;
        assert.equal(groups[0].packKey, "general");
        for (const group of groups) for (const achievement of group.achievements) assert.equal(achievement.packKey, group.packKey);
        const claimed = await server.post("achievement/1/receive/reward", {}, token, fresh());
        assert.equal(claimed.status, 200, claimed.message);
        const after = await server.get("achievement/grouped", token);
        const first = after.data.achievements.flatMap((group) => group.achievements).find((achievement) => achievement.pk === 1);
        assert.equal(first.state, 2, "a claimed achievement shows completed");
    } finally {
        await server.stop();
    }
});

test("cleared plays grant performer experience, which reaches the ladder's levels", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const { play, DEAD } = require("./plays");
    const server = new ServerProcess(temporaryFolder("performerexp"));
    await server.start();
    try {
        const token = await server.signUp("performer02");
        const expOf = (ended) => (ended.updatedUserItems || []).find((line) => line.key === "performerexp");
        assert.equal(expOf(await play(server, token, { score: 10, endState: DEAD })), undefined, "a failed play earns none");
        const first = expOf(await play(server, token, { score: 900000 }));
        assert.ok(first && first.userItem.amount > 0 && first.userItem.amount < 100, "one clear stays below level 1");
        assert.equal((await server.post("performerlevel/receive/reward/level/1", {}, token, fresh())).status, 400);
        const second = expOf(await play(server, token, { score: 900000 }));
        assert.equal(second.userItem.amount, 2 * first.userItem.amount);
        const claimed = await server.post("performerlevel/receive/reward/level/1", {}, token, fresh());
        assert.equal(claimed.status, 200, claimed.message);
        assert.equal((await server.post("performerlevel/receive/reward/level/2", {}, token, fresh())).status, 400, "level 2 not reached");
    } finally {
        await server.stop();
    }
});
