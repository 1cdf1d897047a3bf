// The task events: the sample event runs unless its setting turns it off; its fetch carries the player's claims,
// progress and gauge; a goal reward is claimed once, and only when the gauge has reached it.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { loadTaskEvents } = require("../lib/taskevent");

const GAUGE_KEY = "taskeventgauge.sample_harbour_lights";

async function initialTaskEvents(server, token) {
    const initial = await server.get("initialinfo", token);
    return JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8")).taskEvents;
}

test("the sample event runs unless its setting is 0, with its dates from the server's start, and a catalogue's own list runs whatever it says", () => {
    const itemByKey = new Map([[GAUGE_KEY, {}], ["fragment", {}], ["gachaticket.basic", {}], ["track.sample_tide_clock", {}]]);
    assert.deepEqual(loadTaskEvents(undefined, itemByKey, { TONVALE_SAMPLE_TASK_EVENT: "0" }).taskEvents, []);
    const sample = loadTaskEvents(undefined, itemByKey, {});
    assert.equal(sample.taskEvents.length, 1);
    const { startedAt, DAY_MS } = require("../lib/clock");
    const [event] = sample.taskEvents;
    assert.ok(Date.parse(event.startDate) < startedAt && Date.parse(event.endDate) > startedAt + 7 * DAY_MS, "running for weeks from the start");
    assert.ok(Date.parse(event.endDate) < startedAt + 365 * DAY_MS, "no far-future date");
    assert.equal(loadTaskEvents([], itemByKey, {}).taskEvents.length, 0);
    assert.throws(() => loadTaskEvents([{ pk: 1, key: "x", gaugeItem: "nothing", rewards: [], missions: [] }], itemByKey, {}),
        /names the item "nothing"/);
});

test("a task event's fetch, claims and interaction", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("taskevent"));
    // The test fills the gauge with the item cheat, a super account's.
    await server.start(["--super-accounts", "taskevent01"]);
    try {
        const token = await server.signUp("taskevent01");
        const [event] = await initialTaskEvents(server, token);
        assert.equal(event.key, "taskevent.sample_harbour_lights");

        const fetched = await server.get(`taskevent/${event.pk}`, token);
        assert.equal(fetched.status, 200, fetched.message);
        const data = fetched.data;
        const daily = data.taskEventMissions.filter((mission) => mission.isDailyRenew).map((mission) => mission.pk);
        assert.deepEqual(data.taskEventRenewedMissionCycle.missionPks, daily);
        assert.ok(data.taskEventMissions.some((mission) => mission.isSpecial), "a special mission");
        const progress = Object.fromEntries(data.userTaskEventMissions.map((record) => [record.taskEventMissionKey, record.current]));
        assert.equal(progress["taskevent.sample_harbour_lights.free_play"], 1);
        assert.equal(progress["taskevent.sample_harbour_lights.access"], 0);
        assert.deepEqual(data.userTaskEventRewards, []);
        assert.equal(data.userTaskEventGaugeItem.amount, 0, "no points yet");

        const [first, second] = data.taskEventRewards;
        const early = await server.post(`taskevent/reward/receive/${first.pk}`, {}, token);
        assert.equal(early.status, 400, "the gauge has not reached it");

        const gaugeItem = (await server.get("item", token)).data.items.find((item) => item.key === GAUGE_KEY);
        const granted = await server.post(`useritem/create/${gaugeItem.pk}`, { amount: first.requiredGaugeValue }, token);
        assert.equal(granted.status, 200, granted.message);

        const claim = await server.post(`taskevent/reward/receive/${first.pk}`, {}, token);
        assert.equal(claim.status, 200, claim.message);
        assert.deepEqual(claim.data.userTaskEventReward, { pk: claim.data.userTaskEventReward.pk, state: 2, TaskEventRewardPk: first.pk });
        assert.ok(claim.updatedUserItems.some((line) => line.key === first.rewardItemKey), "the reward is granted");
        assert.equal((await server.post(`taskevent/reward/receive/${first.pk}`, {}, token)).status, 400, "claimed once only");
        assert.equal((await server.post(`taskevent/reward/receive/${second.pk}`, {}, token)).status, 400, "the next one is not reached");
        assert.equal((await server.post("taskevent/reward/receive/999", {}, token)).status, 404);

        const again = (await server.get(`taskevent/${event.pk}`, token)).data;
        assert.deepEqual(again.userTaskEventRewards.map((record) => record.TaskEventRewardPk), [first.pk]);
        assert.equal(again.userTaskEventGaugeItem.amount, first.requiredGaugeValue);

        assert.equal((await server.post("taskevent/interaction", { taskEventMissionKeys: "taskevent.sample_harbour_lights.free_play" }, token)).status,
            400, "not an interaction mission");
        assert.equal((await server.get("taskevent/7", token)).status, 404);
        assert.equal((await server.get("taskevent/1x", token)).status, 404);
    } finally {
        await server.stop();
    }
});

test("with the setting at 0 the sample catalogue runs no task event", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("taskevent-none"));
    await server.start([], { TONVALE_SAMPLE_TASK_EVENT: "0" });
    try {
        const token = await server.signUp("taskevent02");
        assert.deepEqual(await initialTaskEvents(server, token), []);
    } finally {
        await server.stop();
    }
});
