// The battle pass: the player's level follows from the pass's experience item held; a claim of everything
// grants each reached level's free reward, and its royal rewards to a holder of the royal pass, once; a
// single claim takes one side of one level; experience is bought with fragments, one for every ten points.
// The pass missions count the cleared plays of an open season, and a claimed one grants its experience.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

// The price of pass experience: a fragment for every ten points begun, as the client's confirmation shows it.
const EXP_PRICE_KEY = "fragment";
const EXP_POINTS_A_FRAGMENT = 10;
const expPrice = (points) => Math.ceil(points / EXP_POINTS_A_FRAGMENT);

// BattlePassItemState
const NOT_TAKE = 0;
const TAKE = 2;
// BattlePassUserMissionState
const PROCEEDING = 0;
const REWARD = 1;
const COMPLETED = 2;
// MissionCategory of the pass missions a cleared play moves on
const FREE_PLAY = 0;
const ALL_COMBO_CLEAR = 5;
const RISK_CLEAR = 6;
// IngameEndState
const END_RISK_CLEAR = 4;
const END_FULL_COMBO = 5;
const counts = {
    [FREE_PLAY]: () => true,
    [ALL_COMBO_CLEAR]: (endState) => endState >= END_FULL_COMBO,
    [RISK_CLEAR]: (endState) => endState === END_RISK_CLEAR,
};

function isLive(record, now = Date.now()) {
    return record.state === 1 && Date.parse(record.openDate) <= now && now <= Date.parse(record.closeDate);
}

// The number of thresholds of `requiredExp` (ascending) that `exp` has reached.
function reachedLevel(requiredExp, exp) {
    return requiredExp.filter((threshold) => threshold <= exp).length;
}

class BattlePasses {
    constructor({ store, catalogue }) {
        this.store = store;
        this.catalogue = catalogue;
    }

    claim(user, rewardItem) {
        return user.battlePassClaims[rewardItem.pk] || {
            pk: user.pk * 1000 + rewardItem.pk, freeItemState: NOT_TAKE, royalItemState: NOT_TAKE,
            BattlePassRewardItemPk: rewardItem.pk,
        };
    }

    // Whether the level holds a reward the player could claim now.
    claimable(user, rewardItem, level, royal) {
        if (rewardItem.passLevel > level) return false;
        const claim = this.claim(user, rewardItem);
        return (rewardItem.isFree && claim.freeItemState !== TAKE) ||
            (royal && (rewardItem.isRoyal || rewardItem.isRoyal2) && claim.royalItemState !== TAKE);
    }

    // The first open pass with a reward the player has not claimed; 0 when there is none.
    unclaimedPassPk(user) {
        for (const pass of this.catalogue.battlePassByPk.values()) {
            if (!isLive(pass.record)) continue;
            const change = new HoldingChange(this.catalogue, user);
            const level = reachedLevel(pass.record.requiredExpList, change.amountOf(pass.record.expItemKey));
            const royal = change.owns(pass.record.royalPassItemKey);
            if (pass.levels.some((rewardItem) => this.claimable(user, rewardItem, level, royal))) return pass.record.pk;
        }
        return 0;
    }

    // The account's record of each pass mission, in the client's reading order.
    missionRecords(user) {
        if (!user.battlePassMissions || typeof user.battlePassMissions !== "object") user.battlePassMissions = {};
        return this.catalogue.battlePassMissions.map((mission) => {
            const progress = user.battlePassMissions[mission.pk] || { current: 0, state: PROCEEDING };
            return { pk: user.pk * 1000 + mission.pk, state: progress.state, current: progress.current, BattlePassMissionPk: mission.pk };
        });
    }

