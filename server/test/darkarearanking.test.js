// The course season rankings of a running season: the accumulated table and the best courses of each finger
// mode apart, a player's own standing as a rank, and no season between the configured ones; the sample
// season dated from the server's start, its reward bands, and the sample players ranked beside the accounts.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { metadata } = require("../lib/catalogue");
const { DAY_MS, startedAt } = require("../lib/clock");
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
    return new DarkAreaRanking({ store, catalogue: { metadata: { darkAreaSeasons: SEASONS } }, now: () => Date.parse(date), samplePlayers: [] });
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

// The sample season's ranking at `at` milliseconds from the server's start, with the sample players.
function sampleRankingAt(at, accounts) {
    return new DarkAreaRanking({ store: { users: () => accounts }, catalogue: { metadata: metadata() }, now: () => startedAt + at });
}

test("the sample season runs from a day before the server's start to four weeks after, and closes then", () => {
    const [season] = metadata().darkAreaSeasons;
    assert.equal(Date.parse(season.startDate), startedAt - DAY_MS);
    assert.equal(Date.parse(season.endDate), startedAt + 28 * DAY_MS);
    const cases = [
        [-DAY_MS - 1, { currentSeason: 0, nextSeason: 1 }],
        [-DAY_MS, { currentSeason: 1, nextSeason: 900 }],
        [0, { currentSeason: 1, nextSeason: 900 }],
        [28 * DAY_MS - 1, { currentSeason: 1, nextSeason: 900 }],
        [28 * DAY_MS, { currentSeason: 0, nextSeason: 900 }],
    ];
    for (const [at, expected] of cases) {
        const reply = sampleRankingAt(at, []).ranking({ pk: 1 });
        assert.deepEqual({ currentSeason: reply.currentSeason, nextSeason: reply.nextSeason }, expected, `at ${at} ms`);
    }
});

test("the sample season pays each of the first three places, the rest of the top 100 and the top half of each ranking", () => {
    const [season] = metadata().darkAreaSeasons;
    const bands = season.rewardListV3.acc.map((band) => [band.formatType, band.startPosition, band.endPosition]);
    assert.deepEqual(bands, [[0, 1, 1], [0, 2, 2], [0, 3, 3], [0, 4, 100], [1, 0, 50]]);
    assert.deepEqual(season.rewardListV3.thumb, season.rewardListV3.acc);
    assert.deepEqual(season.rewardListV3.multi, season.rewardListV3.acc);
    for (const band of season.rewardListV3.acc) {
        assert.deepEqual(band.rewards.map((reward) => reward.key), ["fragment", "stardust.default"]);
        assert.ok(band.rewards.every((reward) => reward.value > 0));
    }
    // A better place never pays less.
    const fragments = season.rewardListV3.acc.map((band) => band.rewards[0].value);
    assert.deepEqual([...fragments].sort((a, b) => b - a), fragments);
});

test("a player's cleared course ranks among the sample players', and every row names its stages up to its end", () => {
    const walker = account(7, "Coursy", 3000000, { noteMode: 0, totalScore: 3000000, totalMaxCombo: 120, avgRate: 1000000, avgRank: 9, UserRecordPk1: 107 });
    walker.bestRecords = [{ pk: 107, MapPk: 70 }, { pk: 108, MapPk: 80 }];
    walker.darkAreaBestRecord.UserRecordPk2 = 108;
    const newcomer = account(8, "New", 0, null);
    const reply = sampleRankingAt(0, [walker, newcomer]).ranking(walker);
    const { acc, thumb, multi } = reply.rankingInfo;
    assert.deepEqual(acc.topRankings.map((row) => row.nickname), ["Coursy", "Lumi", "Rin"]);
    assert.deepEqual(acc.topRankings.map((row) => row.accumulatedScore), [3000000, 2450000, 1800000]);
    assert.deepEqual(thumb.topRankings.map((row) => row.nickname), ["Coursy", "Lumi"]);
    assert.deepEqual(multi.topRankings.map((row) => row.nickname), ["Rin", "Lumi"]);
    assert.deepEqual([acc.formatType, acc.value, thumb.formatType, thumb.value, multi.formatType], [0, 1, 0, 1, -1]);
    assert.equal(multi.ranking, undefined);
    assert.deepEqual([thumb.ranking.endAt, thumb.ranking.bestUserRecordPk1, thumb.ranking.MapPk1, thumb.ranking.bestUserRecordPk2, thumb.ranking.MapPk2],
        [1, 107, 70, 108, 80]);
    assert.equal(thumb.ranking.bestAvgRate, 1000000);
    // A sample player's course: three stages of the sample charts, its rate a third of its score and its grade by it.
    const lumi = thumb.topRankings[1];
    assert.deepEqual([lumi.endAt, lumi.MapPk1, lumi.MapPk2, lumi.MapPk3, lumi.bestAvgRate, lumi.bestAvgRank], [2, 70, 80, 90, 326667, 1]);
    assert.equal(lumi.UserPk, 3000000001);
    assert.equal(lumi.iconKey, "icon.sample_sun");
    // A row without a best course names one empty stage, as the client reads one at least.
    const newRow = DarkAreaRanking.row(newcomer, 1, null, []);
    assert.deepEqual([newRow.endAt, newRow.bestUserRecordPk1, newRow.MapPk1, newRow.bestTotalScore], [0, 0, 0, 0]);
});
