// The dark moons: one a finger mode each week (Monday 00:00 UTC to the next), with four default stages and a
// special stage on charts of the sample catalogue (thumb on the charts of modes 0 to 2, multi-finger on the
// others), and the player's progress in each dark moon kept with the account and advanced by the cleared plays
// of its stage charts. The rerun shop, the random play and the achievement rewards spend and grant through
// HoldingChange. The ranking of a finger mode orders the players of its current dark moon by the sum of
// their best stage scores.
"use strict";

const { ApiError, Reply } = require("./http");
const { DARK_MOON_METADATA } = require("./catalogue");
const { HoldingChange } = require("./holdings");

const WEEK_MS = 7 * 24 * 60 * 60 * 1000;
// 1970-01-05 was a Monday.
const FIRST_MONDAY_MS = 4 * 24 * 60 * 60 * 1000;
const STAGE_CHARTS = 5;
const RERUN_CHARTS = 3;
const FIRST_MULTI_MODE = 3;
const ACHIEVEMENT_STEPS = 3;
const SPECIAL_STAGE = 4;
// PlayType.DARKMOON and IngameEndState.CLEAR
const PLAY_DARK_MOON = 13;
const END_CLEAR = 3;
const RANKING_TOP = 100;
// formatType of the player's standing: a rank inside the top list, a top percentage outside it.
const FORMAT_RANK = 0;
const FORMAT_TOP_RATE = 1;


function formInt(fields, key) {
    const text = fields[key];
    if (typeof text !== "string" || !/^-?\d{1,15}$/.test(text)) throw new ApiError(400, `The field "${key}" is missing or not a number.`);
    return Number(text);
}

function reward(key, value) {
    return { key, value };
}

class DarkMoons {
    constructor({ store, catalogue, now = () => Date.now() }) {
        this.store = store;
        this.catalogue = catalogue;
        this.now = now;
        const charts = [...catalogue.maps].sort((a, b) => a.pk - b.pk);
        this.chartsOf = {
            thumb: charts.filter((map) => map.mode < FIRST_MULTI_MODE).map((map) => map.pk),
            multi: charts.filter((map) => map.mode >= FIRST_MULTI_MODE).map((map) => map.pk),
        };
    }

    // The week's number since the first Monday of 1970; `offset` 1 for the next week.
    week(offset = 0) {
        return Math.floor((this.now() - FIRST_MONDAY_MS) / WEEK_MS) + offset;
    }

    // The dark moon of the finger mode in the week, or null when the catalogue has too few charts for it.
    darkMoon(isThumb, week) {
        const charts = this.chartsOf[isThumb ? "thumb" : "multi"];
        if (charts.length < STAGE_CHARTS) return null;
        const start = FIRST_MONDAY_MS + week * WEEK_MS;
        return {
            pk: week * 2 + (isThumb ? 1 : 2), season: week,
            startDate: new Date(start).toISOString(), endDate: new Date(start + WEEK_MS).toISOString(),
            defaultMapPk1: charts[0], defaultMapPk2: charts[1], defaultMapPk3: charts[2], defaultMapPk4: charts[3],
            specialMapPk: charts[4],
            defaultCostKey: "fragment", defaultCostAmount: 30, defaultPenaltyCostAmount: 60,
            defaultRewardItems: [reward("fragment", 10)],
            specialCostKey: "fragment", specialCostAmount: 100, specialRewardItems: [reward("fragment", 50)],
            specialRequiredClearCount: 3,
            achievRewardItems: [reward("fragment", 20), reward("fragment", 40), reward("fragment", 80)],
        };
    }

