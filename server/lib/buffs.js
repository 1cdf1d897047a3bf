// Timed buffs: a start spends one of the buff's item and runs it for its minutes, from the end of a
// running one of the same type.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

class Buffs {
    constructor({ store, catalogue }) {
        this.store = store;
        this.catalogue = catalogue;
    }

    create(user, fields) {
        const text = fields.buffType;
        if (typeof text !== "string" || !/^\d{1,9}$/.test(text)) throw new ApiError(400, "buffType is a number.");
        const type = Number(text);
        const buff = this.catalogue.buffs.get(type);
        if (!buff) throw new ApiError(400, `There is no buff of type ${type}.`);
        const change = new HoldingChange(this.catalogue, user);
        change.spend(buff.itemKey, 1);
        const now = Date.now();
        const running = Date.parse(user.buffs[type] || "");
        const end = new Date((running > now ? running : now) + buff.minutes * 60 * 1000).toISOString();
        const updatedUserItems = change.commit();
        user.buffs[type] = end;
        this.store.save(user);
        return new Reply({ buff: { type, wouldEndAt: end } }, { updatedUserItems });
    }
}

module.exports = { Buffs };
