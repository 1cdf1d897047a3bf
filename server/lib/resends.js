// The client sends a request again, under the same "Custom-RequestId", when no reply came in time; its
// first attempt may still be running here. Each POST's answer is kept for a while by its request id, its
// token, its path and its body, and an attempt that matches all four gets that answer: nothing is done
// twice (a sign-up, a lottery draw). The answers are kept in memory only: a restart forgets them, and the
// play ends keep theirs with the account (Plays.endOnce).
"use strict";

const crypto = require("crypto");

// Longer than the client's attempts at the longest timeout: 60 s x (1 + 2 + 3 + 4) and the pauses.
const LIFETIME_MS = 11 * 60 * 1000;
const MOST_KEPT = 2000;

class Resends {
    constructor(now = Date.now) {
        this.now = now;
        // Key -> { at, answer: a promise of the answer }, oldest first.
        this.kept = new Map();
    }

    // The key of a POST that carries a request id; null for any other request.
    static keyOf(request, body) {
        const requestId = request.headers["custom-requestid"];
        if (request.method !== "POST" || typeof requestId !== "string" || requestId === "") return null;
        const hash = crypto.createHash("sha256");
        for (const part of [requestId, request.headers["custom-usertoken"] || "", request.url]) hash.update(`${part.length}:${part}`);
        return hash.update(body || Buffer.alloc(0)).digest("hex");
    }

    // The answer kept for `key`, or the one `answer()` promises, kept from now on.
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
        return entry.answer;
    }
}

module.exports = { Resends };
