// Chart rankings: every account's best record of one chart, normal or lunatic, as the top list, the rows
// around the player and the friends' list (no friends are kept, so that list is empty).
"use strict";

const { ApiError } = require("./http");

const TOP_COUNT = 25;
// Rows shown before and after the player's own on the list around the player.
const AROUND = 5;

function rankingRoutes({ store, catalogue }) {
    const chart = (params) => {
        const map = /^\d{1,12}$/.test(params.mapID) ? catalogue.mapByPk.get(Number(params.mapID)) : undefined;
        if (!map) throw new ApiError(404, "There is no such chart.");
        if (params.lunatic !== "0" && params.lunatic !== "1") throw new ApiError(400, "The lunatic flag is 0 or 1.");
        return { mapPk: map.pk, lunatic: params.lunatic === "1" };
    };
    const ranking = ({ user, params }) => {
        const { mapPk, lunatic } = chart(params);
        const rows = [];
        for (const account of store.users()) {
            const record = ((lunatic ? account.lunaticBestRecords : account.bestRecords) || []).find((entry) => entry.MapPk === mapPk);
            if (!record || !account.nickname) continue;
            rows.push({
                iconKey: account.profile.iconKey, iconBorderKey: account.profile.iconBorderKey, titleKey: account.profile.titleKey,
                nickname: account.nickname, score: record.score, UserPk: account.pk, MapPk: mapPk, perfectCount: record.perfect || 0,
            });
        }
        rows.sort((a, b) => b.score - a.score || a.UserPk - b.UserPk);
        const mine = rows.findIndex((row) => row.UserPk === user.pk);
        const startIndex = mine < 0 ? 0 : Math.max(0, mine - AROUND);
        return {
            topRankings: rows.slice(0, TOP_COUNT),
            rankings: mine < 0 ? [] : rows.slice(startIndex, mine + AROUND + 1),
            friendRankings: [],
            myRankingIndex: mine,
            startIndex,
            ...(mine < 0 ? {} : { myRanking: rows[mine] }),
        };
    };
    const path = "/api/ranking/{mapID}/{lunatic}";
    return [
        { method: "GET", path, auth: true, gzip: true, handler: ranking },
        { method: "GET", path: `${path}/top`, auth: true, handler: (request) => ({ rankings: ranking(request).topRankings }) },
        {
            method: "GET", path: `${path}/my`, auth: true, handler: (request) => {
                const { rankings, myRankingIndex, startIndex, myRanking } = ranking(request);
                return { myRankingIndex, startIndex, rankings, ...(myRanking ? { myRanking } : {}) };
            },
        },
        { method: "GET", path: `${path}/friend`, auth: true, handler: (request) => ({ rankings: ranking(request).friendRankings }) },
    ];
}

module.exports = { rankingRoutes };