    // The player's progress in the dark moon, made when missing (the caller saves). The rerun shop offers the
    // mode's charts after the stage charts.
    progress(user, darkMoon, isThumb) {
        if (!user.darkMoons || typeof user.darkMoons !== "object" || Array.isArray(user.darkMoons)) user.darkMoons = {};
        let record = user.darkMoons[darkMoon.pk];
        if (!record) {
            const reruns = this.chartsOf[isThumb ? "thumb" : "multi"].slice(STAGE_CHARTS, STAGE_CHARTS + RERUN_CHARTS);
            record = { pk: darkMoon.pk, UserPk: user.pk, DarkmoonPk: darkMoon.pk, clearedStageNum: 0, specialClearCount: 0 };
            for (let stage = 1; stage <= 4; ++stage) {
                record[`defaultBestRate${stage}`] = 0;
                record[`defaultBestScore${stage}`] = 0;
            }
            record.specialBestRate = 0;
            record.specialBestScore = 0;
            for (let slot = 1; slot <= RERUN_CHARTS; ++slot) record[`rerunMapPk${slot}`] = reruns[slot - 1] || 0;
            for (let step = 1; step <= ACHIEVEMENT_STEPS; ++step) record[`achievReward${step}State`] = false;
            user.darkMoons[darkMoon.pk] = record;
        }
        return record;
    }

    all(user) {
        const data = {};
        for (const [isThumb, suffix] of [[true, "Thumb"], [false, "Multi"]]) {
            const current = this.darkMoon(isThumb, this.week());
            data[`darkmoon${suffix}`] = current;
            data[`userDarkmoon${suffix}`] = current ? { ...this.progress(user, current, isThumb) } : null;
            data[`nextDarkmoon${suffix}`] = this.darkMoon(isThumb, this.week(1));
        }
        this.store.save(user);
        return data;
    }

    // The current dark moons with the player's progress in each.
    current(user) {
        return [true, false].map((isThumb) => {
            const darkMoon = this.darkMoon(isThumb, this.week());
            return darkMoon && { isThumb, darkMoon, record: this.progress(user, darkMoon, isThumb) };
        }).filter(Boolean);
    }

    purchaseRerun(user, fields) {
        const mapPk = formInt(fields, "mapPk");
        const entry = this.current(user).find(({ record }) =>
            [1, 2, 3].some((slot) => record[`rerunMapPk${slot}`] === mapPk && mapPk !== 0));
        if (!entry) throw new ApiError(400, "This chart is not in the rerun shop.");
        if (!(entry.record.defaultBestRate4 > 0)) throw new ApiError(400, "The rerun shop opens once the fourth stage has been played.");
        const map = this.catalogue.mapByPk.get(mapPk);
        const change = new HoldingChange(this.catalogue, user);
        if (change.owns(map.mapItemKey)) throw new ApiError(400, "You own this chart already.");
        change.spend(DARK_MOON_METADATA.darkmoonRerunPurchaseCostKey, DARK_MOON_METADATA.darkmoonRerunPurchaseCostValue);
        change.grant(map.mapItemKey, 1);
        const updatedUserItems = change.commit();
        this.store.save(user);
        return new Reply({}, { updatedUserItems });
    }

    // The chart is drawn on the client; the server takes the price while a dark moon runs.
    randomPlay(user) {
        if (this.current(user).length === 0) throw new ApiError(400, "No dark moon is running.");
        const change = new HoldingChange(this.catalogue, user);
        change.spend(DARK_MOON_METADATA.darkmoonRandomPlayCostKey, DARK_MOON_METADATA.darkmoonRandomPlayCostValue);
        const updatedUserItems = change.commit();
        this.store.save(user);
        return new Reply({}, { updatedUserItems });
    }

    // Step 1 is reached by a result on the first stage, step 2 on the third, step 3 on the special stage.
    receiveAchievement(user, fields) {
        const darkMoonPk = formInt(fields, "darkmoonPk");
        const thumb = fields.isThumb;
        if (thumb !== "0" && thumb !== "1") throw new ApiError(400, "isThumb is 1 or 0.");
        const step = formInt(fields, "step");
        if (step < 1 || step > ACHIEVEMENT_STEPS) throw new ApiError(400, "The step is 1, 2 or 3.");
        const entry = this.current(user).find(({ isThumb, darkMoon }) => isThumb === (thumb === "1") && darkMoon.pk === darkMoonPk);
        if (!entry) throw new ApiError(400, "This dark moon is not running.");
        const { record, darkMoon } = entry;
        const reached = [record.defaultBestRate1, record.defaultBestRate3, record.specialBestRate][step - 1] > 0;
        if (!reached) throw new ApiError(400, "This reward has not been reached yet.");
        if (record[`achievReward${step}State`]) throw new ApiError(400, "This reward has been received already.");
        const change = new HoldingChange(this.catalogue, user);
        const { key, value } = darkMoon.achievRewardItems[step - 1];
        change.grant(key, value);
        const updatedUserItems = change.commit();
        record[`achievReward${step}State`] = true;
        this.store.save(user);
        return new Reply({}, { updatedUserItems });
    }

