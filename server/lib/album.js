// The album mode: the sample albums (each a run of catalogue charts played in order at a price), every
// account's album records (open from the start), the start that takes the price, the end that keeps the
// run's progress, best score and lamps and grants each newly lit lamp's reward and each stage's play reward,
// the albums' rankings, and the contents a player has opened.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { END_CLEAR, MAX_SCORE, grantPlayReward } = require("./play");

// The contents a client can open: only the album mode's gate.
const CONTENT_KEYS = new Set(["contents_rezi_album"]);
const RELEASED = 1;
const LAMPS = 3;
const END_FULL_COMBO = 5;
const END_PERFECT = 6;
const MAX_RATE = 1000000;
const RANKING_TOP = 100;
// An account keeps this many started album plays that have not ended.
const MOST_STARTED = 8;

// The sample albums: key, type (0 normal), finger mode (0 thumb), difficulty, charts, price in fragments,
// the lamps' goals and the rewards of the first, second and third lamp lit.
const SAMPLE_ALBUMS = [
    {
        pk: 1, albumKey: "sample_dash", type: 0, finger: 0, difficulty: 1, mapPks: [70], price: 20,
        lamps: [["clear_default", 0], ["miss_count", 0], ["allperfect_all", 0]],
        lampRewards: [["fragment", 10], ["fragment", 20], ["fragment", 30]],
    },
];

// Whether a run's stages reach a lamp's goal; only a cleared run lights a lamp.
const LAMP_GOALS = {
    clear_default: (run) => !run.lunatic,
    clear_lunatic: (run) => run.lunatic,
    gauge_over: (run, value) => run.hp >= value,
    maxcombo_over: (run, value) => run.totalMaxCombo >= value,
    score_over: (run, value) => run.totalScore >= value,
    rate_over: (run, value) => run.avgRate >= value,
    miss_count: (run, value) => sum(run.stages, "miss") <= value,
    good_under_count: (run, value) => sum(run.stages, "good") + sum(run.stages, "miss") <= value,
    great_under_count: (run, value) => sum(run.stages, "great") + sum(run.stages, "good") + sum(run.stages, "miss") <= value,
    perfect_count: (run, value) => sum(run.stages, "perfect") >= value,
    allcombo_one: (run) => run.stages.some((stage) => stage.endState >= END_FULL_COMBO),
    allperfect_one: (run) => run.stages.some((stage) => stage.endState >= END_PERFECT),
    allcombo_all: (run) => run.stages.every((stage) => stage.endState >= END_FULL_COMBO),
    allperfect_all: (run) => run.stages.every((stage) => stage.endState >= END_PERFECT),
    speed_over: (run, value) => run.speed >= value,
};

function sum(stages, key) {
    return stages.reduce((total, stage) => total + (Number.isInteger(stage[key]) && stage[key] > 0 ? stage[key] : 0), 0);
}

function isCount(value, most) {
    return Number.isInteger(value) && value >= 0 && value <= most;
}

function formInt(fields, key) {
    const text = fields[key];
    if (typeof text !== "string" || !/^-?\d{1,9}$/.test(text)) throw new ApiError(400, `The field "${key}" is missing or not a number.`);
    return Number(text);
}

class Albums {
    constructor({ store, catalogue, plays, samples = SAMPLE_ALBUMS }) {
        this.store = store;
        this.catalogue = catalogue;
        this.plays = plays;
        // Only albums whose every chart is in the catalogue.
        this.samples = samples.filter((album) => album.mapPks.every((pk) => catalogue.mapByPk.has(pk)));
        this.byPk = new Map(this.samples.map((album) => [album.pk, album]));
    }

    // The album as the client reads it.
    static record(album) {
        const node = {
            pk: album.pk, albumKey: album.albumKey, state: RELEASED, type: album.type, finger: album.finger, difficulty: album.difficulty,
            mapCount: album.mapPks.length, hiddenCoverMapPks: [], hiddenDifficultyMapPks: [], hiddenModeMapPks: [],
            playMoneyKey: "fragment", minPrice: album.price, maxPrice: album.price, isHidden: false, isTemporary: false,
        };
        album.mapPks.forEach((pk, index) => { node[`mapPk${index + 1}`] = pk; });
        album.lampRewards.forEach(([key, value], index) => { node[`lampReward${index + 1}`] = { key, value }; });
        return node;
    }

