// The play ends beside the single play's: an ad play ends without a record (a cleared one earns the play
// reward), and once the player has watched the ad on the result its record is saved with a second, encrypted
// request under the same play token. Each end is answered once and its reply kept, so that a resend gets that
// reply again (Plays.endOnce). A course run ends with one request for all its stages: each cleared stage
// updates its chart's best record and earns the play reward, a cleared course the best course run. The album
// end is the album module's.
"use strict";

const { ApiError } = require("./http");
const { HoldingChange } = require("./holdings");
const { noSkill, isCount, grantPlayReward, withHoldings, MAX_SCORE, PLAY_ENDED, END_DEAD, END_RETRY, END_CLEAR, END_PERFECT_CLEAR } = require("./play");

const COURSE_STAGES = 3;
// What a course record keeps of the packs the course names.
const MOST_PACK_KEYS = 32;
const PACK_KEY_LENGTH = 64;

// The JSON text of a body field, parsed; refused when it does not read as an array.
function jsonArrayField(body, key) {
    let value;
    try {
        value = JSON.parse(typeof body[key] === "string" ? body[key] : "");
    } catch {
        value = undefined;
    }
    if (!Array.isArray(value)) throw new ApiError(400, `The field "${key}" is not a list.`);
    return value;
}

function isEndState(value) {
    return Number.isInteger(value) && value >= END_DEAD && value <= END_PERFECT_CLEAR;
}

// The stages of a course end: each a JSON object.
function courseStages(body) {
    const stages = jsonArrayField(body, "stages");
    if (stages.some((stage) => stage === null || typeof stage !== "object" || Array.isArray(stage)))
        throw new ApiError(400, "A course stage is not a JSON object.");
    return stages;
}

// The pack keys a course end names, as many and as long as a course record keeps.
function coursePackKeys(body) {
    const packKeys = jsonArrayField(body, "packKeys").filter((key) => typeof key === "string");
    if (packKeys.length > MOST_PACK_KEYS || packKeys.some((key) => key.length > PACK_KEY_LENGTH))
        throw new ApiError(413, "The course names too many packs, or too long a pack key.");
    return packKeys;
}

