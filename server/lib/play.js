// Plays: the start hands out a play token and the public half of the server's RSA key; the end arrives
// encrypted (the body under AES-256-CBC, its key and IV under RSA-OAEP with SHA-1), is decrypted with the
// private half and updates the player's best record of the chart.
"use strict";

const crypto = require("crypto");
const { ApiError } = require("./http");

// IngameEndState
const END_DEAD = 0;
const END_RETRY = 2;
const END_CLEAR = 3;
const END_PERFECT_CLEAR = 6;
const MAX_RATE = 1000000;
const MAX_SCORE = 1000000;
// A play not ended within this time is forgotten.
const PLAY_LIFETIME_MS = 6 * 60 * 60 * 1000;

// The public key as the client reads it: the XML-Signature RSAKeyValue form.
function rsaKeyValueXml(publicKey) {
    const jwk = publicKey.export({ format: "jwk" });
    const base64 = (text) => Buffer.from(text, "base64url").toString("base64");
    return `<RSAKeyValue><Modulus>${base64(jwk.n)}</Modulus><Exponent>${base64(jwk.e)}</Exponent></RSAKeyValue>`;
}

function formInt(fields, key) {
    const text = fields[key];
    if (typeof text !== "string" || !/^-?\d+$/.test(text)) throw new ApiError(400, `The field "${key}" is missing or not a number.`);
    return Number(text);
}

function noSkill() {
    return { character: { showSkillOnPopup: false, skillItemKey: null, trackPk: 0, option: 0 } };
}

class Plays {
    constructor({ store, catalogue, accounts, log }) {
        this.store = store;
        this.catalogue = catalogue;
        this.accounts = accounts;
        this.log = log;
        // Made for this run only; plays that a restart interrupts cannot end.
        const { publicKey, privateKey } = crypto.generateKeyPairSync("rsa", { modulusLength: 2048 });
        this.privateKey = privateKey;
        this.publicKeyXml = rsaKeyValueXml(publicKey);
        this.running = new Map();
    }

    newPlayToken(play) {
        const now = Date.now();
        for (const [token, entry] of this.running) if (now - entry.startedAt > PLAY_LIFETIME_MS) this.running.delete(token);
        const token = crypto.randomBytes(24).toString("base64url");
        this.running.set(token, { ...play, startedAt: now });
        return token;
    }

    start(user, fields) {
        const map = this.catalogue.mapByPk.get(formInt(fields, "mapID"));
        const trackID = formInt(fields, "trackID");
        const packID = formInt(fields, "packID");
        const track = this.catalogue.trackByPk.get(trackID);
        if (!map || !track || map.TrackPk !== trackID || track.PackPk !== packID || map.mode !== formInt(fields, "mode"))
            throw new ApiError(400, "There is no such chart.");
        const mapItem = this.catalogue.itemByKey.get(map.mapItemKey);
        if (!mapItem || !user.holdings.some((holding) => holding.ItemPk === mapItem.pk && holding.state !== 4))
            throw new ApiError(400, "This chart is locked.");
        const play = {
            userPk: user.pk, mapPk: map.pk, trackPk: trackID, packPk: packID, mode: map.mode,
            playType: formInt(fields, "playType"), lunatic: formInt(fields, "lunaticMode") === 1,
        };
        return { playToken: this.newPlayToken(play), publicKey: this.publicKeyXml, skills: noSkill() };
    }

    decrypt(fields) {
        for (const key of ["userPlayData", "encryptedKey", "encryptedIV"])
            if (typeof fields[key] !== "string" || fields[key] === "") throw new ApiError(400, `The field "${key}" is missing.`);
        try {
            const unwrap = (text) => crypto.privateDecrypt(
                { key: this.privateKey, padding: crypto.constants.RSA_PKCS1_OAEP_PADDING, oaepHash: "sha1" },
                Buffer.from(text, "base64"));
            const key = unwrap(fields.encryptedKey);
            const iv = unwrap(fields.encryptedIV);
            if (key.length !== 32 || iv.length !== 16) throw new Error("the key or IV has the wrong length");
            const decipher = crypto.createDecipheriv("aes-256-cbc", key, iv);
            const text = Buffer.concat([decipher.update(Buffer.from(fields.userPlayData, "base64")), decipher.final()]);
            return JSON.parse(text.toString("utf8"));
        } catch (error) {
            this.log.warning(`a play end does not decrypt: ${error.message}`);
            throw new ApiError(400, "The play result does not decrypt.");
        }
    }

