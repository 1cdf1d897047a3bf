// The lottery draws: the server takes the ticket or the currency, draws each prize by its grade's share and
// its weight within the grade, grants it (a prize owned once that the player holds already becomes the
// lottery's star bits), grants the lottery's star bits and stardust of every draw, as its banner says, and
// keeps the player's counters of the lottery.
"use strict";

const crypto = require("crypto");
const { ApiError, Reply } = require("./http");
const { GACHA_GENERAL, GACHA_STEPUP } = require("./catalogue");
const { HoldingChange } = require("./holdings");

const TEN_DRAWS = 10;
// Tickets that pay a ten-draw.
const TEN_DRAW_TICKETS = 10;
const GRADE_SS = 4;
const RELEASED = 1;
const RANDOM_STEPS = 1000000;

function randomFraction() {
    return crypto.randomInt(RANDOM_STEPS) / RANDOM_STEPS;
}

// The entry of `list` that `fraction` (0 <= fraction < 1) falls on, each entry taking its weight's share.
function weighted(list, weightOf, fraction) {
    const total = list.reduce((sum, entry) => sum + weightOf(entry), 0);
    let at = fraction * total;
    for (const entry of list) {
        at -= weightOf(entry);
        if (at < 0) return entry;
    }
    return list[list.length - 1];
}

// "True" or "False", as the client's form writer sends a boolean.
function isTicketField(fields) {
    const text = fields.isTicket;
    if (typeof text === "string" && /^(true|false)$/i.test(text)) return text.toLowerCase() === "true";
    throw new ApiError(400, "isTicket is True or False.");
}

class Lotteries {
    // `random`: a source of fractions in [0, 1), for tests of the draw itself.
    constructor({ store, catalogue, random = randomFraction }) {
        this.store = store;
        this.catalogue = catalogue;
        this.random = random;
    }

    lottery(params, type) {
        const pk = /^\d{1,9}$/.test(params.gachaID) ? Number(params.gachaID) : -1;
        const lottery = this.catalogue.gachaByPk.get(pk);
        if (!lottery) throw new ApiError(404, "There is no such lottery.");
        const { state, isTemporary, openDate, closeDate } = lottery.record;
        const now = Date.now();
        if (state !== RELEASED || (isTemporary && !(Date.parse(openDate) <= now && now <= Date.parse(closeDate))))
            throw new ApiError(400, "This lottery is closed.");
        if (lottery.record.gachaType !== type) {
            throw new ApiError(400, type === GACHA_STEPUP ? "This lottery has no steps." : "This lottery is drawn step by step.");
        }
        return lottery;
    }

    counters(user, lottery) {
        const pk = lottery.record.pk;
        return user.gachas[pk] || { pk: user.pk * 1000 + pk, drawCount: 0, SSRStack: 0, stepUpCount: 0, GachaPk: pk };
    }

    drawPrize(lottery) {
        const withPrizes = lottery.grades.filter(({ grade, percentage }) => percentage > 0 && lottery.prizesByGrade.get(grade).length > 0);
        const { grade } = weighted(withPrizes, (entry) => entry.percentage, this.random());
        return weighted(lottery.prizesByGrade.get(grade), (prize) => prize.weight, this.random());
    }

    // Draws `count` prizes into `change`; the counters as they are after the draws.
    draw(user, lottery, count, change, counters) {
        const infos = [];
        const bonuses = [];
        const next = { ...counters };
        for (let i = 0; i < count; ++i) {
            const prize = this.drawPrize(lottery);
            const isStarBit = !change.isCounted(prize.item) && change.owns(prize.item);
            if (isStarBit) change.grant(lottery.record.starBitItemKey, prize.starBit);
            else change.grant(prize.item, prize.amount);
            infos.push({ gachaItemKey: prize.key, amount: isStarBit ? prize.starBit : prize.amount, isStarBit });
            const { record } = lottery;
            if (record.defaultStarbitAmount > 0) change.grant(record.starBitItemKey, record.defaultStarbitAmount);
            if (record.defaultStardustAmount > 0) change.grant(record.stardustItemKey, record.defaultStardustAmount);
            for (const bonus of lottery.bonusesByPrize.get(prize.pk)) {
                change.grant(bonus.item, bonus.amount);
                bonuses.push({ key: bonus.item, value: bonus.amount });
            }
            next.SSRStack = prize.grade === GRADE_SS ? 0 : next.SSRStack + 1;
        }
        next.drawCount += count;
        return { infos, bonuses, counters: next };
    }

    finish(user, change, counters, data) {
        const updatedUserItems = change.commit();
        user.gachas[counters.GachaPk] = counters;
        this.store.save(user);
        return new Reply({ userGacha: counters, ...data }, { updatedUserItems });
    }

    // A one-draw or a ten-draw of a general lottery, paid with its ticket or with its currency.
    drawGeneral(user, params, fields, count) {
        const lottery = this.lottery(params, GACHA_GENERAL);
        const isTicket = isTicketField(fields);
        const { record } = lottery;
        const change = new HoldingChange(this.catalogue, user);
        if (isTicket) {
            if (!record.drawTicketKey) throw new ApiError(400, "This lottery takes no ticket.");
            change.spend(record.drawTicketKey, count === 1 ? 1 : TEN_DRAW_TICKETS);
        } else {
            change.spend(record.drawMoneyKey, count === 1 ? record.drawOncePrice : record.drawTenInOncePrice);
        }
        const { infos, bonuses, counters } = this.draw(user, lottery, count, change, this.counters(user, lottery));
        const prizes = count === 1 ? { selectedGachaItemInfo: infos[0] } : { selectedGachaItemInfos: infos };
        return this.finish(user, change, counters, { ...prizes, bonusSimpleItems: bonuses });
    }

    drawOne(user, params, fields) { return this.drawGeneral(user, params, fields, 1); }
    drawTen(user, params, fields) { return this.drawGeneral(user, params, fields, TEN_DRAWS); }

    // The current step of a step-up lottery: ten draws at the ten-draw price less the step's discount.
    stepUp(user, params) {
        const lottery = this.lottery(params, GACHA_STEPUP);
        const before = this.counters(user, lottery);
        const step = lottery.steps[before.stepUpCount];
        if (!step) throw new ApiError(400, "Every step of this lottery is used.");
        const price = Math.floor(((100 - step.discountPercentage) * lottery.record.drawTenInOncePrice) / 100);
        const change = new HoldingChange(this.catalogue, user);
        change.spend(lottery.record.drawMoneyKey, price);
        const { infos, bonuses, counters } = this.draw(user, lottery, TEN_DRAWS, change, before);
        counters.stepUpCount += 1;
        return this.finish(user, change, counters, { selectedGachaItemInfos: infos, bonusSimpleItems: bonuses });
    }
}

module.exports = { Lotteries };