    // A cleared dark-moon play of a stage chart keeps its best rate and score in the stage's dark moon; a default
    // stage cleared in order opens the next, and the special stage counts its clears. The caller saves.
    recordPlay(user, play, { endState, score, rate }) {
        if (play.playType !== PLAY_DARK_MOON || endState < END_CLEAR) return;
        for (const { darkMoon, record } of this.current(user)) {
            const stage = [darkMoon.defaultMapPk1, darkMoon.defaultMapPk2, darkMoon.defaultMapPk3, darkMoon.defaultMapPk4,
                darkMoon.specialMapPk].indexOf(play.mapPk);
            if (stage < 0) continue;
            const [rateKey, scoreKey] = stage === SPECIAL_STAGE ? ["specialBestRate", "specialBestScore"]
                : [`defaultBestRate${stage + 1}`, `defaultBestScore${stage + 1}`];
            record[rateKey] = Math.max(record[rateKey], Math.floor(rate));
            record[scoreKey] = Math.max(record[scoreKey], score);
            if (stage === SPECIAL_STAGE) record.specialClearCount += 1;
            else if (record.clearedStageNum === stage) record.clearedStageNum = stage + 1;
            return;
        }
    }

    // The players of the mode's current dark moon with a score, best first; the player's own standing as a rank
    // in the top list, else as the share of players at or above it in whole percent.
    ranking(user, isThumb) {
        const darkMoon = this.darkMoon(isThumb, this.week());
        if (!darkMoon) throw new ApiError(400, "No dark moon of this finger mode is running.");
        const rows = [];
        for (const account of this.store.users()) {
            const record = account.darkMoons && account.darkMoons[darkMoon.pk];
            if (!record || !account.nickname) continue;
            const total = [1, 2, 3, 4].reduce((sum, stage) => sum + (record[`defaultBestScore${stage}`] || 0), record.specialBestScore || 0);
            if (total <= 0) continue;
            rows.push({
                pk: record.pk, UserPk: account.pk, bestTotalScore: total, nickname: account.nickname,
                titleKey: account.profile.titleKey, iconKey: account.profile.iconKey, iconBorderKey: account.profile.iconBorderKey,
            });
        }
        rows.sort((a, b) => b.bestTotalScore - a.bestTotalScore || a.UserPk - b.UserPk);
        const mine = rows.findIndex((row) => row.UserPk === user.pk);
        if (mine < 0) return { topRankings: rows.slice(0, RANKING_TOP) };
        const standing = mine < RANKING_TOP ? { formatType: FORMAT_RANK, value: mine + 1 }
            : { formatType: FORMAT_TOP_RATE, value: Math.max(1, Math.ceil(((mine + 1) * 100) / rows.length)) };
        return { topRankings: rows.slice(0, RANKING_TOP), ranking: rows[mine], ...standing };
    }

    routes() {
        return [
            { method: "GET", path: "/api/darkmoon/thumb/ranking", auth: true, handler: ({ user }) => this.ranking(user, true) },
            { method: "GET", path: "/api/darkmoon/multi/ranking", auth: true, handler: ({ user }) => this.ranking(user, false) },
            { method: "GET", path: "/api/darkmoon/all", auth: true, handler: ({ user }) => this.all(user) },
            { method: "POST", path: "/api/darkmoon/purchasererunmap", auth: true, handler: ({ user, fields }) => this.purchaseRerun(user, fields) },
            { method: "POST", path: "/api/darkmoon/randomplay", auth: true, handler: ({ user }) => this.randomPlay(user) },
            {
                method: "POST", path: "/api/darkmoon/receiveachievreward", auth: true,
                handler: ({ user, fields }) => this.receiveAchievement(user, fields),
            },
        ];
    }
}

module.exports = { DarkMoons };