    // The account's record of every album, made when missing (the caller saves).
    userAlbums(user) {
        if (!user.albums || typeof user.albums !== "object" || Array.isArray(user.albums)) user.albums = {};
        return this.samples.map((album) => {
            if (!user.albums[album.pk]) {
                user.albums[album.pk] = {
                    AlbumPk: album.pk, UserPk: user.pk, avgRate: 0, totalScore: 0, progress: 0,
                    lamp1Status: false, lamp2Status: false, lamp3Status: false,
                };
            }
            return { ...user.albums[album.pk] };
        });
    }

    initialInfo(user) {
        let pk = 0;
        const lampConditions = this.samples.flatMap((album) =>
            album.lamps.map(([conditionKey, conditionValue]) => ({ pk: ++pk, AlbumPk: album.pk, conditionKey, conditionValue })));
        return {
            albums: this.samples.map(Albums.record), userAlbums: this.userAlbums(user), albumOpenConditions: [],
            albumPlayConstraints: [], albumLampConditions: lampConditions,
            // The contents the player has opened, kept by the server, so a new device does not ask again.
            userOpenContents: (Array.isArray(user.openedContents) ? user.openedContents : []).map((key) => ({ key })),
        };
    }

    albumOf(pk) {
        const album = this.byPk.get(pk);
        if (!album) throw new ApiError(400, "There is no such album.");
        return album;
    }

    // The price is taken at the start; the end must follow a start of the same album.
    start(user, fields) {
        const album = this.albumOf(formInt(fields, "AlbumPk"));
        this.userAlbums(user);
        const change = new HoldingChange(this.catalogue, user);
        change.spend("fragment", album.price);
        const updatedUserItems = change.commit();
        const started = Array.isArray(user.startedAlbums) ? user.startedAlbums : [];
        user.startedAlbums = [...started, album.pk].slice(-MOST_STARTED);
        this.store.save(user);
        return new Reply({ publicKey: this.plays.publicKeyXml }, { updatedUserItems });
    }

    // The run's stages: the album's charts in order, each a result in range.
    stagesOf(album, body) {
        let stages;
        try {
            stages = JSON.parse(typeof body.stages === "string" ? body.stages : "");
        } catch {
            stages = null;
        }
        if (!Array.isArray(stages) || stages.length < 1 || stages.length > album.mapPks.length ||
            stages.some((stage, index) => stage === null || typeof stage !== "object" || stage.MapPk !== album.mapPks[index]))
            throw new ApiError(400, "The album's stages are not its charts.");
        stages.forEach((stage) => this.plays.checkResult(stage));
        return stages;
    }

