// The lab's research: a mission's goal counts the cleared lab plays of its track while its pack is under
// research, which needs no holding of the track; the play that meets it says so, and the report grants the pack.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { play, chartOf, DEAD } = require("./plays");

const ROZEZUZ_FREE_PLAY = 3;
const PROCEEDING = 0;
const REWARD = 1;

test("lab plays count towards the researched pack's missions, and the report grants the pack", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("lab", async (server) => {
        const token = await server.signUp("labplayer01");
        const lab = (await server.get("lab", token)).data;
        const [product] = lab.labProducts;
        const missions = lab.labMissions.filter((mission) => mission.PackPk === product.PackPk).sort((a, b) => a.order - b.order);
        const tracks = require("../sample/catalogue.json").tracks.filter((track) => track.pack === product.PackPk);
        assert.strictEqual(missions.length, tracks.length);
        const chart = chartOf(tracks[0].pk);
        const start = (playType) => server.post("play/start", { ...chart, playType, lunaticMode: 0 }, token);
        assert.strictEqual((await start(ROZEZUZ_FREE_PLAY)).status, 400, "no lab play before the research begins");

        assert.strictEqual((await server.post(`lab/product/${product.pk}/beginResearch`, {}, token)).status, 200);
        const recordOf = async (mission) => (await server.get("lab/userlabmission", token)).data.userLabMissions
            .find((record) => record.LabMissionPk === mission.pk);
        assert.strictEqual((await recordOf(missions[0])).state, PROCEEDING, "goals are met by plays, not by beginning");
        assert.strictEqual((await server.post(`lab/mission/${missions[0].pk}/research`, {}, token)).status, 400);
        assert.strictEqual((await start(0)).status, 400, "a free play of a track not held stays locked");

        const failed = await play(server, token, { score: 10, endState: DEAD, chart, playType: ROZEZUZ_FREE_PLAY });
        assert.notStrictEqual(failed.data.isMissionResearchable, true);
        assert.strictEqual((await recordOf(missions[0])).current0, 0, "a failed play counts nothing");
        for (const [at, mission] of missions.entries()) {
            const cleared = await play(server, token, { score: 900000, chart: chartOf(tracks[at].pk), playType: ROZEZUZ_FREE_PLAY });
            assert.strictEqual(cleared.data.isMissionResearchable, true, "the play that meets the goal says so");
            const record = await recordOf(mission);
            assert.deepStrictEqual([record.state, record.current0], [REWARD, mission.goal0]);
            const paid = await server.post(`lab/mission/${mission.pk}/research`, {}, token);
            assert.strictEqual(paid.status, 200, paid.message);
        }
        const again = await play(server, token, { score: 900000, chart, playType: ROZEZUZ_FREE_PLAY });
        assert.notStrictEqual(again.data.isMissionResearchable, true, "a met goal is not met twice");

        const report = await server.post(`lab/product/${product.pk}/report`, {}, token);
        assert.strictEqual(report.status, 200, report.message);
        const pack = require("../sample/catalogue.json").packs.find((entry) => entry.pk === product.PackPk);
        const granted = new Set(report.updatedUserItems.map((line) => line.key));
        for (const key of [pack.key, ...tracks.map((track) => track.key)]) assert.ok(granted.has(key), `the report grants ${key}`);
        assert.strictEqual((await start(0)).status, 200, "the researched pack's songs are the player's");
        assert.ok(Date.parse(product.closeDate) - Date.now() < 60 * 24 * 3600 * 1000, "the lab product closes weeks from the start");
    });
});
