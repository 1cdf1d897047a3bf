// The starts beside the owned-chart start: an ad play (a chart of the ad-play list starts without being
// owned; a watched ad counts towards the player's ad count, which the reply hands back) and a record play
// (the album play's start is the album module's). Also the ad-play rotation the initial information carries.
"use strict";

const { ApiError } = require("./http");

function adPlayField(fields, key) {
    const text = fields[key];
    if (typeof text !== "string" || !/^-?\d+$/.test(text)) throw new ApiError(400, `The field "${key}" is missing or not a number.`);
    return Number(text);
}

function adPlayRoutes({ catalogue, plays }) {
    const chartOf = (fields) => {
        const map = catalogue.mapByPk.get(adPlayField(fields, "mapID"));
        const trackID = adPlayField(fields, "trackID");
        const track = catalogue.trackByPk.get(trackID);
        if (!map || !track || map.TrackPk !== trackID || track.PackPk !== adPlayField(fields, "packID") ||
            map.mode !== adPlayField(fields, "mode"))
            throw new ApiError(400, "There is no such chart.");
        return { map, track, trackID };
    };
    const playOf = (fields, { map, track, trackID }) => ({
        mapPk: map.pk, trackPk: trackID, packPk: track.PackPk, mode: map.mode,
        playType: adPlayField(fields, "playType"), lunatic: adPlayField(fields, "lunaticMode") === 1,
    });
    const start = ({ user, fields }) => {
        const play = playOf(fields, chartOf(fields));
        const isADViewed = adPlayField(fields, "isADViewed") === 1;
        user.adSawCount = (Number.isInteger(user.adSawCount) ? user.adSawCount : 0) + (isADViewed ? 1 : 0);
        const playToken = plays.begin(user, play);  // saves the count with the play
        return {
            publicKey: plays.publicKeyXml, playToken, adSawCount: user.adSawCount,
            skills: { character: { showSkillOnPopup: false, skillItemKey: null, trackPk: 0, option: 0 } },
        };
    };
    return [
        { method: "POST", path: "/api/adplay/start", auth: true, handler: start },
        { method: "POST", path: "/api/record/start", auth: true, handler: ({ user, fields }) => ({ playToken: plays.begin(user, playOf(fields, chartOf(fields))) }) },
    ];
}

// The end of the rotation week: the next Monday, 00:00 UTC, after `now`.
function rotationEnd(now) {
    const day = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate()));
    const daysToMonday = (8 - day.getUTCDay()) % 7 || 7;
    return new Date(day.getTime() + daysToMonday * 24 * 60 * 60 * 1000);
}

// The rotation of the week and the account's count of watched ads: every sample track stands in it (the
// last one in its final week, the one before it new), so a chart the player does not hold is an ad chart.
function adPlayInitialInfo(catalogue, user, now = new Date()) {
    const ids = catalogue.tracks.map((track) => track.pk);
    const end = rotationEnd(now);
    return {
        adPlayRotationSong: {
            defaultTrackPks: ids.slice(0, Math.max(0, ids.length - 2)), newTrackPks: ids.slice(-2, -1), middleTrackPks: [],
            finalTrackPks: ids.slice(-1), endDate: end.toISOString(),
        },
        adSawCount: Number.isInteger(user.adSawCount) ? user.adSawCount : 0,
    };
}

module.exports = { adPlayRoutes, adPlayInitialInfo, rotationEnd };
