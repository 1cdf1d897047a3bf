// The play ends beside the single play's: an ad play ends without a record, and once the player has
// watched the ad on the result its record is saved with a second, encrypted request under the same play
// token. The sample has no albums and this server starts no course, so those ends are refused.
"use strict";

const { ApiError } = require("./http");
const { END_RETRY, END_CLEAR } = require("./play");

function playEndRoutes({ accounts, plays }) {
    const adPlayEnd = ({ user, fields }) => {
        const body = plays.decrypt(fields);
        const play = plays.playOf(user, body);
        if (play.adEnded) throw new ApiError(400, "This play was not started, or it has ended.");
        plays.checkResult(body);
        // Kept for the record's save: a retry or a failed play has none to save.
        if (body.endState === END_RETRY || body.endState < END_CLEAR) plays.running.delete(body.playToken);
        else play.adEnded = true;
        return { isExp: false, isMissionResearchable: false, achievedList: [], updatedUserItems: [] };
    };
    const saveRecord = ({ user, fields }) => {
        if (fields.isADViewed !== "1") throw new ApiError(400, "A record is saved only after the ad was watched.");
        const body = plays.decrypt(fields);
        const play = plays.playOf(user, body);
        if (!play.adEnded) throw new ApiError(400, "This ad play has not ended.");
        plays.checkResult(body);
        if (body.endState < END_CLEAR) throw new ApiError(400, "A failed play keeps no record.");
        plays.running.delete(body.playToken);
        const { record, isNew } = plays.updateBestRecord(user, play, body, body.score, Math.floor(body.rate));
        const profile = accounts.profile(user);
        return {
            bestRecord: record, isNewRecord: isNew, unlockedCharts: [],
            thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating,
        };
    };
    return [
        { method: "POST", path: "/api/adplay/end", auth: true, gzip: true, handler: adPlayEnd },
        { method: "POST", path: "/api/adplay/end/saveRecord", auth: true, gzip: true, handler: saveRecord },
        {
            method: "POST", path: "/api/album/play/end", auth: true, gzip: true, handler: ({ fields }) => {
                plays.decrypt(fields);
                throw new ApiError(400, "There is no such album.");
            },
        },
        {
            method: "POST", path: "/api/darkarea/end", auth: true, gzip: true, handler: ({ fields }) => {
                plays.decrypt(fields);
                throw new ApiError(400, "No course play was started.");
            },
        },
    ];
}

module.exports = { playEndRoutes };
