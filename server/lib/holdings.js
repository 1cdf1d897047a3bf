// What a player holds, changed by the server's rules: spending and granting items, each change collected as
// the "updatedUserItems" lines the client applies from any reply.
"use strict";

const { ApiError } = require("./http");
const { COUNTED_CATEGORIES } = require("./catalogue");
const { newHolding } = require("./accounts");

const DELETED = 4;

// One request's changes to one account's holdings. Nothing is written until `commit` has run, so a request
// refused half-way (not enough currency for the second of two prices) leaves the holdings as they were.
class HoldingChange {
    constructor(catalogue, user) {
        this.catalogue = catalogue;
        this.user = user;
        // Item id -> { holding (a copy), gained }.
        this.changed = new Map();
    }

    entry(key) {
        const entry = this.catalogue.itemByKey.get(key);
        if (!entry) throw new Error(`the item "${key}" is not in the catalogue`);
        return entry;
    }

    current(entry) {
        const pending = this.changed.get(entry.pk);
        if (pending) return pending.holding;
        const stored = this.user.holdings.find((holding) => holding.ItemPk === entry.pk && holding.state !== DELETED);
        return stored ? { ...stored } : null;
    }

    amountOf(key) {
        const holding = this.current(this.entry(key));
        return holding ? holding.amount : 0;
    }

    // The player owns the item (a counted one only while some is left).
    owns(key) {
        const entry = this.entry(key);
        const holding = this.current(entry);
        return holding !== null && (!COUNTED_CATEGORIES.has(entry.category) || holding.amount > 0);
    }

    isCounted(key) { return COUNTED_CATEGORIES.has(this.entry(key).category); }

    note(entry, holding, gained) {
        const before = this.changed.get(entry.pk);
        this.changed.set(entry.pk, { entry, holding, gained: (before ? before.gained : 0) + gained });
    }

    // Takes `amount` of the item, or refuses with the player's message when too little is held.
    spend(key, amount) {
        const entry = this.entry(key);
        const holding = this.current(entry);
        const held = holding ? holding.amount : 0;
        if (held < amount) throw new ApiError(400, `Not enough ${key}: ${amount} needed, ${held} held.`);
        holding.amount -= amount;
        holding.renewedDate = Math.floor(Date.now() / 1000);
        this.note(entry, holding, -amount);
    }

    // Adds `amount` of the item; an item owned once is held with amount 1. A pack brings its tracks and
    // character, a track its charts, each once and only when not held yet.
    grant(key, amount) {
        const entry = this.entry(key);
        const counted = COUNTED_CATEGORIES.has(entry.category);
        const holding = this.current(entry) || newHolding(this.user, entry, 0);
        holding.amount = counted ? holding.amount + amount : 1;
        holding.renewedDate = Math.floor(Date.now() / 1000);
        this.note(entry, holding, amount);
        for (const inside of (this.catalogue.contents && this.catalogue.contents.get(key)) || [])
            if (!this.owns(inside)) this.grant(inside, 1);
    }

    // Writes the changes into the account (the caller saves the store) and returns the reply's lines.
    commit() {
        const lines = [];
        for (const { entry, holding, gained } of this.changed.values()) {
            const index = this.user.holdings.findIndex((stored) => stored.pk === holding.pk);
            if (index >= 0) this.user.holdings[index] = holding;
            else this.user.holdings.push(holding);
            lines.push({
                userItem: { ...holding }, key: entry.key, value: gained, defaultGainedAmount: gained, systemGainedAmount: 0,
                skillBonusGainedAmount: 0, eventGainedAmount: 0, totalGainedAmount: gained,
            });
        }
        this.changed.clear();
        return lines;
    }
}

module.exports = { HoldingChange };
