// The battle pass's single claim and experience purchase, and the team competition of a catalogue that
// runs one: the team choice, the event missions' points, the point rewards, the team missions and the
// compressed rankings.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const fresh = () => ({ "Custom-RequestId": crypto.randomUUID() });
const DAY = 24 * 60 * 60 * 1000;
// The data of a compressed reply.
const unpack = (data) => JSON.parse(zlib.gunzipSync(Buffer.from(data, "base64")).toString("utf8"));

// The sample catalogue with a team competition that opened two and a half days ago.
function catalogueWithTeamCompetition(folder) {
    const sample = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "catalogue.json"), "utf8"));
    const now = Date.now();
    sample.teamCompetition = {
        pk: 7, key: "teamcompetition.sample_tides", openDate: new Date(now - 2.5 * DAY).toISOString(),
        closeDate: new Date(now + 3 * DAY).toISOString(), rewardEndDate: new Date(now + 5 * DAY).toISOString(),
        bothRankingShowDate: new Date(now + DAY).toISOString(), recommendTeam: 2, recommendBonus: ["fragment", 50],
        win: ["fragment", 500], lose: ["fragment", 100], missionMinPoint: 100, reachedEventMissions: 2,
        teams: [{ pk: 1, key: "dawn", symbol: "character.sample_dawn" }, { pk: 2, key: "dusk", symbol: "character.sample_dusk" }],
        pointRewards: [
            { pk: 11, team: 2, point: 100, item: ["fragment", 10] }, { pk: 12, team: 2, point: 200, item: ["fragment", 20] },
            { pk: 13, team: 2, point: 300, item: ["gachaticket.basic", 1] }, { pk: 21, team: 1, point: 100, item: ["fragment", 99] },
        ],
        teamMissions: [{ pk: 31, team: 2, category: 0, goal: 5, rewards: [["fragment", 30]] }],
        eventMissions: [{ pk: 41, category: 0, goal: 3, rewardPoint: 150 }, { pk: 42, category: 15, goal: 1, rewardPoint: 170 },
            { pk: 43, category: 0, goal: 9, rewardPoint: 1000 }],
        samplePlayers: [{ nickname: "Mira", team: 1, point: 900, iconKey: "icon.sample_moon" }, { nickname: "Oren", team: 2, point: 120 }],
    };
    const file = path.join(folder, "catalogue.json");
    fs.writeFileSync(file, JSON.stringify(sample));
    return file;
}

test("a single battle-pass claim takes one side of a reached level once, and experience is bought with fragments", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("battlepass"));
    await server.start();
    try {
        const token = await server.signUp("battlepass01");
        // A new account holds 150 experience: level 1 of the thresholds 100, 250, 400.
        const free = await server.post("battlepass/single/1/receive/reward", { isFree: "1" }, token, fresh());
        assert.equal(free.status, 200, free.message);
        assert.equal(free.data.userBattlePassRewardItem.freeItemState, 2);
        assert.equal(free.data.userBattlePassRewardItem.royalItemState, 0);
        assert.deepEqual(free.updatedUserItems.map((line) => [line.key, line.value]), [["fragment", 100]]);
        assert.equal((await server.post("battlepass/single/1/receive/reward", { isFree: "1" }, token, fresh())).status, 400, "taken");
        assert.equal((await server.post("battlepass/single/1/receive/reward", { isFree: "0" }, token, fresh())).status, 400, "no royal pass");
        assert.equal((await server.post("battlepass/single/1/receive/reward", { isFree: "true" }, token, fresh())).status, 400);
        assert.equal((await server.post("battlepass/single/2/receive/reward", { isFree: "1" }, token, fresh())).status, 400, "level 2 not reached");
        assert.equal((await server.post("battlepass/single/99/receive/reward", { isFree: "1" }, token, fresh())).status, 404);

        const bought = await server.post("battlepass/1/buy/exp", { battleEXPAmount: "120" }, token, fresh());
        assert.equal(bought.status, 200, bought.message);
        const amounts = Object.fromEntries(bought.updatedUserItems.map((line) => [line.key, line.value]));
        // A fragment for every ten points begun, as the client's confirmation prices it.
        assert.deepEqual(amounts, { fragment: -12, "battlepassexp.sample_season": 120 });
        assert.equal((await server.post("battlepass/1/buy/exp", { battleEXPAmount: "1000" }, token, fresh())).status, 400, "past the top level");
        assert.equal((await server.post("battlepass/1/buy/exp", { battleEXPAmount: "-3" }, token, fresh())).status, 400);
        const second = await server.post("battlepass/single/2/receive/reward", { isFree: "1" }, token, fresh());
        assert.equal(second.status, 200, second.message);
    } finally {
        await server.stop();
    }
});

test("without a team competition in the catalogue and with the sample one off its requests are refused", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("noteam"));
    await server.start([], { TONVALE_SAMPLE_TEAM_COMPETITION: "0" });
    try {
        const token = await server.signUp("noteam01");
        const info = await server.get("teamCompetitionEvent", token);
        assert.equal(info.status, 404);
        assert.equal(info.message, "There is no team competition running.");
        const initial = await server.get("initialinfo", token);
        assert.ok(!("teamCompetitionEvent" in unpack(initial.data)));
        assert.ok(!("userTeamCompetitionEvent" in initial));
    } finally {
        await server.stop();
    }
});

