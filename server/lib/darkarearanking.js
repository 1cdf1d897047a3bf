// The course season rankings: the season running now by the metadata's "darkAreaSeasons" (none in the sample
// catalogue), the players ordered by their accumulated course score and by the total score of their best
// course, the thumb and multi-finger courses apart; the player's own standing as a rank inside the top list,
// else as a top percentage.
"use strict";

const RANKING_TOP = 100;
// A season number from this one on closes the rankings; without a next season the course scene hides it.
const CLOSING_SEASON = 900;
const FORMAT_RANK = 0;
const FORMAT_TOP_RATE = 1;
const FORMAT_NONE = -1;
// noteMode of a course end: GameMode.THUMB
const THUMB = 0;
const COURSE_STAGES = 3;

function seasonTimes(season) {
    return { start: Date.parse(season.startDate), end: Date.parse(season.endDate) };
}

class DarkAreaRanking {
    constructor({ store, catalogue, now = () => Date.now() }) {
        this.store = store;
        this.seasons = Array.isArray(catalogue.metadata.darkAreaSeasons) ? catalogue.metadata.darkAreaSeasons : [];
        this.now = now;
    }

    currentSeason() {
        const now = this.now();
        return this.seasons.find((season) => { const t = seasonTimes(season); return t.start <= now && now < t.end; }) || null;
    }

    nextSeason() {
        const now = this.now();
        const later = this.seasons.filter((season) => seasonTimes(season).start > now).sort((a, b) => seasonTimes(a).start - seasonTimes(b).start);
        return later.length > 0 ? later[0].value : CLOSING_SEASON;
    }

    // The chart of each stage of the best course, from the stage records it names.
    static stageMaps(account, record) {
        const maps = [];
        for (let stage = 1; stage <= COURSE_STAGES; stage++) {
            const pk = record[`UserRecordPk${stage}`];
            if (pk === undefined) break;
            const best = [...(account.bestRecords || []), ...(account.lunaticBestRecords || [])].find((entry) => entry.pk === pk);
            if (best) maps.push(best.MapPk);
        }
        return maps;
    }

    row(account, season) {
        const best = account.darkAreaBestRecord || null;
        const row = {
            pk: account.pk, UserPk: account.pk, season, accumulatedScore: Number.isInteger(account.darkAreaTotalAccScore) ? account.darkAreaTotalAccScore : 0,
            bestTotalScore: best ? best.totalScore : 0, bestTotalMaxCombo: best ? best.totalMaxCombo : 0, bestAvgRate: best ? best.avgRate : 0,
            bestAvgRank: best ? best.avgRank : 0, nickname: account.nickname || "", titleKey: account.profile.titleKey,
            iconKey: account.profile.iconKey, iconBorderKey: account.profile.iconBorderKey,
        };
        const maps = best ? DarkAreaRanking.stageMaps(account, best) : [];
        row.endAt = Math.max(0, maps.length - 1);
        maps.forEach((map, index) => { row[`MapPk${index + 1}`] = map; });
        return row;
    }

    static table(user, rows, score) {
        const ranked = rows.filter((row) => score(row) > 0).sort((a, b) => score(b) - score(a) || a.UserPk - b.UserPk);
        const mine = ranked.findIndex((row) => row.UserPk === user.pk);
        const table = { topRankings: ranked.slice(0, RANKING_TOP), formatType: FORMAT_NONE };
        if (mine < 0) return table;
        table.ranking = ranked[mine];
        if (mine < RANKING_TOP) return { ...table, formatType: FORMAT_RANK, value: mine + 1 };
        return { ...table, formatType: FORMAT_TOP_RATE, value: Math.max(1, Math.ceil(((mine + 1) * 100) / ranked.length)) };
    }

    ranking(user) {
        const season = this.currentSeason();
        if (!season) return { currentSeason: 0, nextSeason: this.nextSeason() };
        const rows = this.store.users().filter((account) => account.nickname).map((account) => ({ account, row: this.row(account, season.value) }));
        const courseOf = (noteMode) => rows.filter(({ account }) => account.darkAreaBestRecord && (account.darkAreaBestRecord.noteMode === THUMB) === (noteMode === THUMB))
            .map(({ row }) => row);
        return {
            currentSeason: season.value, nextSeason: this.nextSeason(),
            rankingInfo: {
                acc: DarkAreaRanking.table(user, rows.map(({ row }) => row), (row) => row.accumulatedScore),
                thumb: DarkAreaRanking.table(user, courseOf(THUMB), (row) => row.bestTotalScore),
                multi: DarkAreaRanking.table(user, courseOf(1), (row) => row.bestTotalScore),
            },
        };
    }

    routes() {
        return [{ method: "GET", path: "/api/darkarea/ranking", auth: true, handler: ({ user }) => this.ranking(user) }];
    }
}

module.exports = { DarkAreaRanking };