    // The running play that a decrypted result names, of this user; refused when there is none.
    playOf(user, body) {
        const play = typeof body.playToken === "string" ? this.running.get(body.playToken) : undefined;
        if (!play || play.userPk !== user.pk) throw new ApiError(400, "This play was not started, or it has ended.");
        return play;
    }

    // Refuses a result whose end state, score or rate is out of range.
    checkResult(body) {
        const { endState, score, rate } = body;
        if (!Number.isInteger(endState) || endState < END_DEAD || endState > END_PERFECT_CLEAR ||
            !Number.isInteger(score) || score < 0 || score > MAX_SCORE ||
            typeof rate !== "number" || !(rate >= 0 && rate <= MAX_RATE))
            throw new ApiError(400, "The play result is out of range.");
    }

    end(user, fields) {
        const body = this.decrypt(fields);
        const play = this.playOf(user, body);
        const endState = body.endState;
        const score = body.score;
        const rate = body.rate;
        this.checkResult(body);
        this.running.delete(body.playToken);

        if (endState === END_RETRY) return { playToken: this.newPlayToken(play), skills: noSkill(), isExp: false };
        const reply = { achievedList: [], isExp: false, isMissionResearchable: false, isZoveStageRecallable: false };
        if (endState < END_CLEAR) return reply;  // dead or abandoned: no record

        const { record, isNew } = this.updateBestRecord(user, play, body, score, Math.floor(rate));
        const profile = this.accounts.profile(user);
        return {
            ...reply, bestRecord: record, isNewRecord: isNew, updatedUserItems: [], unlockedCharts: [],
            thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating, skills: noSkill(),
        };
    }

    // The record keeps the best score and, apart from it, the best rate and the best end (its lamp) of
    // the chart; the counts and rank are those of the best score's play.
    updateBestRecord(user, play, body, score, rate) {
        const list = play.lunatic ? user.lunaticBestRecords : user.bestRecords;
        let record = list.find((entry) => entry.MapPk === play.mapPk);
        const isNew = !record || score > record.score;
        if (!record) {
            record = { pk: this.store.nextRecordPk(), TrackPk: play.trackPk, PackPk: play.packPk, MapPk: play.mapPk, mode: play.mode, rate, score };
            list.push(record);
        }
        completeBestRecord(record);
        const endState = body.endState;
        if (isNew) {
            record.score = score;
            record.rank = countOf(body.rank, 9);
            for (const key of ["perfect", "great", "good", "miss", "maxCombo"]) record[key] = countOf(body[key], 65535);
        }
        record.rate = Math.max(record.rate, rate);
        record.endState = Math.max(record.endState, endState);
        if (play.lunatic) record.lunaticLampState = Math.max(record.lunaticLampState, endState);
        else record.lampState = Math.max(record.lampState, endState);
        this.store.save();
        return { record: { ...record }, isNew };
    }
}

// A count of the play end: an integer in 0..most, else 0.
function countOf(value, most) {
    return Number.isInteger(value) && value >= 0 && value <= most ? value : 0;
}

// Records stored before they carried every key the client reads get their defaults.
function completeBestRecord(record) {
    const defaults = { endState: 0, lampState: 0, lunaticLampState: 0, category: 0, rank: 0, perfect: 0, great: 0, good: 0, miss: 0, maxCombo: 0 };
    for (const [key, value] of Object.entries(defaults)) if (!Number.isInteger(record[key])) record[key] = value;
    return record;
}

module.exports = { Plays, rsaKeyValueXml, completeBestRecord, noSkill, END_DEAD, END_RETRY, END_CLEAR, END_PERFECT_CLEAR };
