// The chart tools' stage-action assignments: a chart's action for a set of play types, created and then
// changed one at a time, by super accounts. Kept in memory for the server's run; the sample catalogue ships none.
"use strict";

const { ApiError } = require("./http");
const { superOnlyChanges } = require("./editor");

// The play kinds are sent as their numbers, FREE_PLAY 0 to EVENT_PLAY 103.
const MOST_PLAY_TYPE = 103;
const MOST_TARGETS = 1000;
const MOST_KEY_LENGTH = 100;

function wholeNumber(value, name, most = Number.MAX_SAFE_INTEGER) {
    const number = /^\d{1,16}$/.test(String(value)) ? Number(value) : NaN;
    if (!(number >= 0 && number <= most)) throw new ApiError(400, `The ${name} must be a whole number.`);
    return number;
}

function actionKey(value) {
    if (typeof value !== "string" || value.length === 0) throw new ApiError(400, "The action key is missing.");
    if (value.length > MOST_KEY_LENGTH) throw new ApiError(413, "The action key is too long.");
    return value;
}

// A JSON array of whole numbers sent as one form field.
function numberList(text, name, most, limit) {
    let list;
    try {
        list = JSON.parse(String(text));
    } catch {
        throw new ApiError(400, `The ${name} must be a JSON array.`);
    }
    if (!Array.isArray(list)) throw new ApiError(400, `The ${name} must be a JSON array.`);
    if (list.length > limit) throw new ApiError(413, `Too many ${name}.`);
    return list.map((value) => {
        if (!Number.isInteger(value)) throw new ApiError(400, `The ${name} must be whole numbers.`);
        return wholeNumber(value, name, most);
    });
}

class IngameActionBoard {
    constructor(catalogue) {
        this.catalogue = catalogue;
        this.records = [];
        this.nextPk = 1;
    }

    create(fields) {
        const mapPk = wholeNumber(fields.mapID, "chart id");
        if (!this.catalogue.mapByPk.has(mapPk)) throw new ApiError(404, "There is no such chart.");
        const key = actionKey(fields.ingameActionKey);
        const playTypes = numberList(fields.playTypes, "play types", MOST_PLAY_TYPE, MOST_PLAY_TYPE + 1);
        const made = [...new Set(playTypes)].map((playType) => ({
            pk: this.nextPk++, MapPk: mapPk, state: 0, ingameActionKey: key, playType, isTargetExist: false, targetPks: [],
        }));
        this.records.push(...made);
        return { ingameActionByPlayTypes: made.map((record) => ({ ...record, targetPks: [...record.targetPks] })) };
    }

    update(params, fields) {
        const pk = wholeNumber(params.ingameActionID, "action id");
        const record = this.records.find((stored) => stored.pk === pk);
        if (!record) throw new ApiError(404, "There is no such stage action.");
        const state = wholeNumber(fields.state, "state", 1);
        const key = actionKey(fields.ingameActionKey);
        const playType = wholeNumber(fields.playType, "play type", MOST_PLAY_TYPE);
        const isTargetExist = wholeNumber(fields.isTargetExist, "target flag", 1) === 1;
        const targetPks = numberList(fields.targetPks, "targets", Number.MAX_SAFE_INTEGER, MOST_TARGETS);
        Object.assign(record, { state, ingameActionKey: key, playType, isTargetExist, targetPks });
        return { ingameActionByPlayType: { ...record, targetPks: [...targetPks] } };
    }
}

function ingameActionRoutes({ catalogue }) {
    const board = new IngameActionBoard(catalogue);
    return superOnlyChanges([
        { method: "POST", path: "/api/map/create/ingameAction", auth: true, handler: ({ fields }) => board.create(fields) },
        { method: "POST", path: "/api/map/update/{ingameActionID}/ingameAction", auth: true,
            handler: ({ params, fields }) => board.update(params, fields) },
    ]);
}

module.exports = { ingameActionRoutes, IngameActionBoard };
