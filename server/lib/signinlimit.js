// How many tries of one kind (sign-ups and logins, account look-ups) one address may make: `limit` in a
// window of a minute that starts at its first try; every try counts, good or bad (a sign-in costs a
// password hash, a look-up tells whether an e-mail address has an account).
"use strict";

const WINDOW_MS = 60 * 1000;
// Addresses kept before the ended windows are swept out.
const SWEEP_AT = 1000;

class SignInLimit {
    constructor(limit, now = Date.now) {
        this.limit = limit;
        this.now = now;
        this.windows = new Map();
    }

    // 0 when the address may try now (the try is counted); else the seconds until it may again.
    take(address) {
        const now = this.now();
        if (this.windows.size >= SWEEP_AT) {
            for (const [key, window] of this.windows) if (now - window.start >= WINDOW_MS) this.windows.delete(key);
        }
        let window = this.windows.get(address);
        if (!window || now - window.start >= WINDOW_MS) {
            window = { start: now, count: 0 };
            this.windows.set(address, window);
        }
        if (window.count >= this.limit) return Math.max(1, Math.ceil((window.start + WINDOW_MS - now) / 1000));
        window.count += 1;
        return 0;
    }
}

module.exports = { SignInLimit };
