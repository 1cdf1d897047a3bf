// The battle pass: the player's level follows from the pass's experience item held; a claim of everything
// grants each reached level's free reward, and its royal rewards to a holder of the royal pass, once.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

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

module.exports = { BattlePasses };
