// The tracks the player played last: newest first, each once, judged by the charts' best records, which
// the server adds in the order the charts were first played to a record.
"use strict";

const { ApiError, PlainReply } = require("./http");

const MAX_COUNT = 1000;

function recentTrackIds(user, count) {
    const records = [...(user.bestRecords || []), ...(user.lunaticBestRecords || [])].sort((a, b) => b.pk - a.pk);
    const ids = [];
    for (const record of records) {
        if (ids.length >= count) break;
        if (!ids.includes(record.TrackPk)) ids.push(record.TrackPk);
    }
    return ids;
}

function recentTrackRoutes() {
    return [
        {
            method: "GET", path: "/api/track/recent", auth: true, handler: ({ user, query }) => {
                const text = query.count;
                if (typeof text !== "string" || !/^\d{1,4}$/.test(text) || Number(text) > MAX_COUNT)
                    throw new ApiError(400, `The count is a whole number from 0 to ${MAX_COUNT}.`);
                return new PlainReply(recentTrackIds(user, Number(text)));
            },
        },
    ];
}

module.exports = { recentTrackRoutes };
