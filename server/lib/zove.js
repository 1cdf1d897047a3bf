// The story mode: one sample chapter on the story pack, the sample's story parts each on its track with three
// stages, every account's progress on them, and the requests that unlock the chapter, recall a stage
// with a picked track and complete a part, each answering with the holdings it changed. A recalled stage is
// completed by a cleared story play of its picked track; a part's track and a recalled stage's track may be
// played so without being owned. Each part and stage names the story it plays; a part's texts come in the
// request's language.
"use strict";

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { textIn } = require("./language");

const ZOVE = 2;
const RELEASED = 1;
const STAGES_PER_PART = 3;
const RECALL_KEY = "veziradovova";
const Chapter = { LOCKED: 0, UNLOCKABLE: 1, UNLOCKED: 2, COMPLETE: 3 };
const Part = { LOCKED: 0, UNLOCKED: 1, COMPLETABLE: 2, COMPLETE: 3 };
const Stage = { NONE: 0, PROCEEDING: 1, CAN_BE_COMPLETE: 2, RECALLED: 3, COMPLETED: 4 };
// PlayType of a story part's free play and of a recalled stage's play.
const ZOVE_FREE_PLAY = 6;
const ZOVE_CURATION = 7;

// The story key of part p's story s (0 the part's opening, 1 to 3 its stages, 4 its closing).
const storyKey = (part, story) => `zove.initium-${part}.${story}`;

// A part's texts in a language column: its song's title and artist, its comment, and the texts shown
// until it is complete.
function partIn(part, column) {
    const texts = {};
    for (const key of ["blockedTitle", "blockedArtist", "blockedComment", "title", "comment"]) texts[key] = textIn(part[key], column);
    return { ...part, ...texts };
}

// The catalogue side, in the members the client reads, in its reading order; a part's texts in every
// language.
function sampleZove(catalogue) {
    const pack = catalogue.packs.find((entry) => entry.category === ZOVE);
    if (!pack) return { zoveChapters: [], zoveParts: [], zoveStages: [] };
    const zoveParts = catalogue.storyParts.map((entry, order) => {
        const track = catalogue.trackByPk.get(entry.track);
        if (!track) throw new Error(`the sample story part ${order + 1} names the track ${entry.track}, which is not in the catalogue`);
        return {
            pk: order + 1, order, startStoryCategory: storyKey(order + 1, 0), endStoryCategory: storyKey(order + 1, STAGES_PER_PART + 1),
            blockedTitle: entry.blockedTitle, blockedArtist: entry.blockedArtist, blockedComment: entry.blockedComment,
            title: catalogue.trackNames.get(track.pk) || track.title, artist: track.Artist.name, comment: entry.comment,
            moneyType: "fragment", price: 100, TrackPk: track.pk, PackPk: pack.pk,
        };
    });
    const zoveStages = zoveParts.flatMap((part) => Array.from({ length: STAGES_PER_PART }, (_, order) => {
        const curationList = catalogue.tracks.filter((track) => track.pk !== part.TrackPk).slice(0, 3).map((track) => track.pk);
        return {
            pk: part.pk * 10 + order + 1, order, goal: order + 1, missionCategory: 0, storyCategory: storyKey(part.order + 1, order + 1),
            veziraDovova: 2, moneyType: RECALL_KEY, price: 1, TrackPk: part.TrackPk, PackPk: pack.pk, hasCuration: true, curationList,
        };
    }));
    const zoveChapters = [{
        pk: 1, key: pack.packItemKey, order: 0, unlockMoneyType: "fragment", unlockPrice: 300, PackPk: pack.pk,
        goals: zoveParts.map(() => STAGES_PER_PART), items: [{ key: "fragment", value: 500 }], state: RELEASED,
    }];
    return { zoveChapters, zoveParts, zoveStages };
}

// An account's progress: the chapter waits to be unlocked, the first part is open once it is.
function progressOf(user, sample) {
    if (!user.zove || typeof user.zove !== "object") {
        user.zove = {
            chapters: Object.fromEntries(sample.zoveChapters.map((chapter) => [chapter.pk, Chapter.UNLOCKABLE])),
            parts: Object.fromEntries(sample.zoveParts.map((part) => [part.pk, Part.LOCKED])),
            stages: Object.fromEntries(sample.zoveStages.map((stage) => [stage.pk, { state: Stage.NONE, current: 0, picked: 0 }])),
        };
    }
    return user.zove;
}

