// How many room codes one account may try: a bucket of `burst` tries that fills again at `perMinute` a
// minute. Every try counts, a good code or not, so the bucket tells nothing of which codes are rooms.
"use strict";

const MINUTE_MS = 60 * 1000;
// Accounts kept before the full buckets are swept out.
const SWEEP_AT = 1000;

class GuessLimit {
    constructor({ burst, perMinute }, now = Date.now) {
        this.burst = burst;
        this.refillMs = MINUTE_MS / perMinute;
        this.now = now;
        this.buckets = new Map();
    }

    level(bucket, now) {
        return Math.min(this.burst, bucket.tokens + (now - bucket.at) / this.refillMs);
    }

    // 0 when the account may try now (the try is counted); else the seconds until it may again.
    take(key) {
        const now = this.now();
        if (this.buckets.size >= SWEEP_AT) {
            for (const [other, bucket] of this.buckets) if (this.level(bucket, now) >= this.burst) this.buckets.delete(other);
        }
        const bucket = this.buckets.get(key) || { tokens: this.burst, at: now };
        const tokens = this.level(bucket, now);
        if (tokens < 1) return Math.max(1, Math.ceil(((1 - tokens) * this.refillMs) / 1000));
        this.buckets.set(key, { tokens: tokens - 1, at: now });
        return 0;
    }
}

module.exports = { GuessLimit };
