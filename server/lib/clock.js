// The server's start, from which the sample's seasons, events and sales are dated, so that a server started
// any day shows them running.
"use strict";

const DAY_MS = 24 * 60 * 60 * 1000;
const startedAt = Date.now();

// The date `days` days (a fraction too) from the server's start, as the client reads dates.
function daysFromStart(days) {
    return new Date(startedAt + days * DAY_MS).toISOString();
}

module.exports = { DAY_MS, startedAt, daysFromStart };