function playEndRoutes({ accounts, plays }) {
    const adPlayEnd = ({ user, fields }) => {
        const { body, digest } = plays.decrypt(fields);
        return plays.endOnce(user, { kind: "adplay", key: body.playToken, digest, refusal: PLAY_ENDED }, () => {
            const play = plays.playOf(user, body);
            if (play.adEnded) throw new ApiError(400, PLAY_ENDED);
            plays.checkResult(body);
            // Kept for the record's save: a retry or a failed play has none to save.
            if (body.endState === END_RETRY || body.endState < END_CLEAR) plays.finish(user, body);
            else play.adEnded = true;
            const updatedUserItems = plays.rewardPlay(user, body.endState);
            return withHoldings({ isExp: false, isMissionResearchable: false, achievedList: [], updatedUserItems }, updatedUserItems);
        });
    };
    const saveRecord = ({ user, fields }) => {
        if (fields.isADViewed !== "1") throw new ApiError(400, "A record is saved only after the ad was watched.");
        const { body, digest } = plays.decrypt(fields);
        return plays.endOnce(user, { kind: "adrecord", key: body.playToken, digest, refusal: PLAY_ENDED }, () => {
            const play = plays.playOf(user, body);
            if (!play.adEnded) throw new ApiError(400, "This ad play has not ended.");
            plays.checkResult(body);
            if (body.endState < END_CLEAR) throw new ApiError(400, "A failed play keeps no record.");
            plays.finish(user, body);
            const { record, isNew } = plays.updateBestRecord(user, play, body, body.score, Math.floor(body.rate));
            const profile = accounts.profile(user);
            return {
                bestRecord: record, isNewRecord: isNew, unlockedCharts: [],
                thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating,
            };
        });
    };
    // The played chart of a course stage: in the catalogue, with its own track, pack and mode, and held.
    const courseStagePlay = (user, stage) => {
        const map = plays.catalogue.mapByPk.get(stage.MapPk);
        const track = map && plays.catalogue.trackByPk.get(map.TrackPk);
        if (!map || !track || stage.TrackPk !== map.TrackPk || stage.PackPk !== track.PackPk || stage.mode !== map.mode)
            throw new ApiError(400, "A course stage names no such chart.");
        const mapItem = plays.catalogue.itemByKey.get(map.mapItemKey);
        if (!mapItem || !user.holdings.some((holding) => holding.ItemPk === mapItem.pk && holding.state !== 4))
            throw new ApiError(400, "A course stage's chart is locked.");
        if (!isEndState(stage.endState) || stage.endState === END_RETRY) throw new ApiError(400, "A course stage's end is out of range.");
        plays.checkResult(stage);
        return { mapPk: map.pk, trackPk: track.pk, packPk: track.PackPk, mode: map.mode, lunatic: false };
    };
    // A course run is recorded once, by its play id.
    const courseEnd = ({ user, fields }) => {
        const { body, digest } = plays.decrypt(fields);
        if (typeof body.playId !== "string" || body.playId === "") throw new ApiError(400, "No course play was started.");
        return plays.endOnce(user, { kind: "course", key: body.playId, digest, refusal: "This course has ended." }, () => {
            const packKeys = coursePackKeys(body);
            const stages = courseStages(body);
            if (stages.length < 1 || stages.length > COURSE_STAGES || body.endAt !== stages.length - 1 ||
                stages.slice(0, -1).some((stage) => stage.endState < END_CLEAR) ||
                (stages.length < COURSE_STAGES && stages[stages.length - 1].endState >= END_CLEAR))
                throw new ApiError(400, "The course's stages do not match its end.");
            const stagePlays = stages.map((stage) => courseStagePlay(user, stage));
            const endState = Math.min(...stages.map((stage) => stage.endState));
            if (body.endState !== endState) throw new ApiError(400, "The course's end does not match its stages.");
            const totalScore = stages.reduce((sum, stage) => sum + stage.score, 0);
            if (!isCount(body.totalScore, COURSE_STAGES * MAX_SCORE) || !isCount(body.avgRate, 1000000) || !isCount(body.avgRank, 9) ||
                !isCount(body.totalMaxCombo, COURSE_STAGES * 65535) || !isCount(body.mode, 255))
                throw new ApiError(400, "The course result is out of range.");

            const bestRecords = [];
            const change = new HoldingChange(plays.catalogue, user);
            stages.forEach((stage, index) => {
                if (stage.endState < END_CLEAR) return;
                bestRecords.push(plays.updateBestRecord(user, stagePlays[index], stage, stage.score, Math.floor(stage.rate)).record);
                grantPlayReward(plays.catalogue, change, stage.endState);
            });
            const updatedUserItems = change.commit();
            user.darkAreaTotalAccScore = (Number.isInteger(user.darkAreaTotalAccScore) ? user.darkAreaTotalAccScore : 0) + totalScore;
            const reply = {
                skills: noSkill(), bestRecords, totalAccScore: user.darkAreaTotalAccScore, unlockedCharts: [], updatedUserItems,
                achievedList: [], season: 0, isExp: false, isMissionResearchable: false, isZoveStageRecallable: false,
            };
            if (endState >= END_CLEAR) {
                const best = user.darkAreaBestRecord;
                if (!best || body.totalScore > best.totalScore) {
                    const record = {
                        pk: plays.store.nextRecordPk(), packKeys, mode: body.mode, noteMode: body.noteMode === 1 ? 1 : 0, endState, endAt: body.endAt, skin: "",
                        totalMaxCombo: body.totalMaxCombo, avgRank: body.avgRank, avgRate: body.avgRate, totalScore: body.totalScore,
                    };
                    bestRecords.forEach((entry, index) => { record[`UserRecordPk${index + 1}`] = entry.pk; });
                    user.darkAreaBestRecord = record;
                }
                reply.darkAreaBestRecord = user.darkAreaBestRecord;
            }
            const profile = accounts.profile(user);
            return withHoldings({ ...reply, thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating }, updatedUserItems);
        });
    };
    return [
        { method: "POST", path: "/api/adplay/end", auth: true, gzip: true, handler: adPlayEnd },
        { method: "POST", path: "/api/adplay/end/saveRecord", auth: true, gzip: true, handler: saveRecord },
        { method: "POST", path: "/api/darkarea/end", auth: true, gzip: true, handler: courseEnd },
    ];
}

module.exports = { playEndRoutes };
