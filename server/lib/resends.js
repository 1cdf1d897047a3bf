// The client sends a request again, under the same "Custom-RequestId", when no reply came in time; its
// first attempt may still be running here. Each POST's answer is kept for a while by its request id, its
// token, its path and its body, and an attempt that matches all four gets that answer: nothing is done
// twice (a sign-up, a lottery draw). A successful answer is also kept with the account it belongs to, in
// the same write as the change it answers, and read back at start: a resend after a crash gets it too.
"use strict";

const crypto = require("crypto");

// Longer than the client's attempts at the longest timeout: 60 s x (1 + 2 + 3 + 4) and the pauses.
const LIFETIME_MS = 11 * 60 * 1000;
const MOST_KEPT = 2000;
// The answers an account keeps; an older one goes first.
const MOST_KEPT_ON_ACCOUNT = 32;

class Resends {
    constructor(store, now = Date.now) {
        this.store = store;
        this.now = now;
        // Key -> { at, answer: a promise of the answer }, oldest first.
        this.kept = new Map();
        const stored = [];
        for (const user of store.users()) {
            for (const entry of user.keptAnswers || []) stored.push({ user, entry });
        }
        stored.sort((a, b) => a.entry.at - b.entry.at);
        for (const { user, entry } of stored) {
            if (this.now() - entry.at > LIFETIME_MS) continue;
            this.kept.set(entry.key, { at: entry.at, answer: Promise.resolve({ status: entry.status, user, answer: entry.answer }) });
        }
    }

    // The key of a POST that carries a request id; null for any other request.
    static keyOf(request, body) {
        const requestId = request.headers["custom-requestid"];
        if (request.method !== "POST" || typeof requestId !== "string" || requestId === "") return null;
        const hash = crypto.createHash("sha256");
        for (const part of [requestId, request.headers["custom-usertoken"] || "", request.url]) hash.update(`${part.length}:${part}`);
        return hash.update(body || Buffer.alloc(0)).digest("hex");
    }

    // The answer kept for `key`, or the one `answer()` promises, kept from now on. An answer that says its
    // change was not stored (`unstored`) is not kept: the change was not made, and a resend makes it.
    answerOnce(key, answer) {
        if (key === null) return answer();
        const now = this.now();
        for (const [oldKey, entry] of this.kept) {
            if (now - entry.at <= LIFETIME_MS && this.kept.size < MOST_KEPT) break;
            this.kept.delete(oldKey);
        }
        const kept = this.kept.get(key);
        if (kept) return kept.answer;
        const entry = { at: now, answer: answer() };
        this.kept.set(key, entry);
        entry.answer.then((result) => {
            if (result.unstored && this.kept.get(key) === entry) this.kept.delete(key);
        }, () => this.kept.delete(key));
        return entry.answer;
    }

    // Keeps the answer on `user`, saved with the change it answers: the caller has not yet let the store
    // write.
    keepWith(user, key, status, answer) {
        const now = this.now();
        const fresh = (user.keptAnswers || []).filter((entry) => now - entry.at <= LIFETIME_MS && entry.key !== key);
        user.keptAnswers = [...fresh.slice(-(MOST_KEPT_ON_ACCOUNT - 1)), { key, at: now, status, answer }];
        this.store.save(user);
    }
}

module.exports = { Resends };
