// Achievement rewards: every account has reached the sample achievements, and claims each reward once.
"use strict";

const fs = require("fs");
const path = require("path");

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

// RewardState
const REWARD = 1;
const COMPLETED = 2;
const RELEASED = 1;
const PROCEEDING = 0;

const GENERAL_ACHIEVEMENTS = [
    { pk: 101, key: "general.firstplay", goal: 3, current: 1, order: 0, reward: ["fragment", 20] },
    { pk: 102, key: "general.fullcombo", goal: 5, current: 0, order: 1, reward: ["gachaticket.basic", 1] },
];

const SAMPLE_FILE = path.join(__dirname, "..", "sample", "achievements.json");

function loadSampleAchievements(catalogue) {
    const list = JSON.parse(fs.readFileSync(SAMPLE_FILE, "utf8")).achievements;
    for (const entry of list) {
        if (!catalogue.itemByKey.has(entry.reward[0]))
            throw new Error(`the sample achievement "${entry.key}" names the item "${entry.reward[0]}", which is not in the catalogue`);
    }
    return new Map(list.map((entry) => [entry.pk, entry]));
}

function achievementRoutes({ store, catalogue }) {
    const achievements = loadSampleAchievements(catalogue);
    const claimsOf = (user) => {
        if (!user.achievementClaims || typeof user.achievementClaims !== "object") user.achievementClaims = {};
        return user.achievementClaims;
    };
    const record = (entry, user) => ({
        pk: entry.pk, key: entry.key, category: entry.category, goal: entry.goal, current: entry.goal, order: entry.order,
        isHidden: entry.isHidden, packKey: entry.packKey, achievementState: RELEASED,
        state: claimsOf(user)[entry.pk] ? COMPLETED : REWARD, itemRewards: [{ key: entry.reward[0], value: entry.reward[1] }],
    });
    // The general group: goals counted by the server, which the sample server leaves open.
    const general = GENERAL_ACHIEVEMENTS.map((entry) => ({
        pk: entry.pk, key: entry.key, category: 0, goal: entry.goal, current: entry.current, order: entry.order, isHidden: 0,
        packKey: "general", achievementState: RELEASED, state: PROCEEDING, itemRewards: [{ key: entry.reward[0], value: entry.reward[1] }],
    }));
    const grouped = (user) => {
        const byPack = new Map([["general", [...general]]]);
        for (const entry of achievements.values()) {
            if (!byPack.has(entry.packKey)) byPack.set(entry.packKey, []);
            byPack.get(entry.packKey).push(record(entry, user));
        }
        return [...byPack].map(([packKey, list]) => ({ packKey, achievements: list }));
    };
    return [
        { method: "GET", path: "/api/achievement/grouped", auth: true, handler: ({ user }) => new Reply({ achievements: grouped(user) }) },
        {
            method: "POST", path: "/api/achievement/{achievementID}/receive/reward", auth: true, handler: ({ user, params }) => {
                const entry = /^\d{1,9}$/.test(params.achievementID) ? achievements.get(Number(params.achievementID)) : undefined;
                if (!entry) throw new ApiError(404, "There is no such achievement.");
                const claims = claimsOf(user);
                if (claims[entry.pk]) throw new ApiError(400, "The reward of this achievement was received already.");
                const change = new HoldingChange(catalogue, user);
                change.grant(entry.reward[0], entry.reward[1]);
                const updatedUserItems = change.commit();
                claims[entry.pk] = true;
                store.save(user);
                const unreceived = [...achievements.keys()].filter((pk) => !claims[pk]).length;
                return new Reply({ achievement: record(entry, user), unreceivedAchievementRewardCount: unreceived }, { updatedUserItems });
            },
        },
    ];
}

module.exports = { achievementRoutes };
