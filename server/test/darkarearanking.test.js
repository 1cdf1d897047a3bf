// The course season rankings of a running season: the accumulated table and the best courses of each finger
// mode apart, a player's own standing as a rank, and no season between the configured ones.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { DarkAreaRanking } = require("../lib/darkarearanking");

const SEASONS = [
    { value: 3, startDate: "2024-01-01T00:00:00Z", endDate: "2024-02-01T00:00:00Z" },
    { value: 4, startDate: "2024-03-01T00:00:00Z", endDate: "2024-04-01T00:00:00Z" },
];

function account(pk, nickname, accScore, best) {
    return {
        pk, nickname, darkAreaTotalAccScore: accScore, darkAreaBestRecord: best,
        profile: { titleKey: "title.a", iconKey: "icon.a", iconBorderKey: "iconborder.a" },
        bestRecords: [{ pk: 100 + pk, MapPk: 10 + pk }],
    };
}

function rankingAt(date, accounts) {
    const store = { users: () => accounts };
    return new DarkAreaRanking({ store, catalogue: { metadata: { darkAreaSeasons: SEASONS } }, now: () => Date.parse(date) });
}

test("a running season ranks every table apart and states the player's own rank", () => {
    const course = (noteMode, totalScore) => ({ noteMode, totalScore, totalMaxCombo: 500, avgRate: 985000, avgRank: 7, UserRecordPk1: 0 });
    const players = [account(1, "a", 300, course(0, 900)), account(2, "b", 700, course(1, 800)), account(3, "c", 0, null)];
    players[0].darkAreaBestRecord.UserRecordPk1 = 101;
    const reply = rankingAt("2024-01-15T00:00:00Z", players).ranking(players[0]);
    assert.equal(reply.currentSeason, 3);
    assert.equal(reply.nextSeason, 4);
    assert.deepEqual(reply.rankingInfo.acc.topRankings.map((row) => row.UserPk), [2, 1]);
    assert.equal(reply.rankingInfo.acc.formatType, 0);
    assert.equal(reply.rankingInfo.acc.value, 2);
    assert.deepEqual(reply.rankingInfo.thumb.topRankings.map((row) => row.UserPk), [1]);
    assert.equal(reply.rankingInfo.thumb.ranking.MapPk1, 11);
    assert.equal(reply.rankingInfo.thumb.ranking.bestAvgRank, 7);
    assert.deepEqual(reply.rankingInfo.multi.topRankings.map((row) => row.UserPk), [2]);
    assert.equal(reply.rankingInfo.multi.formatType, -1);
    assert.equal(reply.rankingInfo.multi.ranking, undefined);
});

test("between seasons the reply names the next one, and after the last a closing one", () => {
    assert.deepEqual(rankingAt("2024-02-15T00:00:00Z", []).ranking({ pk: 1 }), { currentSeason: 0, nextSeason: 4 });
    assert.deepEqual(rankingAt("2024-05-01T00:00:00Z", []).ranking({ pk: 1 }), { currentSeason: 0, nextSeason: 900 });
});
