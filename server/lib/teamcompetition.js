// The team competition: an optional "teamCompetition" entry of the catalogue, or else
// sample/teamcompetition.json (the setting TONVALE_SAMPLE_TEAM_COMPETITION=0 runs none). A player joins one of its two teams once, earns points by claiming event missions, claims
// the point rewards of the team at thresholds, and the team missions once the event minimum is reached.
// Each reply of these routes carries the player's event record and event missions beside the envelope.
"use strict";

const fs = require("fs");
const path = require("path");
const { ApiError, Reply } = require("./http");
const { daysFromStart } = require("./clock");
const { HoldingChange } = require("./holdings");

const NO_TEAM_COMPETITION = "There is no team competition running.";
const DAY_MS = 24 * 60 * 60 * 1000;
// RewardState and ReceiveState
const PROCEEDING = 0;
const REWARD = 1;
const COMPLETED = 2;
const RECEIVED = 2;

const reward = ([key, value]) => ({ key, value });

// The records of the catalogue's entry, or null without one. The entry: pk, key, openDate, closeDate,
// rewardEndDate, bothRankingShowDate, recommendTeam and recommendBonus ([item, amount]), win and lose
// ([item, amount]), missionMinPoint, reachedEventMissions (how many of the event missions start reached),
// teams [{ pk, key, symbol, bonusPacks, bonusTracks }] (two), pointRewards [{ pk, team, point, item, unique }],
// teamMissions [{ pk, team, category, goal, rewards }], eventMissions [{ pk, category, goal, rewardPoint }],
// samplePlayers [{ nickname, team, point, iconKey?, titleKey?, iconBorderKey? }] (the other players of the rankings), rankingRewards
// [{ pk, team, start, end, rewards }] (the bands of places). A date may be given as days from the server's start instead
// (openDays, closeDays, rewardEndDays, bothRankingShowDays).
function loadTeamCompetition(given, itemByKey, settings = process.env) {
    const entry = given || (settings.TONVALE_SAMPLE_TEAM_COMPETITION === "0" ? null : sampleTeamCompetition());
    if (!entry) return null;
    const check = (line, where) => {
        if (!itemByKey.has(line[0])) throw new Error(`the catalogue is not valid: team competition ${where} names the item "${line[0]}"`);
        return reward(line);
    };
    const [team1, team2] = entry.teams;
    const event = {
        pk: entry.pk, eventKey: entry.key, state: 1, openDate: entry.openDate, closeDate: entry.closeDate,
        rewardEndDate: entry.rewardEndDate, competitionTeam1Pk: team1.pk, competitionTeam2Pk: team2.pk,
        recommendTeamPk: entry.recommendTeam || 0,
        ...(entry.recommendBonus ? { recommendTeamSelectBonusItem: check(entry.recommendBonus, "bonus") } : {}),
        receiveTeamMissionRewardMinPoint: entry.missionMinPoint, winReward: check(entry.win, "win"), loseReward: check(entry.lose, "lose"),
        bothPointRankingShowDate: entry.bothRankingShowDate,
    };
    const teams = entry.teams.map((team) => ({
        pk: team.pk, teamKey: team.key, bonusPackPks: team.bonusPacks || [], bonusTrackPks: team.bonusTracks || [],
        bonusCharacterFavoriteSongPk: 0, symbolItemKey: team.symbol,
    }));
    const pointRewards = entry.pointRewards.map((line) => ({
        pk: line.pk, requiredPoint: line.point, rewardItem: check(line.item, `point reward ${line.pk}`), CompetitionTeamPk: line.team,
        isTeamUniqueReward: Boolean(line.unique),
    }));
    const teamMissions = entry.teamMissions.map((mission, order) => ({
        pk: mission.pk, state: 1, category: mission.category, goal: mission.goal, targetPk: 0,
        rewardItems: mission.rewards.map((line) => check(line, `team mission ${mission.pk}`)), order, CompetitionTeamPk: mission.team,
    }));
    const eventMissions = entry.eventMissions.map((mission) => ({
        pk: mission.pk, state: 1, category: mission.category, goal: mission.goal, targetPk: 0, rewardPoint: mission.rewardPoint,
    }));
    const rankingRewards = (entry.rankingRewards || []).map((band) => ({
        pk: band.pk, startPosition: band.start, endPosition: band.end,
        rewardItems: band.rewards.map((line) => check(line, `ranking reward ${band.pk}`)), CompetitionTeamPk: band.team,
    }));
    return { entry, event, teams, pointRewards, teamMissions, eventMissions, rankingRewards };
}

