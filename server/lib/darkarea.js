// The course draw: three charts drawn from the chosen packs in one difficulty, each held by the player, with
// one of ten astral bonuses; a redraw for the redraw price; the start of the drawn course, which hands out a
// play id and the public key of its result. The day's course play count (UTC days) lives with the account.
"use strict";

const crypto = require("crypto");
const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { noSkill } = require("./play");

const DAY_MS = 24 * 60 * 60 * 1000;
const COURSE_STAGES = 3;
// PlayType.DARK_AREA
const PLAY_DARK_AREA = 8;
// The client chooses up to five packs.
const MOST_PACKS = 5;
const ASTRAL_BONUSES = 10;
const ASTRAL_INJECTED = "1";

function formInt(fields, key) {
    const text = fields[key];
    if (typeof text !== "string" || !/^-?\d{1,9}$/.test(text)) throw new ApiError(400, `The field "${key}" is missing or not a number.`);
    return Number(text);
}

// A form field holding a JSON array whose every element passes `isElement`.
function jsonArray(fields, key, isElement) {
    let list;
    try {
        list = JSON.parse(typeof fields[key] === "string" ? fields[key] : "");
    } catch {
        list = null;
    }
    if (!Array.isArray(list) || !list.every(isElement)) throw new ApiError(400, `The field "${key}" is not a JSON array of its kind.`);
    return list;
}

function sameList(a, b) {
    return a.length === b.length && a.every((value, index) => value === b[index]);
}

class DarkArea {
    constructor({ store, catalogue, plays, now = () => Date.now() }) {
        this.store = store;
        this.catalogue = catalogue;
        this.plays = plays;
        this.now = now;
        this.constants = catalogue.metadata.darkArea;
    }

    // The account's course day, begun again at each UTC midnight.
    day(user) {
        const today = Math.floor(this.now() / DAY_MS);
        if (!user.darkAreaDay || user.darkAreaDay.day !== today) user.darkAreaDay = { day: today, playCount: 0 };
        return user.darkAreaDay;
    }

    packKeys(fields) {
        const keys = jsonArray(fields, "packKeys", (key) => typeof key === "string");
        if (keys.length < 1 || keys.length > MOST_PACKS || new Set(keys).size !== keys.length)
            throw new ApiError(400, `Choose one to ${MOST_PACKS} different packs.`);
        for (const key of keys)
            if (!this.catalogue.packs.some((pack) => pack.packItemKey === key)) throw new ApiError(400, `There is no pack "${key}".`);
        return keys;
    }

    // Three charts of `mode` from the packs' tracks that the player holds, distinct while there are enough.
    drawCourse(user, packKeys, mode) {
        const packPks = new Set(this.catalogue.packs.filter((pack) => packKeys.includes(pack.packItemKey)).map((pack) => pack.pk));
        const change = new HoldingChange(this.catalogue, user);
        const charts = this.catalogue.maps.filter((map) => map.mode === mode && packPks.has(this.catalogue.trackByPk.get(map.TrackPk).PackPk) &&
            change.owns(map.mapItemKey));
        if (charts.length === 0) throw new ApiError(400, "These packs have no chart of this difficulty that you hold.");
        const left = [];
        const mapIDs = [];
        for (let stage = 0; stage < COURSE_STAGES; ++stage) {
            if (left.length === 0) left.push(...charts);
            const [chart] = left.splice(crypto.randomInt(left.length), 1);
            mapIDs.push(chart.pk);
        }
        return { mapIDs, astralBonusIndex: crypto.randomInt(ASTRAL_BONUSES) };
    }

    drawPrice(playCount) {
        const prices = this.constants.drawPriceByPlayCount;
        return playCount < prices.length ? prices[playCount] : this.constants.drawPriceAfterOver;
    }

    // A client whose count is not the server's has a bonus period that is over: it refreshes first.
    draw(user, fields) {
        const injected = fields.isAstralInjected === ASTRAL_INJECTED;
        if (injected) throw new ApiError(400, "There is no astral injector on this server.");
        const packKeys = this.packKeys(fields);
        const mode = formInt(fields, "mode");
        const clientCount = formInt(fields, "darkAreaPlayCountOnClientSide");
        const day = this.day(user);
        if (clientCount !== day.playCount) return { dayDarkAreaPlayCount: day.playCount, shouldRefresh: true };
        const course = this.drawCourse(user, packKeys, mode);
        const change = new HoldingChange(this.catalogue, user);
        change.spend(this.constants.drawMoneyType, this.drawPrice(day.playCount));
        const updatedUserItems = change.commit();
        day.playCount += 1;
        user.darkAreaDraw = { packKeys, mode, ...course };
        this.store.save(user);
        return new Reply({ dayDarkAreaPlayCount: day.playCount, shouldRefresh: false, ...course }, { updatedUserItems });
    }

    pendingDraw(user, packKeys) {
        const draw = user.darkAreaDraw;
        if (!draw || !sameList(draw.packKeys, packKeys)) throw new ApiError(400, "No course of these packs has been drawn.");
        return draw;
    }

    redraw(user, fields) {
        if (fields.isAstralInjected === ASTRAL_INJECTED) throw new ApiError(400, "There is no astral injector on this server.");
        const draw = this.pendingDraw(user, this.packKeys(fields));
        if (formInt(fields, "mode") !== draw.mode) throw new ApiError(400, "The course was drawn in another difficulty.");
        const course = this.drawCourse(user, draw.packKeys, draw.mode);
        const change = new HoldingChange(this.catalogue, user);
        change.spend(this.constants.redrawMoneyType, this.constants.redrawPrice);
        const updatedUserItems = change.commit();
        Object.assign(draw, course);
        this.store.save(user);
        return new Reply(course, { updatedUserItems });
    }

    start(user, fields) {
        const mapIDs = jsonArray(fields, "mapIDs", Number.isInteger);
        const draw = this.pendingDraw(user, this.packKeys(fields));
        if (!sameList(draw.mapIDs, mapIDs)) throw new ApiError(400, "These are not the drawn charts.");
        delete user.darkAreaDraw;
        const playId = this.plays.begin(user, { course: true, mapPks: mapIDs, mode: draw.mode, playType: PLAY_DARK_AREA }, { save: false });
        this.store.save(user);
        return { playId, publicKey: this.plays.publicKeyXml, skills: noSkill() };
    }

    nextResetTime(user) {
        const day = this.day(user);
        this.store.save(user);
        return { nextResetTime: new Date((day.day + 1) * DAY_MS).toISOString(), dayDarkAreaPlayCount: day.playCount };
    }

    routes() {
        return [
            { method: "POST", path: "/api/darkarea/draw/maps", auth: true, handler: ({ user, fields }) => this.draw(user, fields) },
            { method: "POST", path: "/api/darkarea/redraw/maps", auth: true, handler: ({ user, fields }) => this.redraw(user, fields) },
            { method: "POST", path: "/api/darkarea/start", auth: true, handler: ({ user, fields }) => this.start(user, fields) },
            { method: "GET", path: "/api/darkarea/nextresettime", auth: true, handler: ({ user }) => this.nextResetTime(user) },
        ];
    }
}

module.exports = { DarkArea };