function zoveFor(catalogue) {
    const sample = sampleZove(catalogue);
    const stagesOf = (part) => sample.zoveStages.filter((stage) => stage.TrackPk === part.TrackPk);
    const partsOf = (chapter) => sample.zoveParts.filter((part) => part.PackPk === chapter.PackPk);
    const currentsOf = (user, chapter) => partsOf(chapter).map((part) =>
        stagesOf(part).filter((stage) => progressOf(user, sample).stages[stage.pk].state === Stage.COMPLETED).length);
    const openPart = (progress, part) => {
        progress.parts[part.pk] = Part.UNLOCKED;
        for (const stage of stagesOf(part)) progress.stages[stage.pk].state = Stage.CAN_BE_COMPLETE;
    };

    const collections = {
        zoveChapters: () => sample.zoveChapters,
        userZoveChapters: (user) => sample.zoveChapters.map((chapter) => ({
            pk: user.pk * 100 + chapter.pk, state: progressOf(user, sample).chapters[chapter.pk], currents: currentsOf(user, chapter),
            UserPk: user.pk, ZoveChapterPk: chapter.pk,
        })),
        zoveParts: (user, column = "en") => sample.zoveParts.map((part) => partIn(part, column)),
        userZoveParts: (user) => sample.zoveParts.map((part) => ({
            pk: user.pk * 100 + part.pk, state: progressOf(user, sample).parts[part.pk], UserPk: user.pk, ZovePartPk: part.pk,
        })),
        zoveStages: () => sample.zoveStages,
        userZoveStages: (user) => sample.zoveStages.map((stage) => {
            const entry = progressOf(user, sample).stages[stage.pk];
            return {
                pk: user.pk * 1000 + stage.pk, state: entry.state, current: entry.current, UserPk: user.pk, ZoveStagePk: stage.pk,
                PickedTrackPk: entry.picked,
            };
        }),
    };

    const byPk = (list, text, what) => {
        const pk = /^\d{1,15}$/.test(text) ? Number(text) : NaN;
        const found = list.find((entry) => entry.pk === pk);
        if (!found) throw new ApiError(404, `There is no such ${what}.`);
        return found;
    };

    // The recalled stage a story play of `trackPk` completes: the first in story order.
    const recalledStageOf = (user, trackPk) => sample.zoveStages.find((stage) => {
        const entry = progressOf(user, sample).stages[stage.pk];
        return entry.state === Stage.RECALLED && entry.picked === trackPk;
    });
    const mayPlay = (user, play) => {
        if (play.playType === ZOVE_CURATION) return recalledStageOf(user, play.trackPk) !== undefined;
        if (play.playType !== ZOVE_FREE_PLAY) return false;
        const progress = progressOf(user, sample);
        return sample.zoveParts.some((part) => part.TrackPk === play.trackPk && progress.parts[part.pk] !== Part.LOCKED);
    };
    const recordPlay = (user, play) => {
        if (play.playType !== ZOVE_CURATION) return {};
        const stage = recalledStageOf(user, play.trackPk);
        if (!stage) return {};
        const entry = progressOf(user, sample).stages[stage.pk];
        entry.current = stage.goal;
        entry.state = Stage.COMPLETED;
        return {};
    };

    const routes = (store) => [
        {
            method: "POST", path: "/api/zove/chapter/{chapterID}/unlock", auth: true, handler: ({ user, params }) => {
                const chapter = byPk(sample.zoveChapters, params.chapterID, "chapter");
                const progress = progressOf(user, sample);
                if (progress.chapters[chapter.pk] !== Chapter.UNLOCKABLE) throw new ApiError(400, "This chapter cannot be unlocked now.");
                const change = new HoldingChange(catalogue, user);
                change.spend(chapter.unlockMoneyType, chapter.unlockPrice);
                const updatedUserItems = change.commit();
                progress.chapters[chapter.pk] = Chapter.UNLOCKED;
                const first = partsOf(chapter)[0];
                if (first) openPart(progress, first);
                store.save(user);
                return new Reply({}, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/zove/stage/{stageID}/recall", auth: true, handler: ({ user, params, fields }) => {
                const stage = byPk(sample.zoveStages, params.stageID, "stage");
                const entry = progressOf(user, sample).stages[stage.pk];
                if (entry.state !== Stage.CAN_BE_COMPLETE) throw new ApiError(400, "This stage cannot be recalled now.");
                const picked = /^\d{1,15}$/.test(fields.PickedTrackPk ?? "") ? Number(fields.PickedTrackPk) : NaN;
                if (!stage.curationList.includes(picked)) throw new ApiError(400, "That track is not offered for this stage.");
                const change = new HoldingChange(catalogue, user);
                change.spend(RECALL_KEY, stage.veziraDovova);
                const updatedUserItems = change.commit();
                entry.picked = picked;
                entry.state = Stage.RECALLED;
                store.save(user);
                return new Reply({}, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/zove/part/{partID}/complete", auth: true, handler: ({ user, params }) => {
                const part = byPk(sample.zoveParts, params.partID, "part");
                const progress = progressOf(user, sample);
                if (progress.parts[part.pk] === Part.LOCKED || progress.parts[part.pk] === Part.COMPLETE)
                    throw new ApiError(400, "This part cannot be completed now.");
                if (!stagesOf(part).every((stage) => progress.stages[stage.pk].state === Stage.COMPLETED))
                    throw new ApiError(400, "Every stage of this part must be completed first.");
                const change = new HoldingChange(catalogue, user);
                change.spend(part.moneyType, part.price);
                progress.parts[part.pk] = Part.COMPLETE;
                const chapter = sample.zoveChapters.find((entry) => entry.PackPk === part.PackPk);
                const parts = partsOf(chapter);
                const next = parts.find((entry) => progress.parts[entry.pk] === Part.LOCKED);
                if (next) openPart(progress, next);
                // The last part completes the chapter, which gives its rewards.
                if (parts.every((entry) => progress.parts[entry.pk] === Part.COMPLETE)) {
                    progress.chapters[chapter.pk] = Chapter.COMPLETE;
                    for (const item of chapter.items) change.grant(item.key, item.value);
                }
                const updatedUserItems = change.commit();
                store.save(user);
                return new Reply({}, { updatedUserItems });
            },
        },
    ];
    return { collections, routes, mayPlay, recordPlay };
}

module.exports = { zoveFor, storyKey };
