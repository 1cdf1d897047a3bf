// The task events: an optional "taskEvents" list of the catalogue, or else sample/taskevent.json (the setting
// TONVALE_SAMPLE_TASK_EVENT=0 runs none, for a world whose sign-in opens no event popup on its own). The gauge is a holding of the event's gauge item; a goal reward is
// claimed once the gauge reaches it; the interaction missions are reported by their keys. A cleared play
// moves the play missions on, and a mission that reaches its goal grants its reward at once.
"use strict";

const fs = require("fs");
const path = require("path");
const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { dateOf } = require("./catalogue");

const RELEASED = 1;
// TaskEventState
const GET = 2;
const INTERACTION = 80;
// TaskEventMissionCategory of the missions a cleared play moves on
const FREE_PLAY = 0;
const ALL_COMBO_CLEAR = 5;
const CLEAR_CERTAIN_TRACK = 30;
// PlayType
const PLAY_FREE = 0;
const NO_EVENT = "There is no such event.";

function sampleTaskEvents() {
    return JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "taskevent.json"), "utf8")).taskEvents;
}

// The event records, their goal rewards and their missions. An entry: pk, key, gaugeItem, startDate,
// endDate (or startDays and endDays from the server's start), rewards [{ pk, gauge, item: [key, amount] }], missions [{ pk, key, daily, special, category,
// target, goal, progress (where every account starts), reward: [key, amount] }].
function loadTaskEvents(given, itemByKey, settings = process.env) {
    const list = given || (settings.TONVALE_SAMPLE_TASK_EVENT === "0" ? [] : sampleTaskEvents());
    const check = (key, where) => {
        if (!itemByKey.has(key)) throw new Error(`the catalogue is not valid: ${where} names the item "${key}"`);
        return key;
    };
    const taskEvents = [];
    const taskEventByPk = new Map();
    for (const entry of list) {
        const where = `task event ${entry.key}`;
        const record = {
            pk: entry.pk, key: entry.key, state: RELEASED, gaugeItemKey: check(entry.gaugeItem, where),
            startDate: dateOf(entry, "start"), endDate: dateOf(entry, "end"),
        };
        const rewards = entry.rewards.map((reward) => ({
            pk: reward.pk, requiredGaugeValue: reward.gauge, rewardItemKey: check(reward.item[0], where),
            rewardItemAmount: reward.item[1], TaskEventPk: entry.pk,
        }));
        const missions = entry.missions.map((mission, order) => ({
            pk: mission.pk, key: mission.key, isDailyRenew: mission.daily, isSpecial: mission.special, state: RELEASED, order,
            category: mission.category, targetItemKey: mission.target ? check(mission.target, where) : "", goal: mission.goal,
            rewardItemKey: check(mission.reward[0], where), rewardItemAmount: mission.reward[1], TaskEventPk: entry.pk,
        }));
        const startProgress = new Map(entry.missions.filter((mission) => mission.progress).map((mission) => [mission.key, mission.progress]));
        taskEvents.push(record);
        taskEventByPk.set(entry.pk, { record, rewards, missions, startProgress });
    }
    return { taskEvents, taskEventByPk };
}

function isRunning(record, now = Date.now()) {
    return record.state === RELEASED && Date.parse(record.startDate) <= now && now <= Date.parse(record.endDate);
}

const idOf = (text) => (/^\d{1,9}$/.test(String(text)) ? Number(text) : -1);

// The start of the day (UTC), from which the daily missions renew.
function todayOf(now = Date.now()) {
    const today = new Date(now);
    today.setUTCHours(0, 0, 0, 0);
    return today.toISOString();
}

const progressOf = (user) => user.taskEventProgress || (user.taskEventProgress = {});
const dailyProgressOf = (user) => user.taskEventDailyProgress || (user.taskEventDailyProgress = {});

// Where the account stands on a mission: a daily mission counts only today's progress.
function currentOf(user, event, mission, today = todayOf()) {
    if (mission.isDailyRenew) {
        const daily = dailyProgressOf(user)[mission.key];
        if (daily && daily.day === today) return daily.value;
        if (progressOf(user)[mission.key] !== undefined) return progressOf(user)[mission.key];
        return event.startProgress.get(mission.key) ?? 0;
    }
    return progressOf(user)[mission.key] ?? event.startProgress.get(mission.key) ?? 0;
}

