// The daily and weekly missions: a claim completes a reached mission once, the receive-all takes every
// reached one of a period, a clear ticket of the mission's period completes it at once, and the
// attendance reward is a member's.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const REWARD = 1;
const COMPLETED = 2;

function fresh() {
    return { "Custom-RequestId": crypto.randomUUID() };
}

const recordOf = (reply, missionPk) => reply.usermissions.find((record) => record.MissionPk === missionPk);

test("claims, the receive-all, the clear ticket and the attendance", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("missions"));
    await server.start();
    try {
        const token = await server.signUp("missions01");
        const list = await server.get("usermission", token);
        assert.equal(recordOf(list, 1).state, REWARD);
        assert.ok(recordOf(list, 1).remainingTime > 0);
        const catalogue = await server.get("mission", token);
        assert.equal(catalogue.data.missions.length, list.usermissions.length);
        assert.ok(!("start" in catalogue.data.missions[0]), "the sample progress stays on the server");

        const claimed = await server.post("usermission/1/receive/reward", {}, token, fresh());
        assert.equal(claimed.status, 200, claimed.message);
        assert.equal(claimed.data.isMissionResearchable, false);
        assert.equal(recordOf(claimed, 1).state, COMPLETED);
        assert.deepEqual(claimed.updatedUserItems.map((line) => [line.key, line.value]), [["fragment", 50]]);
        assert.equal((await server.post("usermission/1/receive/reward", {}, token, fresh())).status, 400);
        assert.equal((await server.post("usermission/3/receive/reward", {}, token, fresh())).status, 400, "not reached yet");
        assert.equal((await server.post("usermission/99/receive/reward", {}, token, fresh())).status, 404);

        const weekly = await server.post("usermission/1/receive/rewards", {}, token, fresh());
        assert.equal(weekly.status, 200, weekly.message);
        assert.deepEqual(weekly.data.rewardItems, [{ key: "fragment", value: 200 }]);
        assert.equal(recordOf(weekly, 12).state, COMPLETED);
        const none = await server.post("usermission/1/receive/rewards", {}, token, fresh());
        assert.deepEqual(none.data.rewardItems, []);

        const wrongTicket = await server.post("usermission/4/immediatecomplete", { periodicClearTicketKey: "missionclearticket.weekly" }, token, fresh());
        assert.equal(wrongTicket.status, 400);
        const ticket = await server.post("usermission/4/immediatecomplete", { periodicClearTicketKey: "missionclearticket.daily" }, token, fresh());
        assert.equal(ticket.status, 200, ticket.message);
        assert.equal(recordOf(ticket, 4).state, COMPLETED);
        const spent = ticket.updatedUserItems.find((line) => line.key === "missionclearticket.daily");
        assert.equal(spent.userItem.amount, 0);
        const noTicket = await server.post("usermission/3/immediatecomplete", { periodicClearTicketKey: "missionclearticket.daily" }, token, fresh());
        assert.equal(noTicket.status, 400);
        assert.match(noTicket.message, /Not enough missionclearticket\.daily/);

        const attendance = await server.post("mission/attendance", {}, token, fresh());
        assert.equal(attendance.status, 400);
        assert.equal(attendance.message, "The attendance reward is for members.");

        const passAll = await server.post("userBattlePassMission/receive/rewards", {}, token, fresh());
        assert.deepEqual(passAll.data.rewardItems, []);
        assert.equal((await server.post("userBattlePassMission/7/receive/reward", {}, token, fresh())).status, 404);
    } finally {
        await server.stop();
    }
});

test("completing daily missions counts toward the clear-daily-missions missions, which are then claimed once", () => {
    const path = require("node:path");
    const { loadCatalogue } = require("../lib/catalogue");
    const { missionsFor, SAMPLE_MISSIONS } = require("../lib/missions");
    const catalogue = loadCatalogue(path.join(__dirname, "..", "sample", "catalogue.json"), path.join(__dirname, "no-content"), () => {});
    const saved = [];
    const missions = missionsFor({ store: { save: (user) => saved.push(user.pk) }, catalogue });
    const route = (suffix) => missions.routes().find((entry) => entry.path === `/api/usermission/${suffix}`).handler;
    const claim = (user, pk) => route("{missionID}/receive/reward")({ user, params: { missionID: String(pk) } });
    const state = (reply, pk) => [recordOf(reply.topLevel, pk).state, recordOf(reply.topLevel, pk).current];
    const one = SAMPLE_MISSIONS.find((mission) => mission.category === 12 && mission.goal === 1);
    assert.ok(one && one.start === 0, "a mission met by the first daily mission completed");
    const four = SAMPLE_MISSIONS.find((mission) => mission.category === 12 && mission.goal === 4);

    const user = { pk: 7, holdings: [] };
    assert.equal(recordOf({ usermissions: missions.collections.usermissions(user) }, one.pk).state, 0);
    const first = claim(user, 1);
    assert.deepEqual(state(first, one.pk), [REWARD, 1]);
    assert.deepEqual(state(first, four.pk), [0, 1]);
    // A weekly mission completed counts nothing toward them.
    route("{periodType}/receive/rewards")({ user, params: { periodType: "1" } });
    assert.deepEqual(state(claim(user, one.pk), four.pk), [0, 1], "nor does a clear-daily-missions mission itself");

    const again = missions.collections.usermissions(user);
    assert.equal(recordOf({ usermissions: again }, one.pk).state, COMPLETED);
    assert.throws(() => claim(user, one.pk), /not ready/);
    assert.ok(saved.length > 0, "the account is saved");
    // The claim's reward is in the holdings.
    const holding = (key) => user.holdings.find((entry) => entry.ItemPk === catalogue.itemByKey.get(key).pk)?.amount ?? 0;
    for (const line of one.itemRewards) assert.ok(holding(line.key) >= line.value, line.key);
});