// The sample entry with its day offsets turned into dates from the server's start.
function sampleTeamCompetition() {
    const sample = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "teamcompetition.json"), "utf8"));
    const date = daysFromStart;
    return {
        ...sample, openDate: date(sample.openDays), closeDate: date(sample.closeDays), rewardEndDate: date(sample.rewardEndDays),
        bothRankingShowDate: date(sample.bothRankingShowDays),
    };
}

function teamCompetitionOf({ store, catalogue }) {
    const competition = catalogue.teamCompetition;
    // The catalogue's part of the initial information; nothing without an event.
    const initialInfo = () => !competition ? {} : {
        teamCompetitionEvent: competition.event, competitionTeams: competition.teams, competitionTeamPointRewards: competition.pointRewards,
        competitionTeamMissions: competition.teamMissions, competitionTeamRankingRewards: competition.rankingRewards,
        teamCompetitionEventMissions: competition.eventMissions,
    };
    const stateOf = (user) => {
        if (!user.teamCompetition || user.teamCompetition.eventPk !== competition.event.pk) {
            user.teamCompetition = { eventPk: competition.event.pk, selectedTeamPk: 0, point: 0, pointClaims: {}, teamMissionClaims: {}, missionClaims: {} };
        }
        return user.teamCompetition;
    };
    const record = (user) => {
        const state = stateOf(user);
        return { selectedTeamPk: state.selectedTeamPk, point: state.point, receivedResultRewardDay: 0, TeamCompetitionEventPk: competition.event.pk };
    };
    // The sample progress of an event mission: the first ones of the list are reached from the start.
    const eventMissionRecords = (user) => competition.eventMissions.map((mission, index) => {
        const claimed = stateOf(user).missionClaims[mission.pk] === COMPLETED;
        const current = index < competition.entry.reachedEventMissions ? mission.goal : 0;
        return {
            state: claimed ? COMPLETED : current >= mission.goal ? REWARD : PROCEEDING, current, remainingTime: remaining(competition.event.closeDate),
            TeamCompetitionEventMissionPk: mission.pk,
        };
    });
    const topLevel = (user) => {
        const state = stateOf(user);
        return { ...(state.selectedTeamPk ? { userTeamCompetitionEvent: record(user) } : {}), userTeamCompetitionEventMissions: eventMissionRecords(user) };
    };
    const myTeamMissions = (user) => competition.teamMissions.filter((mission) => mission.CompetitionTeamPk === stateOf(user).selectedTeamPk);
    const info = (user) => {
        const state = stateOf(user);
        const result = resultOf(competition, user);
        return {
            totalUserCompetitionTeamMissions: myTeamMissions(user).map((mission) => ({
                state: state.teamMissionClaims[mission.pk] === COMPLETED ? COMPLETED : REWARD, current: mission.goal, CompetitionTeamMissionPk: mission.pk,
            })),
            competitionTeamTop3rankings: rankings(competition, user).slice(0, 3),
            ...(result ? { teamCompetitionEventResult: result } : {}),
            userCompetitionTeamPointRewards: Object.entries(state.pointClaims).map(([pk, claim]) => ({ state: claim, CompetitionTeamPointRewardPk: Number(pk) })),
        };
    };
    const running = (user, { needTeam = true, play = false } = {}) => {
        if (!competition) throw new ApiError(404, NO_TEAM_COMPETITION);
        const now = Date.now();
        const end = play ? competition.event.closeDate : competition.event.rewardEndDate;
        if (now < Date.parse(competition.event.openDate) || now > Date.parse(end)) throw new ApiError(400, "The team competition is not open.");
        if (needTeam && !stateOf(user).selectedTeamPk) throw new ApiError(400, "Choose a team first.");
        return stateOf(user);
    };
    const idOf = (text) => /^\d{1,9}$/.test(text || "") ? Number(text) : -1;
    const save = (user, data, extra = {}) => {
        store.save(user);
        return new Reply(data, { ...topLevel(user), ...extra });
    };

    const routes = [
        { method: "GET", path: "/api/teamCompetitionEvent", auth: true, handler: ({ user }) => { running(user, { needTeam: false }); return save(user, info(user)); } },
        {
            method: "GET", path: "/api/teamCompetitionEvent/moreRanking", auth: true, gzip: true, handler: ({ user }) => {
                running(user, { needTeam: false });
                const rows = rankings(competition, user);
                const team2 = competition.event.competitionTeam2Pk;
                const mine = rows.findIndex((row) => row.UserPk === user.pk);
                return save(user, {
                    competitionTeamRanking: {
                        team1Rankings: rows.filter((row) => row.team !== team2), team2Rankings: rows.filter((row) => row.team === team2),
                    },
                    isMyRankingInThousand: mine >= 0 && mine < 1000, myRanking: mine + 1,
                });
            },
        },
        {
            method: "POST", path: "/api/teamCompetitionEvent/selectTeam", auth: true, handler: ({ user, fields }) => {
                const state = running(user, { needTeam: false, play: true });
                if (state.selectedTeamPk) throw new ApiError(400, "A team is chosen already.");
                const team = competition.teams.find((candidate) => candidate.pk === idOf(fields.selectedTeamPk));
                if (!team) throw new ApiError(400, "There is no such team.");
                state.selectedTeamPk = team.pk;
                const change = new HoldingChange(catalogue, user);
                const bonus = competition.event.recommendTeamSelectBonusItem;
                if (bonus && team.pk === competition.event.recommendTeamPk) change.grant(bonus.key, bonus.value);
                return save(user, info(user), { updatedUserItems: change.commit() });
            },
        },
        {
            method: "POST", path: "/api/teamCompetitionEvent/receive/teamMission/{missionID}", auth: true, handler: ({ user, params }) => {
                const state = running(user);
                const mission = myTeamMissions(user).find((candidate) => candidate.pk === idOf(params.missionID));
                if (!mission) throw new ApiError(404, "There is no such team mission.");
                if (state.point < competition.event.receiveTeamMissionRewardMinPoint) throw new ApiError(400, "Your points are below the team missions' minimum.");
                if (state.teamMissionClaims[mission.pk] === COMPLETED) throw new ApiError(400, "This reward was taken already.");
                const change = new HoldingChange(catalogue, user);
                for (const line of mission.rewardItems) change.grant(line.key, line.value);
                state.teamMissionClaims[mission.pk] = COMPLETED;
                return save(user, { totalUserCompetitionTeamMission: { state: COMPLETED, current: mission.goal, CompetitionTeamMissionPk: mission.pk } },
                    { updatedUserItems: change.commit() });
            },
        },
        {
            method: "POST", path: "/api/teamCompetitionEvent/receive/teamPointReward/{rewardID}", auth: true, handler: ({ user, params }) => {
                const state = running(user);
                const line = competition.pointRewards.find((candidate) => candidate.pk === idOf(params.rewardID) && candidate.CompetitionTeamPk === state.selectedTeamPk);
                if (!line) throw new ApiError(404, "There is no such point reward for your team.");
                if (line.requiredPoint > state.point) throw new ApiError(400, "Your points have not reached this reward.");
                if (state.pointClaims[line.pk] === RECEIVED) throw new ApiError(400, "This reward was taken already.");
                const change = new HoldingChange(catalogue, user);
                change.grant(line.rewardItem.key, line.rewardItem.value);
                state.pointClaims[line.pk] = RECEIVED;
                return save(user, { userCompetitionTeamPointReward: { state: RECEIVED, CompetitionTeamPointRewardPk: line.pk } },
                    { updatedUserItems: change.commit() });
            },
        },
        {
            method: "POST", path: "/api/teamCompetitionEvent/receive/all/teamPointReward", auth: true, handler: ({ user }) => {
                const state = running(user);
                const change = new HoldingChange(catalogue, user);
                const receivableItems = [];
                for (const line of competition.pointRewards) {
                    if (line.CompetitionTeamPk !== state.selectedTeamPk || line.requiredPoint > state.point || state.pointClaims[line.pk] === RECEIVED) continue;
                    change.grant(line.rewardItem.key, line.rewardItem.value);
                    receivableItems.push(line.rewardItem);
                    state.pointClaims[line.pk] = RECEIVED;
                }
                const claims = Object.entries(state.pointClaims).map(([pk, claim]) => ({ state: claim, CompetitionTeamPointRewardPk: Number(pk) }));
                return save(user, { userCompetitionTeamPointRewards: claims, receivableItems }, { updatedUserItems: change.commit() });
            },
        },
        {
            method: "POST", path: "/api/userTeamCompetitionEventMission/receive/reward/{missionID}", auth: true, handler: ({ user, params }) => {
                const state = running(user);
                const pk = idOf(params.missionID);
                const mission = eventMissionRecords(user).find((candidate) => candidate.TeamCompetitionEventMissionPk === pk);
                if (!mission) throw new ApiError(404, "There is no such event mission.");
                if (mission.state !== REWARD) throw new ApiError(400, mission.state === COMPLETED ? "This reward was taken already." : "This mission is not reached yet.");
                state.missionClaims[pk] = COMPLETED;
                state.point += competition.eventMissions.find((candidate) => candidate.pk === pk).rewardPoint;
                return save(user, {});
            },
        },
        {
            method: "POST", path: "/api/userTeamCompetitionEventMission/receive/all/rewards", auth: true, handler: ({ user }) => {
                const state = running(user);
                const rewardItems = [];
                for (const mission of eventMissionRecords(user)) {
                    if (mission.state !== REWARD) continue;
                    const points = competition.eventMissions.find((candidate) => candidate.pk === mission.TeamCompetitionEventMissionPk).rewardPoint;
                    state.missionClaims[mission.TeamCompetitionEventMissionPk] = COMPLETED;
                    state.point += points;
                    rewardItems.push({ key: "point.teamcompetition", value: points });
                }
                return save(user, { rewardItems });
            },
        },
    ];
    return { initialInfo, routes, topLevel: (user) => (competition ? topLevel(user) : {}) };
}