// A cleared play of the running events: each play mission it fits moves on by one, and one that reaches its
// goal grants its reward through `change` (the caller commits and saves).
function recordTaskEventPlay(catalogue, user, play, body, change) {
    if (play.playType !== PLAY_FREE || play.course) return;
    const track = catalogue.trackByPk.get(play.trackPk);
    const fits = (mission) => mission.category === FREE_PLAY || (mission.category === ALL_COMBO_CLEAR && body.miss === 0) ||
        (mission.category === CLEAR_CERTAIN_TRACK && track && mission.targetItemKey === track.trackItemKey);
    const today = todayOf();
    for (const event of catalogue.taskEventByPk.values()) {
        if (!isRunning(event.record)) continue;
        for (const mission of event.missions) {
            if (!fits(mission)) continue;
            const before = currentOf(user, event, mission, today);
            if (before >= mission.goal) continue;
            const after = before + 1;
            if (mission.isDailyRenew) dailyProgressOf(user)[mission.key] = { day: today, value: after };
            else progressOf(user)[mission.key] = after;
            if (after >= mission.goal) change.grant(mission.rewardItemKey, mission.rewardItemAmount);
        }
    }
}

function taskEventRoutes({ store, catalogue }) {
    const claimsOf = (user) => user.taskEventClaims || (user.taskEventClaims = {});
    const gaugeOf = (user, event) => {
        const item = catalogue.itemByKey.get(event.record.gaugeItemKey);
        return user.holdings.find((holding) => holding.ItemPk === item.pk && holding.state !== 4);
    };

    const taskEvent = ({ user, params }) => {
        const event = catalogue.taskEventByPk.get(idOf(params.taskEventID));
        if (!event) throw new ApiError(404, NO_EVENT);
        // Daily missions renew from the start of the day (UTC).
        const today = todayOf();
        const claims = claimsOf(user);
        const gauge = gaugeOf(user, event);
        return {
            taskEvent: event.record, taskEventRewards: event.rewards,
            userTaskEventRewards: event.rewards.filter((reward) => claims[reward.pk]).map((reward) => claims[reward.pk]),
            taskEventMissions: event.missions,
            userTaskEventMissions: event.missions.map((mission) => ({
                pk: user.pk * 1000 + mission.pk, current: currentOf(user, event, mission, today),
                missionDateForRenew: today, taskEventMissionKey: mission.key,
            })),
            taskEventRenewedMissionCycle: {
                pk: event.record.pk, baseDate: today, TaskEventPk: event.record.pk,
                missionPks: event.missions.filter((mission) => mission.isDailyRenew).map((mission) => mission.pk),
            },
            ...(gauge ? { userTaskEventGaugeItem: gauge } : {}),
        };
    };

    const receiveReward = ({ user, params }) => {
        const pk = idOf(params.taskEventRewardID);
        const event = [...catalogue.taskEventByPk.values()].find((entry) => entry.rewards.some((reward) => reward.pk === pk));
        if (!event) throw new ApiError(404, "There is no such event reward.");
        if (!isRunning(event.record)) throw new ApiError(400, "This event is not running.");
        const reward = event.rewards.find((entry) => entry.pk === pk);
        const claims = claimsOf(user);
        if (claims[pk]) throw new ApiError(400, "This reward was taken already.");
        const change = new HoldingChange(catalogue, user);
        if (change.amountOf(event.record.gaugeItemKey) < reward.requiredGaugeValue) throw new ApiError(400, "The gauge has not reached this reward yet.");
        change.grant(reward.rewardItemKey, reward.rewardItemAmount);
        const updatedUserItems = change.commit();
        const claim = { pk: user.pk * 1000 + pk, state: GET, TaskEventRewardPk: pk };
        claims[pk] = claim;
        store.save(user);
        return new Reply({ userTaskEventReward: claim }, { updatedUserItems });
    };

    // Marks the interaction mission of the key as done.
    const interaction = ({ user, fields }) => {
        const key = String(fields.taskEventMissionKeys || "");
        const mission = [...catalogue.taskEventByPk.values()].flatMap((event) => event.missions).find((entry) => entry.key === key);
        if (!mission || mission.category !== INTERACTION) throw new ApiError(400, "There is no such interaction mission.");
        progressOf(user)[key] = mission.goal;
        store.save(user);
        return {};
    };

    return [
        { method: "GET", path: "/api/taskevent/{taskEventID}", auth: true, handler: taskEvent },
        { method: "POST", path: "/api/taskevent/reward/receive/{taskEventRewardID}", auth: true, handler: receiveReward },
        { method: "POST", path: "/api/taskevent/interaction", auth: true, handler: interaction },
    ];
}

module.exports = { loadTaskEvents, taskEventRoutes, isRunning, recordTaskEventPlay };
