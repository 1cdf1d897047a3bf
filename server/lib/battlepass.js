// The battle pass: the player's level follows from the pass's experience item held; a claim of everything
// grants each reached level's free reward, and its royal rewards to a holder of the royal pass, once; a
// single claim takes one side of one level; experience is bought with fragments, one for every ten points.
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
