// The daily and weekly missions and the top membership's daily attendance.
// Progress is the server's: each account starts every period with the sample progress below, and a claim
// moves a record to COMPLETED once; a clear ticket of the mission's period completes it at once.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { activeMemberships } = require("./shop");

// RewardState
const PROCEEDING = 0;
const REWARD = 1;
const COMPLETED = 2;
// MissionType
const DAILY = 0;
const WEEKLY = 1;
const VOVIRE = 1;
const DAY_MS = 24 * 3600 * 1000;

const TICKET_KEYS = { [DAILY]: "missionclearticket.daily", [WEEKLY]: "missionclearticket.weekly" };
const ATTENDANCE_REWARD = { key: "fragment", value: 100 };

// `start` is the progress an account has when a period begins, so every state shows on the sample server.
const SAMPLE_MISSIONS = [
    { pk: 1, periodType: DAILY, category: 0, goal: 3, start: 3, itemRewards: [{ key: "fragment", value: 50 }] },
    { pk: 2, periodType: DAILY, category: 8, goal: 500, start: 620, itemRewards: [{ key: "fragment", value: 30 }, { key: "gachaticket.basic", value: 1 }] },
    { pk: 3, periodType: DAILY, category: 5, goal: 2, start: 1, itemRewards: [{ key: "fragment", value: 40 }] },
    { pk: 4, periodType: DAILY, category: 15, goal: 1, start: 0, itemRewards: [{ key: "gachaticket.basic", value: 1 }] },
    { pk: 5, periodType: DAILY, category: 12, goal: 4, start: 0, itemRewards: [{ key: "fragment", value: 80 }, { key: "gachaticket.basic", value: 1 }, { key: "stardust.default", value: 5 }] },
    { pk: 11, periodType: WEEKLY, category: 20, goal: 1, start: 0, itemRewards: [{ key: "gachaticket.basic", value: 3 }] },
    { pk: 12, periodType: WEEKLY, category: 6, goal: 5, start: 5, itemRewards: [{ key: "fragment", value: 200 }] },
    { pk: 13, periodType: WEEKLY, category: 1, goal: 10, start: 4, itemRewards: [{ key: "fragment", value: 150 }, { key: "starbit.default", value: 20 }] },
    // Met once another daily mission is completed.
    { pk: 6, periodType: DAILY, category: 12, goal: 1, start: 0, itemRewards: [{ key: "fragment", value: 70 }, { key: "stardust.default", value: 15 }] },
];
// MissionCategory CLEAR_DAILY_MISSION: counts the other daily missions completed in the day.
const CLEAR_DAILY_MISSION = 12;

const missionRecord = ({ start, ...mission }) => ({ state: 1, TrackPk: 0, ...mission });

// The start of the UTC day of `now`, and of its week (from Monday).
function periodStart(periodType, now) {
    const day = Math.floor(now / DAY_MS) * DAY_MS;
    if (periodType === DAILY) return day;
    const weekday = (new Date(day).getUTCDay() + 6) % 7;
    return day - weekday * DAY_MS;
}

function periodEnd(periodType, now) { return periodStart(periodType, now) + (periodType === DAILY ? DAY_MS : 7 * DAY_MS); }

