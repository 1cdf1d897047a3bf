// The live events' sample answers: the event banners and the co-op point event of the initial
// information, and the co-op event's live state.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

test("event banners and the co-op point event", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("events"));
    await server.start();
    try {
        const token = await server.signUp("events01");
        const initial = await server.get("initialinfo", token);
        const info = { data: JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8")) };
        const now = Date.now();
        const banners = info.data.eventBanners;
        assert.ok(banners.some((banner) => Date.parse(banner.openDate) <= now && now <= Date.parse(banner.closeDate)), "a banner is shown now");
        assert.ok(banners.some((banner) => banner.actionType === 3 && banner.targetID === 2), "a membership banner");
        const [coop] = info.data.allPlayerCoopPointGatheringEvents;
        assert.equal(coop.eventKey, "coopevent.dedo");
        assert.ok(Date.parse(coop.startDate) <= now && now <= Date.parse(coop.endDate));
        assert.ok(Date.parse(coop.endDate) < Date.parse(coop.rewardEndDate));

        const live = await server.post(`allPlayerCoopPointGatheringEvent/${coop.pk}`, {}, token);
        assert.equal(live.status, 200, live.message);
        assert.ok(live.data.totalPoint >= coop.maxPoint * 0.3, "the first place shows");
        const points = live.data.rankingUserProfiles.map((profile) => profile.point);
        assert.deepEqual(points, [...points].sort((a, b) => b - a));
        assert.ok(live.data.rankingUserProfiles.every((profile) => typeof profile.unreceivedAchievementRewardCount === "number"));
        assert.equal(live.data.userAllPlayerCoopPointGatheringEvent.AllPlayerCoopPointGatheringEventPk, coop.pk);
        assert.equal((await server.post("allPlayerCoopPointGatheringEvent/99", {}, token)).status, 404);
        assert.equal((await server.post("allPlayerCoopPointGatheringEvent/1x", {}, token)).status, 404);
    } finally {
        await server.stop();
    }
});