    // A cleared play moves on the missions of its kind of the open seasons; whether any changed.
    recordPlay(user, endState) {
        let changed = false;
        for (const mission of this.catalogue.battlePassMissions) {
            const pass = this.catalogue.battlePassByPk.get(mission.BattlePassPk);
            const counted = counts[mission.category];
            if (!pass || !isLive(pass.record) || !counted || !counted(endState)) continue;
            this.missionRecords(user);
            const progress = user.battlePassMissions[mission.pk] || { current: 0, state: PROCEEDING };
            if (progress.state !== PROCEEDING) continue;
            progress.current = Math.min(progress.current + 1, mission.goal);
            if (progress.current >= mission.goal) progress.state = REWARD;
            user.battlePassMissions[mission.pk] = progress;
            changed = true;
        }
        return changed;
    }

    // Completes the reached missions among `missions`, granting their experience; the reply.
    completeMissions(user, missions) {
        const change = new HoldingChange(this.catalogue, user);
        const rewardItems = [];
        for (const mission of missions) {
            const pass = this.catalogue.battlePassByPk.get(mission.BattlePassPk);
            change.grant(pass.record.expItemKey, mission.rewardEXP);
            rewardItems.push({ key: pass.record.expItemKey, value: mission.rewardEXP });
            user.battlePassMissions[mission.pk] = { current: mission.goal, state: COMPLETED };
        }
        const updatedUserItems = change.commit();
        this.store.save(user);
        return new Reply({ rewardItems }, { userBattlePassMissions: this.missionRecords(user), updatedUserItems });
    }

    reachedMissions(user) {
        const records = this.missionRecords(user);
        return this.catalogue.battlePassMissions.filter((mission, at) => records[at].state === REWARD &&
            isLive(this.catalogue.battlePassByPk.get(mission.BattlePassPk).record));
    }

    missionRoutes() {
        return [
            { method: "GET", path: "/api/userBattlePassMission", auth: true, handler: ({ user }) => new Reply({}, { userBattlePassMissions: this.missionRecords(user) }) },
            {
                method: "POST", path: "/api/userBattlePassMission/receive/rewards", auth: true,
                handler: ({ user }) => this.completeMissions(user, this.reachedMissions(user)),
            },
            {
                method: "POST", path: "/api/userBattlePassMission/{battlePassMissionID}/receive/reward", auth: true, handler: ({ user, params }) => {
                    const pk = /^\d{1,9}$/.test(params.battlePassMissionID) ? Number(params.battlePassMissionID) : -1;
                    const mission = this.catalogue.battlePassMissions.find((entry) => entry.pk === pk);
                    if (!mission) throw new ApiError(404, "There is no such battle-pass mission.");
                    if (!this.reachedMissions(user).includes(mission)) throw new ApiError(400, "This mission's reward is not ready.");
                    return this.completeMissions(user, [mission]);
                },
            },
        ];
    }

    // The pass and level of a level's reward record, or a 404.
    levelOf(params) {
        const pk = /^\d{1,9}$/.test(params.rewardItemID) ? Number(params.rewardItemID) : -1;
        for (const pass of this.catalogue.battlePassByPk.values()) {
            const rewardItem = pass.levels.find((level) => level.pk === pk);
            if (rewardItem) return { pass, rewardItem };
        }
        throw new ApiError(404, "There is no such battle pass reward.");
    }

    receiveSingle(user, params, fields) {
        const { pass, rewardItem } = this.levelOf(params);
        if (!isLive(pass.record)) throw new ApiError(400, "This battle pass season is not open.");
        if (fields.isFree !== "1" && fields.isFree !== "0") throw new ApiError(400, "isFree takes 1 or 0.");
        const free = fields.isFree === "1";
        const change = new HoldingChange(this.catalogue, user);
        if (rewardItem.passLevel > reachedLevel(pass.record.requiredExpList, change.amountOf(pass.record.expItemKey)))
            throw new ApiError(400, "This level is not reached yet.");
        const claim = { ...this.claim(user, rewardItem) };
        if (free) {
            if (!rewardItem.isFree) throw new ApiError(400, "This level has no free reward.");
            if (claim.freeItemState === TAKE) throw new ApiError(400, "This reward was taken already.");
            change.grant(rewardItem.freeItem.key, rewardItem.freeItem.value);
            claim.freeItemState = TAKE;
        } else {
            if (!change.owns(pass.record.royalPassItemKey)) throw new ApiError(400, "The royal rewards need the royal pass.");
            if (!rewardItem.isRoyal && !rewardItem.isRoyal2) throw new ApiError(400, "This level has no royal reward.");
            if (claim.royalItemState === TAKE) throw new ApiError(400, "This reward was taken already.");
            for (const line of [rewardItem.royalItem, rewardItem.royalItem2]) if (line) change.grant(line.key, line.value);
            claim.royalItemState = TAKE;
        }
        const updatedUserItems = change.commit();
        user.battlePassClaims[rewardItem.pk] = claim;
        this.store.save(user);
        return new Reply({ userBattlePassRewardItem: claim }, { updatedUserItems });
    }