test("the team competition: choice, points, rewards, team missions and rankings", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const folder = temporaryFolder("team");
    const server = new ServerProcess(folder);
    await server.start(["--catalogue", catalogueWithTeamCompetition(folder)]);
    try {
        const token = await server.signUp("team01");
        const initial = await server.get("initialinfo", token);
        const catalogue = unpack(initial.data);
        assert.equal(catalogue.teamCompetitionEvent.eventKey, "teamcompetition.sample_tides");
        assert.deepEqual(catalogue.competitionTeams.map((team) => team.teamKey), ["dawn", "dusk"]);
        assert.ok(!("userTeamCompetitionEvent" in initial), "no team chosen yet");
        assert.deepEqual(initial.userTeamCompetitionEventMissions.map((m) => m.state), [1, 1, 0]);

        assert.equal((await server.post("teamCompetitionEvent/receive/all/teamPointReward", {}, token, fresh())).status, 400, "no team");
        assert.equal((await server.post("teamCompetitionEvent/selectTeam", { selectedTeamPk: "5" }, token, fresh())).status, 400);
        const chosen = await server.post("teamCompetitionEvent/selectTeam", { selectedTeamPk: "2" }, token, fresh());
        assert.equal(chosen.status, 200, chosen.message);
        assert.deepEqual(chosen.userTeamCompetitionEvent, { selectedTeamPk: 2, point: 0, receivedResultRewardDay: 0, TeamCompetitionEventPk: 7 });
        assert.equal(chosen.data.teamCompetitionEventResult.day, 2);
        assert.equal(chosen.data.teamCompetitionEventResult.superiorityTeamPk, 1);
        assert.deepEqual(chosen.updatedUserItems.map((line) => [line.key, line.value]), [["fragment", 50]], "the recommended team's bonus");
        assert.equal((await server.post("teamCompetitionEvent/selectTeam", { selectedTeamPk: "1" }, token, fresh())).status, 400, "once");

        const early = await server.post("teamCompetitionEvent/receive/teamMission/31", {}, token, fresh());
        assert.equal(early.status, 400, "below the team missions' minimum");
        const mission = await server.post("userTeamCompetitionEventMission/receive/reward/41", {}, token, fresh());
        assert.equal(mission.status, 200, mission.message);
        assert.equal(mission.userTeamCompetitionEvent.point, 150);
        assert.deepEqual(mission.userTeamCompetitionEventMissions.map((m) => m.state), [2, 1, 0]);
        assert.equal((await server.post("userTeamCompetitionEventMission/receive/reward/43", {}, token, fresh())).status, 400, "not reached");

        const single = await server.post("teamCompetitionEvent/receive/teamPointReward/11", {}, token, fresh());
        assert.equal(single.status, 200, single.message);
        assert.deepEqual(single.data.userCompetitionTeamPointReward, { state: 2, CompetitionTeamPointRewardPk: 11 });
        assert.equal((await server.post("teamCompetitionEvent/receive/teamPointReward/12", {}, token, fresh())).status, 400, "200 not reached");
        assert.equal((await server.post("teamCompetitionEvent/receive/teamPointReward/21", {}, token, fresh())).status, 404, "the other team's");

        const all = await server.post("userTeamCompetitionEventMission/receive/all/rewards", {}, token, fresh());
        assert.deepEqual(all.data.rewardItems, [{ key: "point.teamcompetition", value: 170 }]);
        assert.equal(all.userTeamCompetitionEvent.point, 320);
        const points = await server.post("teamCompetitionEvent/receive/all/teamPointReward", {}, token, fresh());
        assert.deepEqual(points.data.receivableItems, [{ key: "fragment", value: 20 }, { key: "gachaticket.basic", value: 1 }]);
        assert.deepEqual(points.data.userCompetitionTeamPointRewards.map((claim) => claim.CompetitionTeamPointRewardPk), [11, 12, 13]);

        const teamMission = await server.post("teamCompetitionEvent/receive/teamMission/31", {}, token, fresh());
        assert.equal(teamMission.status, 200, teamMission.message);
        assert.deepEqual(teamMission.data.totalUserCompetitionTeamMission, { state: 2, current: 5, CompetitionTeamMissionPk: 31 });
        assert.equal((await server.post("teamCompetitionEvent/receive/teamMission/31", {}, token, fresh())).status, 400, "once");

        const info = await server.get("teamCompetitionEvent", token);
        assert.equal(info.status, 200, info.message);
        assert.deepEqual(info.data.competitionTeamTop3rankings.map((row) => row.point), [900, 320, 120]);
        // Each row wears its player's profile: a sample player's own keys, the player's from their profile.
        const [sample, mine, bare] = info.data.competitionTeamTop3rankings;
        assert.equal(sample.iconKey, "icon.sample_moon");
        assert.equal(mine.iconKey, "icon.default");
        assert.equal(mine.titleKey, "title.default");
        assert.equal(bare.iconKey, "");

        const ranking = await server.get("teamCompetitionEvent/moreRanking", token);
        assert.equal(ranking.status, 200, ranking.message);
        const data = unpack(ranking.data);
        assert.deepEqual(data.competitionTeamRanking.team2Rankings.map((row) => row.point), [320, 120]);
        assert.deepEqual(data.competitionTeamRanking.team1Rankings.map((row) => row.point), [900]);
        assert.equal(data.myRanking, 2);
    } finally {
        await server.stop();
    }
});

test("a server started without settings runs the sample team competition and task event for a new account", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("sampleworld"));
    await server.start();
    try {
        const token = await server.signUp("sampleworld01");
        const initial = unpack((await server.get("initialinfo", token)).data);
        assert.equal(initial.teamCompetitionEvent.eventKey, "starfall");
        assert.equal(initial.taskEvents.length, 1);
        assert.equal((await server.get("teamCompetitionEvent", token)).status, 200);
    } finally {
        await server.stop();
    }
});