    // A cleared run has cleared every stage and ends past the last; a failed one ends at its failed stage.
    end(user, fields) {
        const { body, digest } = this.plays.decrypt(fields);
        // A resend of the same result gets the reply it got first.
        return this.plays.endOnce(user, { kind: "album", key: digest, digest, refusal: "This album play has ended." }, () => {
            const album = this.albumOf(body.AlbumPk);
            const started = Array.isArray(user.startedAlbums) ? user.startedAlbums : [];
            const index = started.lastIndexOf(album.pk);
            if (index < 0) throw new ApiError(400, "No play of this album was started.");
            const stages = this.stagesOf(album, body);
            const cleared = body.endState >= END_CLEAR;
            const count = album.mapPks.length;
            if (!isCount(body.endState, END_PERFECT) || !isCount(body.totalScore, count * MAX_SCORE) || !isCount(body.avgRate, MAX_RATE) ||
                !isCount(body.totalMaxCombo, count * 65535) || !isCount(body.endAt, count) ||
                (cleared ? body.endAt !== count || stages.length !== count || stages.some((stage) => stage.endState < END_CLEAR)
                    : body.endAt !== stages.length - 1 || stages[stages.length - 1].endState >= END_CLEAR))
                throw new ApiError(400, "The album result does not match its stages.");
            user.startedAlbums = started.filter((_, at) => at !== index);

            this.userAlbums(user);
            const record = user.albums[album.pk];
            const clearedStages = cleared ? count : body.endAt;
            record.progress = Math.max(record.progress, clearedStages);
            const reply = { userAlbum: null, unlockedUserAlbums: [], updatedLamp: [0, 0], levelRewards: [], updatedUserItems: [], achievedList: [] };
            let updatedUserItems = [];
            if (cleared) {
                if (body.totalScore > record.totalScore) {
                    record.totalScore = body.totalScore;
                    record.avgRate = body.avgRate;
                }
                const run = { ...body, lunatic: body.lunaticMode === 1, stages };
                const before = [1, 2, 3].filter((lamp) => record[`lamp${lamp}Status`]).length;
                album.lamps.slice(0, LAMPS).forEach(([key, value], at) => {
                    const goal = LAMP_GOALS[key];
                    if (goal && goal(run, value)) record[`lamp${at + 1}Status`] = true;
                });
                const after = [1, 2, 3].filter((lamp) => record[`lamp${lamp}Status`]).length;
                reply.updatedLamp = [before, after - before];
                // The rewards go by the count of lamps lit: the first lamp lit gets the first reward.
                const change = new HoldingChange(this.catalogue, user);
                for (let lit = before; lit < after; ++lit) change.grant(...album.lampRewards[lit]);
                for (const stage of stages) grantPlayReward(this.catalogue, change, stage.endState);
                updatedUserItems = change.commit();
                reply.updatedUserItems = updatedUserItems;
            }
            reply.userAlbum = { ...record };
            return new Reply(reply, { updatedUserItems });
        });
    }

    // The players with a cleared run of the album, best total first, and the player's own place.
    ranking(user, params) {
        const album = this.albumOf(Number(params.albumID));
        const rows = [];
        for (const account of this.store.users()) {
            const record = account.albums && account.albums[album.pk];
            if (!record || !(record.totalScore > 0) || !account.nickname) continue;
            rows.push({
                season: 0, totalScore: record.totalScore, avgRate: record.avgRate, iconKey: account.profile.iconKey,
                iconBorderKey: account.profile.iconBorderKey, nickname: account.nickname, UserPk: account.pk,
            });
        }
        rows.sort((a, b) => b.totalScore - a.totalScore || a.UserPk - b.UserPk);
        const mine = rows.findIndex((row) => row.UserPk === user.pk);
        return {
            topSeasonRankings: rows.slice(0, RANKING_TOP), mySeasonRankings: mine < 0 ? [] : [rows[mine]],
            mySeasonRankingIndex: mine, mySeasonStartIndex: Math.max(mine, 0), myLegacyRankingIndex: -1, myLegacyStartIndex: 0,
        };
    }

    routes() {
        return [
            {
                method: "GET", path: "/api/album", auth: true, handler: ({ user }) => {
                    const userAlbums = this.userAlbums(user);
                    this.store.save(user);
                    return { userAlbums, unlockedUserAlbums: [] };
                },
            },
            { method: "GET", path: "/api/album/ranking/{albumID}", auth: true, handler: ({ user, params }) => this.ranking(user, params) },
            { method: "POST", path: "/api/album/play/start", auth: true, handler: ({ user, fields }) => this.start(user, fields) },
            { method: "POST", path: "/api/album/play/end", auth: true, gzip: true, handler: ({ user, fields }) => this.end(user, fields) },
            {
                method: "POST", path: "/api/user/contents/open", auth: true, handler: ({ user, fields }) => {
                    const key = fields.openedContents;
                    if (typeof key !== "string" || !CONTENT_KEYS.has(key)) throw new ApiError(400, "There is no such content.");
                    const opened = Array.isArray(user.openedContents) ? user.openedContents : [];
                    // Opening twice keeps one record, so a resend changes nothing.
                    if (!opened.includes(key)) {
                        user.openedContents = [...opened, key];
                        this.store.save(user);
                    }
                    return {};
                },
            },
        ];
    }
}

module.exports = { Albums, SAMPLE_ALBUMS };
