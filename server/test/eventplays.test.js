// What a cleared play adds to the running events: the co-op points of an event play, and the task event's
// play missions, whose rewards (gauge points) come with the play end's reply.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { play } = require("./plays");

const GAUGE_KEY = "taskeventgauge.sample_harbour_lights";
const EVENT_DEDO = 3;

const coopInfo = async (server, token) => (await server.post("allPlayerCoopPointGatheringEvent/1", {}, token)).data;

test("a cleared play moves the task event's play missions on and adds the co-op points of an event play", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("eventplays", async (server) => {
        const token = await server.signUp("eventplays01");
        const other = await server.signUp("eventplays02");
        const before = await coopInfo(server, token);
        const [, , third] = before.allPlayerCoopPointGatheringEventRewards;
        assert.ok(before.totalPoint < third.requiredPoint, "the third step is not reached yet");

        // An event play: its score in thousands, doubled while the bonus runs; the total passes the third step.
        const first = await play(server, token, { score: 812345, eventType: EVENT_DEDO });
        const gauge = first.data.updatedUserItems.find((line) => line.key === GAUGE_KEY);
        assert.ok(gauge, "the first-song mission's gauge points come with the play end");
        assert.equal(gauge.userItem.amount, 50);
        assert.ok(first.data.updatedUserItems.some((line) => line.key === "gachaticket.basic"), "the all-combo mission's reward");
        const after = await coopInfo(server, token);
        assert.equal(after.userAllPlayerCoopPointGatheringEvent.point, 812 * 2);
        assert.equal(after.totalPoint, before.totalPoint + 812 * 2);
        assert.ok(after.totalPoint >= third.requiredPoint);
        const own = after.rankingUserProfiles.find((profile) => profile.point === 812 * 2);
        assert.ok(own, "the player's row carries the points");
        const points = after.rankingUserProfiles.map((profile) => profile.point);
        assert.deepEqual(points, [...points].sort((a, b) => b - a), "the ranking stays best first");
        // The total is every player's: the other account sees it too, with none of its own.
        const seen = await coopInfo(server, other);
        assert.equal(seen.totalPoint, after.totalPoint);
        assert.equal(seen.userAllPlayerCoopPointGatheringEvent.point, 0);

        const progress = async () => Object.fromEntries((await server.get("taskevent/1", token)).data.userTaskEventMissions
            .map((record) => [record.taskEventMissionKey, record.current]));
        const moved = await progress();
        assert.equal(moved["taskevent.sample_harbour_lights.first_song"], 1);
        assert.equal(moved["taskevent.sample_harbour_lights.free_play"], 2, "from where every account starts");
        assert.equal(moved["taskevent.sample_harbour_lights.daily_play"], 1);
        assert.equal(moved["taskevent.sample_harbour_lights.all_combo"], 1, "no miss");
        assert.equal(moved["taskevent.sample_harbour_lights.tide_clock"], 0, "another track");
        assert.equal(moved["taskevent.sample_harbour_lights.access"], 0);

        // A play without the event adds no co-op points; a reached mission grants nothing again.
        const second = await play(server, token, { score: 500000, miss: 3 });
        assert.equal((await coopInfo(server, token)).userAllPlayerCoopPointGatheringEvent.point, 812 * 2);
        const lines = Object.fromEntries(second.data.updatedUserItems.map((line) => [line.key, line]));
        assert.equal(lines[GAUGE_KEY].value, 15 + 20, "the daily play and free play missions' rewards, reached now");
        assert.equal(lines[GAUGE_KEY].userItem.amount, 50 + 35);
        assert.equal(lines["gachaticket.basic"], undefined, "the all-combo mission was reached before");
        const again = await progress();
        assert.equal(again["taskevent.sample_harbour_lights.first_song"], 1);
        assert.equal(again["taskevent.sample_harbour_lights.free_play"], 3);
        assert.equal(again["taskevent.sample_harbour_lights.all_combo"], 1);

        // The gauge the missions granted reaches the first goal reward.
        const [goal] = (await server.get("taskevent/1", token)).data.taskEventRewards;
        assert.equal((await server.post(`taskevent/reward/receive/${goal.pk}`, {}, token)).status, 200);
    });
});
