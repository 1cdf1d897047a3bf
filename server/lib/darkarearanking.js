// The course season rankings: the season running now by the metadata's "darkAreaSeasons", the players ordered
// by their accumulated course score and by the total score of their best course, the thumb and multi-finger
// courses apart; the player's own standing as a rank inside the top list, else as a top percentage. The
// sample players (sample/social.json) stand in them with their public best scores.
"use strict";

const fs = require("fs");
const path = require("path");

const RANKING_TOP = 100;
// A season number from this one on closes the rankings; without a next season the course scene hides it.
const CLOSING_SEASON = 900;
const FORMAT_RANK = 0;
const FORMAT_TOP_RATE = 1;
const FORMAT_NONE = -1;
// noteMode of a course end: GameMode.THUMB
const THUMB = 0;
const COURSE_STAGES = 3;
const SAMPLE_FILE = path.join(__dirname, "..", "sample", "social.json");
// The charts of a sample player's best course.
const SAMPLE_COURSE_MAPS = [70, 80, 90];
// The least average rate of each grade from "F" on.
const GRADE_RATES = [1, 650000, 860000, 900000, 950000, 970000, 980000, 990000, 1000000];

function gradeOfRate(rate) {
    return GRADE_RATES.filter((least) => rate >= least).length;
}

// The sample players with course scores, each as an account whose best course of a finger mode is built from
// its public best score.
function loadSamplePlayers(file = SAMPLE_FILE) {
    const players = JSON.parse(fs.readFileSync(file, "utf8")).players.filter((player) => player.darkAreaBestScores);
    return players.map((player) => {
        const scores = player.darkAreaBestScores;
        const course = (noteMode, totalScore) => {
            if (!(totalScore > 0)) return null;
            const avgRate = Math.round(totalScore / COURSE_STAGES);
            return { noteMode, totalScore, avgRate, avgRank: gradeOfRate(avgRate), totalMaxCombo: 0, maps: SAMPLE_COURSE_MAPS };
        };
        return {
            pk: player.pk, nickname: player.nickname, profile: player.profile, darkAreaTotalAccScore: scores.acc || 0,
            courses: [course(THUMB, scores.thumb), course(1, scores.multi)].filter(Boolean),
        };
    });
}

function seasonTimes(season) {
    return { start: Date.parse(season.startDate), end: Date.parse(season.endDate) };
}

class DarkAreaRanking {
    constructor({ store, catalogue, now = () => Date.now(), samplePlayers = loadSamplePlayers() }) {
        this.store = store;
        this.samplePlayers = samplePlayers;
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

    // The stage record and chart of each stage of the best course, from the stage records it names.
    static stages(account, record) {
        const stages = [];
        for (let stage = 1; stage <= COURSE_STAGES; stage++) {
            const pk = record[`UserRecordPk${stage}`];
            if (pk === undefined) break;
            const best = [...(account.bestRecords || []), ...(account.lunaticBestRecords || [])].find((entry) => entry.pk === pk);
            if (best) stages.push({ recordPk: pk, mapPk: best.MapPk });
        }
        return stages;
    }

    // A player's row; `best` is the course it is ranked by, with its stages. A row names one stage at least
    // (0 for none), as the client reads the stage keys up to "endAt".
    static row(account, season, best, stages) {
        const profile = account.profile;
        const row = {
            pk: account.pk, UserPk: account.pk, season, accumulatedScore: Number.isInteger(account.darkAreaTotalAccScore) ? account.darkAreaTotalAccScore : 0,
            bestTotalScore: best ? best.totalScore : 0, bestTotalMaxCombo: best ? best.totalMaxCombo : 0, bestAvgRate: best ? best.avgRate : 0,
            bestAvgRank: best ? best.avgRank : 0, nickname: account.nickname || "", titleKey: profile.titleKey,
            iconKey: profile.iconKey, iconBorderKey: profile.iconBorderKey, backgroundKey: profile.backgroundKey || "",
            characterKey: profile.characterKey || "", endAt: Math.max(0, stages.length - 1),
        };
        const named = stages.length > 0 ? stages : [{ recordPk: 0, mapPk: 0 }];
        named.forEach((stage, index) => {
            row[`bestUserRecordPk${index + 1}`] = stage.recordPk;
            row[`MapPk${index + 1}`] = stage.mapPk;
        });
        return row;
    }

    // Every player's row of one table: the accumulated one (`noteMode` null) by the player's best course,
    // a finger mode's by the best course of that mode.
    rows(season, noteMode) {
        const isMode = (course) => noteMode === null || (course.noteMode === THUMB) === (noteMode === THUMB);
        const rows = [];
        for (const account of this.store.users().filter((candidate) => candidate.nickname)) {
            const best = account.darkAreaBestRecord || null;
            if (noteMode !== null && !(best && isMode(best))) continue;
            rows.push(DarkAreaRanking.row(account, season, best, best ? DarkAreaRanking.stages(account, best) : []));
        }
        for (const player of this.samplePlayers) {
            const best = player.courses.find(isMode) || null;
            if (noteMode !== null && !best) continue;
            const stages = best ? best.maps.map((mapPk) => ({ recordPk: 0, mapPk })) : [];
            rows.push(DarkAreaRanking.row(player, season, best, stages));
        }
        return rows;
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
        return {
            currentSeason: season.value, nextSeason: this.nextSeason(),
            rankingInfo: {
                acc: DarkAreaRanking.table(user, this.rows(season.value, null), (row) => row.accumulatedScore),
                thumb: DarkAreaRanking.table(user, this.rows(season.value, THUMB), (row) => row.bestTotalScore),
                multi: DarkAreaRanking.table(user, this.rows(season.value, 1), (row) => row.bestTotalScore),
            },
        };
    }

    routes() {
        return [{ method: "GET", path: "/api/darkarea/ranking", auth: true, handler: ({ user }) => this.ranking(user) }];
    }
}

module.exports = { DarkAreaRanking, loadSamplePlayers };