function missionsFor({ store, catalogue, now = () => Date.now() }) {
    const byPk = new Map(SAMPLE_MISSIONS.map((mission) => [mission.pk, mission]));

    // The account's record of the mission in the running period; a new period starts it again.
    function progressOf(user, mission) {
        user.missions = user.missions || {};
        const since = periodStart(mission.periodType, now());
        let progress = user.missions[mission.pk];
        if (!progress || progress.since !== since) {
            const current = mission.start;
            progress = { since, current, state: current >= mission.goal ? REWARD : PROCEEDING };
            user.missions[mission.pk] = progress;
        }
        return progress;
    }

    function userMissions(user) {
        return SAMPLE_MISSIONS.map((mission) => {
            const progress = progressOf(user, mission);
            return {
                pk: user.pk * 100 + mission.pk, state: progress.state, current: progress.current, periodType: mission.periodType,
                MissionPk: mission.pk, remainingTime: Math.max(0, (periodEnd(mission.periodType, now()) - now()) / 1000),
            };
        });
    }

    function missionOf(params) {
        const pk = /^\d{1,9}$/.test(params.missionID) ? Number(params.missionID) : -1;
        const mission = byPk.get(pk);
        if (!mission) throw new ApiError(404, "There is no such mission.");
        return mission;
    }

    // The day's clear-daily-missions missions in progress count `cleared` more completed daily missions.
    function countCleared(user, cleared) {
        for (const mission of SAMPLE_MISSIONS.filter((entry) => entry.periodType === DAILY && entry.category === CLEAR_DAILY_MISSION)) {
            const progress = progressOf(user, mission);
            if (progress.state !== PROCEEDING) continue;
            progress.current = Math.min(progress.current + cleared, mission.goal);
            if (progress.current >= mission.goal) progress.state = REWARD;
        }
    }

    // Grants the rewards and completes the records; the reply carries the changed lists.
    function complete(user, missions, change) {
        const granted = new Map();
        for (const mission of missions) {
            const progress = progressOf(user, mission);
            progress.state = COMPLETED;
            progress.current = Math.max(progress.current, mission.goal);
            for (const reward of mission.itemRewards) {
                change.grant(reward.key, reward.value);
                granted.set(reward.key, (granted.get(reward.key) || 0) + reward.value);
            }
        }
        const daily = missions.filter((mission) => mission.periodType === DAILY && mission.category !== CLEAR_DAILY_MISSION).length;
        if (daily > 0) countCleared(user, daily);
        const updatedUserItems = change.commit();
        store.save(user);
        const rewardItems = [...granted].map(([key, value]) => ({ key, value }));
        return { updatedUserItems, rewardItems };
    }

    const attendanceDay = (user) => periodStart(DAILY, now());
    const attendanceReceived = (user) => user.attendanceSince === attendanceDay(user);
    const isMember = (user) => activeMemberships(user).some((record) => record.membershipType === VOVIRE);

    const routes = () => [
        {
            method: "POST", path: "/api/usermission/{missionID}/receive/reward", auth: true, handler: ({ user, params }) => {
                const mission = missionOf(params);
                if (progressOf(user, mission).state !== REWARD) throw new ApiError(400, "This mission's reward is not ready.");
                const { updatedUserItems } = complete(user, [mission], new HoldingChange(catalogue, user));
                return new Reply({ isMissionResearchable: false }, { usermissions: userMissions(user), updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/usermission/{periodType}/receive/rewards", auth: true, handler: ({ user, params }) => {
                const periodType = params.periodType === "0" ? DAILY : params.periodType === "1" ? WEEKLY : -1;
                if (periodType < 0) throw new ApiError(400, "The period is 0 (daily) or 1 (weekly).");
                const ready = SAMPLE_MISSIONS.filter((mission) => mission.periodType === periodType && progressOf(user, mission).state === REWARD);
                const { updatedUserItems, rewardItems } = complete(user, ready, new HoldingChange(catalogue, user));
                return new Reply({ rewardItems, isMissionResearchable: false }, { usermissions: userMissions(user), updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/usermission/{missionID}/immediatecomplete", auth: true, handler: ({ user, params, fields }) => {
                const mission = missionOf(params);
                const ticketKey = TICKET_KEYS[mission.periodType];
                if (fields.periodicClearTicketKey !== ticketKey) throw new ApiError(400, `This mission is completed with "${ticketKey}".`);
                if (progressOf(user, mission).state === COMPLETED) throw new ApiError(400, "This mission is already completed.");
                const change = new HoldingChange(catalogue, user);
                change.spend(ticketKey, 1);
                const { updatedUserItems } = complete(user, [mission], change);
                return new Reply({ isMissionResearchable: false }, { usermissions: userMissions(user), updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/mission/attendance", auth: true, handler: ({ user }) => {
                if (!isMember(user)) throw new ApiError(400, "The attendance reward is for members.");
                if (attendanceReceived(user)) throw new ApiError(400, "Today's attendance reward is already received.");
                const change = new HoldingChange(catalogue, user);
                change.grant(ATTENDANCE_REWARD.key, ATTENDANCE_REWARD.value);
                user.attendanceSince = attendanceDay(user);
                const updatedUserItems = change.commit();
                store.save(user);
                return new Reply({}, { updatedUserItems });
            },
        },
    ];

    const performer = performerFor({ store, catalogue });
    return {
        collections: { missions: () => SAMPLE_MISSIONS.map(missionRecord), usermissions: userMissions, ...performer.collections },
        routes: () => [...routes(), ...performer.routes()],
        attendanceReceived,
        metadata: {
            vovireMembershipAttendanceRewardKey: ATTENDANCE_REWARD.key,
            vovireMembershipAttendanceRewardValue: ATTENDANCE_REWARD.value,
        },
    };
}

// The performer level: a ladder of levels by total performer experience (the account's "performerexp"
// holding), each with one reward, level 3 gated by a hurdle mission. The server hands each reached
// level's reward out once; the hurdle counts the account's cleared plays of its kind.
const PERFORMER_EXP_KEY = "performerexp";
const RECEIVED = 2;
const SAMPLE_PERFORMER_LEVELS = [
    { pk: 1, level: 1, requiredPerformerEXP: 100, rewardItem: { key: "fragment", value: 50 } },
    { pk: 2, level: 2, requiredPerformerEXP: 300, rewardItem: { key: "gachaticket.basic", value: 1 } },
    { pk: 3, level: 3, requiredPerformerEXP: 600, rewardItem: { key: "stardust.default", value: 10 }, performerHurdleMissionPkOrZero: 1 },
    { pk: 4, level: 4, requiredPerformerEXP: 1000, rewardItem: { key: "fragment", value: 100 } },
    { pk: 5, level: 5, requiredPerformerEXP: 1500, rewardItem: { key: "gachaticket.basic", value: 2 } },
    { pk: 6, level: 6, requiredPerformerEXP: 2100, rewardItem: { key: "starbit.default", value: 30 } },
    { pk: 7, level: 7, requiredPerformerEXP: 2800, rewardItem: { key: "fragment", value: 150 } },
];
// MissionCategory 101: clear a song in lunatic mode.
const SAMPLE_HURDLE_MISSIONS = [{ pk: 1, category: 101, goal: 3, targetPks: [], rewardItem: { key: "fragment", value: 80 } }];

function performerFor({ store, catalogue }) {
    const levelRecord = (level) => ({
        pk: level.pk, state: 1, level: level.level, requiredPerformerEXP: level.requiredPerformerEXP, rewardItem: level.rewardItem,
        performerHurdleMissionPkOrZero: level.performerHurdleMissionPkOrZero || 0,
    });
    const experienceOf = (user) => (catalogue.itemByKey.has(PERFORMER_EXP_KEY) ? new HoldingChange(catalogue, user).amountOf(PERFORMER_EXP_KEY) : 0);
    const levelOf = (user) => SAMPLE_PERFORMER_LEVELS.filter((level) => experienceOf(user) >= level.requiredPerformerEXP).length;
    const claimsOf = (user) => {
        if (!user.performerClaims || typeof user.performerClaims !== "object") user.performerClaims = { levels: {}, hurdles: {} };
        return user.performerClaims;
    };
    const rewardRecord = (user, level) => ({ pk: user.pk * 100 + level.pk, state: RECEIVED, PerformerLevelPk: level.pk });
    const userRewards = (user) => SAMPLE_PERFORMER_LEVELS.filter((level) => claimsOf(user).levels[level.pk]).map((level) => rewardRecord(user, level));
    // A hurdle is cleared once the account stands at its level; the progress is the server's.
    const hurdleState = (user, mission) => {
        if (claimsOf(user).hurdles[mission.pk]) return COMPLETED;
        const gate = SAMPLE_PERFORMER_LEVELS.find((level) => level.performerHurdleMissionPkOrZero === mission.pk);
        return gate && levelOf(user) > gate.level ? REWARD : PROCEEDING;
    };
    const userHurdles = (user) => SAMPLE_HURDLE_MISSIONS.map((mission) => ({
        pk: user.pk * 100 + mission.pk, state: hurdleState(user, mission), current: hurdleState(user, mission) === PROCEEDING ? 0 : mission.goal,
        PerformerHurdleMissionPk: mission.pk,
    }));
    const claimable = (user) => SAMPLE_PERFORMER_LEVELS.filter((level) => level.level <= levelOf(user) && !claimsOf(user).levels[level.pk]);
    const reply = (user, data, change) => {
        const updatedUserItems = change.commit();
        store.save(user);
        return new Reply({ duplicatedItemKeys: [], vovireTicketRewards: [], ...data }, { updatedUserItems, userPerformerHurdleMissions: userHurdles(user) });
    };
    const idOf = (text) => (/^\d{1,9}$/.test(text) ? Number(text) : -1);

    const routes = () => [
        {
            method: "POST", path: "/api/performerlevel/receive/reward/all", auth: true, handler: ({ user }) => {
                const change = new HoldingChange(catalogue, user);
                const levels = claimable(user);
                for (const level of levels) {
                    change.grant(level.rewardItem.key, level.rewardItem.value);
                    claimsOf(user).levels[level.pk] = true;
                }
                for (const mission of SAMPLE_HURDLE_MISSIONS.filter((m) => hurdleState(user, m) === REWARD)) {
                    change.grant(mission.rewardItem.key, mission.rewardItem.value);
                    claimsOf(user).hurdles[mission.pk] = true;
                }
                return reply(user, { userPerformerLevelRewards: levels.map((level) => rewardRecord(user, level)) }, change);
            },
        },
        {
            method: "POST", path: "/api/performerlevel/receive/reward/level/{levelID}", auth: true, handler: ({ user, params }) => {
                const level = SAMPLE_PERFORMER_LEVELS.find((entry) => entry.pk === idOf(params.levelID));
                if (!level) throw new ApiError(404, "There is no such performer level.");
                if (level.level > levelOf(user)) throw new ApiError(400, "This performer level is not reached yet.");
                if (claimsOf(user).levels[level.pk]) throw new ApiError(400, "This level's reward was received already.");
                const change = new HoldingChange(catalogue, user);
                change.grant(level.rewardItem.key, level.rewardItem.value);
                claimsOf(user).levels[level.pk] = true;
                return reply(user, { userPerformerLevelReward: rewardRecord(user, level) }, change);
            },
        },
        {
            method: "POST", path: "/api/performerlevel/receive/reward/hurdlemission/{missionID}", auth: true, handler: ({ user, params }) => {
                const mission = SAMPLE_HURDLE_MISSIONS.find((entry) => entry.pk === idOf(params.missionID));
                if (!mission) throw new ApiError(404, "There is no such hurdle mission.");
                if (hurdleState(user, mission) !== REWARD) throw new ApiError(400, "This hurdle mission's reward is not ready.");
                const change = new HoldingChange(catalogue, user);
                change.grant(mission.rewardItem.key, mission.rewardItem.value);
                claimsOf(user).hurdles[mission.pk] = true;
                return reply(user, {}, change);
            },
        },
    ];

    return {
        collections: {
            performerLevels: () => SAMPLE_PERFORMER_LEVELS.map(levelRecord),
            performerHurdleMissions: () => SAMPLE_HURDLE_MISSIONS,
            userPerformerLevelRewards: userRewards,
        },
        routes,
    };
}

module.exports = { missionsFor, SAMPLE_MISSIONS, TICKET_KEYS, SAMPLE_PERFORMER_LEVELS };
