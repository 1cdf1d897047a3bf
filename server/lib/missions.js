// The daily and weekly missions, the top membership's daily attendance and the battle-pass mission claims.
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
];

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
        // The sample catalogue has no battle-pass missions: the lists are empty and no claim finds one.
        { method: "GET", path: "/api/userBattlePassMission", auth: true, handler: () => new Reply({}, { userBattlePassMissions: [] }) },
        {
            method: "POST", path: "/api/userBattlePassMission/receive/rewards", auth: true,
            handler: () => new Reply({ rewardItems: [] }, { userBattlePassMissions: [] }),
        },
        {
            method: "POST", path: "/api/userBattlePassMission/{battlePassMissionID}/receive/reward", auth: true, handler: () => {
                throw new ApiError(404, "There is no such battle-pass mission.");
            },
        },
    ];

    return {
        collections: { missions: () => SAMPLE_MISSIONS.map(missionRecord), usermissions: userMissions },
        routes,
        attendanceReceived,
        metadata: {
            vovireMembershipAttendanceRewardKey: ATTENDANCE_REWARD.key,
            vovireMembershipAttendanceRewardValue: ATTENDANCE_REWARD.value,
        },
    };
}

module.exports = { missionsFor, SAMPLE_MISSIONS, TICKET_KEYS };