    // Adds the experience asked for, at a fragment for every ten points begun, up to the top level's threshold.
    buyExp(user, params, fields) {
        const pk = /^\d{1,9}$/.test(params.battlePassID) ? Number(params.battlePassID) : -1;
        const pass = this.catalogue.battlePassByPk.get(pk);
        if (!pass) throw new ApiError(404, "There is no such battle pass.");
        if (!isLive(pass.record)) throw new ApiError(400, "This battle pass season is not open.");
        const amount = /^\d{1,9}$/.test(fields.battleEXPAmount || "") ? Number(fields.battleEXPAmount) : 0;
        if (amount < 1) throw new ApiError(400, "battleEXPAmount takes a whole number above 0.");
        const change = new HoldingChange(this.catalogue, user);
        const top = pass.record.requiredExpList[pass.record.requiredExpList.length - 1];
        if (change.amountOf(pass.record.expItemKey) + amount > top) throw new ApiError(400, "That is more experience than the pass has levels.");
        change.spend(EXP_PRICE_KEY, expPrice(amount));
        change.grant(pass.record.expItemKey, amount);
        const updatedUserItems = change.commit();
        this.store.save(user);
        return new Reply({}, { updatedUserItems });
    }

    receiveAll(user, params) {
        const pk = /^\d{1,9}$/.test(params.battlePassID) ? Number(params.battlePassID) : -1;
        const pass = this.catalogue.battlePassByPk.get(pk);
        if (!pass) throw new ApiError(404, "There is no such battle pass.");
        if (!isLive(pass.record)) throw new ApiError(400, "This battle pass season is not open.");
        const change = new HoldingChange(this.catalogue, user);
        const level = reachedLevel(pass.record.requiredExpList, change.amountOf(pass.record.expItemKey));
        const royal = change.owns(pass.record.royalPassItemKey);
        const claims = [];
        for (const rewardItem of pass.levels) {
            const claim = { ...this.claim(user, rewardItem) };
            if (this.claimable(user, rewardItem, level, royal)) {
                if (rewardItem.isFree && claim.freeItemState !== TAKE) {
                    change.grant(rewardItem.freeItem.key, rewardItem.freeItem.value);
                    claim.freeItemState = TAKE;
                }
                if (royal && (rewardItem.isRoyal || rewardItem.isRoyal2) && claim.royalItemState !== TAKE) {
                    for (const line of [rewardItem.royalItem, rewardItem.royalItem2]) if (line) change.grant(line.key, line.value);
                    claim.royalItemState = TAKE;
                }
            }
            claims.push(claim);
        }
        const updatedUserItems = change.commit();
        for (const claim of claims) {
            if (claim.freeItemState === TAKE || claim.royalItemState === TAKE) user.battlePassClaims[claim.BattlePassRewardItemPk] = claim;
        }
        this.store.save(user);
        const held = claims.filter((claim) => user.battlePassClaims[claim.BattlePassRewardItemPk]);
        return new Reply({ userBattlePassRewardItems: held }, { updatedUserItems });
    }
}

module.exports = { BattlePasses, expPrice, EXP_PRICE_KEY };