function remaining(closeDate) {
    return Math.max(0, (Date.parse(closeDate) - Date.now()) / 1000);
}

// The rows of both teams, best first: the catalogue's sample players and the player with a team.
function rankings(competition, user) {
    const rows = (competition.entry.samplePlayers || []).map((player, index) => ({
        point: player.point, nickname: player.nickname, titleKey: player.titleKey || "", iconKey: player.iconKey || "",
        iconBorderKey: player.iconBorderKey || "", thumbAquaLevel: 0, multiAquaLevel: 0, UserPk: -(index + 1), team: player.team,
    }));
    const state = user.teamCompetition;
    if (state && state.selectedTeamPk) {
        rows.push({
            point: state.point, nickname: user.nickname || "", titleKey: user.profile?.titleKey || "", iconKey: user.profile?.iconKey || "",
            iconBorderKey: user.profile?.iconBorderKey || "", thumbAquaLevel: 0, multiAquaLevel: 0,
            UserPk: user.pk, team: state.selectedTeamPk,
        });
    }
    return rows.sort((a, b) => b.point - a.point);
}

// The standing after each whole day of the event: the team with more points leads; final after the close.
function resultOf(competition, user) {
    const days = Math.floor((Date.now() - Date.parse(competition.event.openDate)) / DAY_MS);
    if (days < 1) return null;
    const totals = new Map(competition.teams.map((team) => [team.pk, 0]));
    for (const row of rankings(competition, user)) totals.set(row.team, (totals.get(row.team) || 0) + row.point);
    const [first, second] = competition.teams;
    const lead = totals.get(second.pk) > totals.get(first.pk) ? second.pk : first.pk;
    return { superiorityTeamPk: lead, day: days, isFinalResult: Date.now() > Date.parse(competition.event.closeDate) };
}

module.exports = { loadTeamCompetition, teamCompetitionOf, sampleTeamCompetition, NO_TEAM_COMPETITION };
