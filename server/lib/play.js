// Plays: the start hands out a play token and the public half of the server's RSA key (playkey.js); the end
// arrives encrypted (the body under AES-256-CBC, its key and IV under RSA-OAEP with SHA-1), is decrypted with
// the private half and updates the player's best record of the chart. Running plays and the replies of
// ended ones are kept with the account, so a restart ends neither a play nor a resend.
"use strict";

const crypto = require("crypto");
const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

// IngameEndState
const END_DEAD = 0;
const END_RETRY = 2;
const END_CLEAR = 3;
const END_PERFECT_CLEAR = 6;
const MAX_RATE = 1000000;
const MAX_SCORE = 1000000;
// A play not ended within this time is forgotten, and so is the reply of one that has ended.
const PLAY_LIFETIME_MS = 6 * 60 * 60 * 1000;
// Of each account: the plays started and not ended, and the replies of the ended ones kept for a resend;
// beyond these the oldest are forgotten.
const MOST_RUNNING_PLAYS = 16;
const MOST_ENDED_PLAYS = 16;
const PLAY_ENDED = "This play was not started, or it has ended.";
// This server's play reward: stardust and performer experience for each cleared play of a chart (a single or
// ad play, a course's stage, a cleared album run's stage), more the better it ended (a risk clear, a full
// combo, an all-perfect); a catalogue without an item grants none of it.
const PLAY_REWARDS = [
    { key: "stardust.default", byEnd: { 3: 20, 4: 25, 5: 30, 6: 40 } },
    { key: "performerexp", byEnd: { 3: 60, 4: 70, 5: 80, 6: 100 } },
];

// A play end's reply whose changed holdings also go at the top level of the body, where the client takes
// them into the player's holdings (the data's own list is what the result shows).
function withHoldings(data, updatedUserItems) {
    return updatedUserItems.length > 0 ? new Reply(data, { updatedUserItems }) : data;
}

// Adds the reward of a play that ended so to `change`; whether there was one.
function grantPlayReward(catalogue, change, endState) {
    let granted = false;
    for (const { key, byEnd } of PLAY_REWARDS) {
        if (!byEnd[endState] || !catalogue.itemByKey.has(key)) continue;
        change.grant(key, byEnd[endState]);
        granted = true;
    }
    return granted;
}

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

// Plays are kept by the hash of their key, which bounds the stored key of a course's play id of any length.
function tokenHash(token) {
    return crypto.createHash("sha256").update(token).digest("hex");
}

// A deep copy through JSON, as the reply would be read back from the account's file.
function copyOf(value) {
    return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// Forgets the entries older than a play's lifetime, and the oldest beyond `most`.
function prune(entries, most, now) {
    const byAge = Object.entries(entries).sort((a, b) => a[1].at - b[1].at);
    byAge.forEach(([key, entry], index) => {
        if (now - entry.at > PLAY_LIFETIME_MS || index < byAge.length - most) delete entries[key];
    });
}

// The account's member `key` as an object of entries, made when missing.
function entriesOf(user, key) {
    if (!user[key] || typeof user[key] !== "object" || Array.isArray(user[key])) user[key] = {};
    return user[key];
}

class Plays {
    constructor({ store, catalogue, accounts, log, privateKey }) {
        this.store = store;
        this.catalogue = catalogue;
        this.accounts = accounts;
        this.log = log;
        this.privateKey = privateKey;
        this.publicKeyXml = rsaKeyValueXml(crypto.createPublicKey(privateKey));
        // Told of every single play that ended with a record (the dark moons keep their stages' results, the
        // events, the story mode and the lab count it); it may return { updatedUserItems } and the reply's
        // follow-up flags (`flags`).
        this.onPlayEnded = null;
        // Whether a play of a chart the account does not hold may start (a story or lab play).
        this.mayPlayLocked = null;
    }

    // Starts a play of the account and saves it with the account (unless `save` is false: the caller
    // saves); its token.
    begin(user, play, { save = true } = {}) {
        const now = Date.now();
        const running = entriesOf(user, "runningPlays");
        const token = crypto.randomBytes(24).toString("base64url");
        running[tokenHash(token)] = { ...play, at: now };
        prune(running, MOST_RUNNING_PLAYS, now);
        if (save) this.store.save(user);
        return token;
    }

    // The running play that a decrypted result names, of this user; refused when there is none.
    playOf(user, body) {
        const play = typeof body.playToken === "string" ? entriesOf(user, "runningPlays")[tokenHash(body.playToken)] : undefined;
        if (!play) throw new ApiError(400, PLAY_ENDED);
        return play;
    }

    // The play of the result has ended: its token starts nothing more.
    finish(user, body) {
        delete entriesOf(user, "runningPlays")[tokenHash(body.playToken)];
    }

    // Runs `end` once for the `kind` of end and its `key` (the play token, the course's play id): its reply
    // is kept with the account, and the same result sent again (the client sends a play end again when no
    // reply came) gets that reply again and changes nothing. Another result under an ended key is refused
    // with `refusal`. `end` changes the account; this saves it.
    endOnce(user, { kind, key, digest, refusal }, end) {
        if (typeof key !== "string" || key === "") throw new ApiError(400, refusal);
        const ended = entriesOf(user, "endedPlays");
        const id = `${kind}:${tokenHash(key)}`;
        const before = ended[id];
        if (before) {
            if (before.digest !== digest) throw new ApiError(400, refusal);
            const { data, topLevel } = copyOf(before.reply);
            return topLevel ? new Reply(data, topLevel) : data;
        }
        const reply = end();
        const now = Date.now();
        ended[id] = { at: now, digest, reply: reply instanceof Reply ? copyOf({ data: reply.data, topLevel: reply.topLevel }) : { data: copyOf(reply) } };
        prune(ended, MOST_ENDED_PLAYS, now);
        this.store.save(user);
        return reply;
    }

    start(user, fields) {
        const map = this.catalogue.mapByPk.get(formInt(fields, "mapID"));
        const trackID = formInt(fields, "trackID");
        const packID = formInt(fields, "packID");
        const track = this.catalogue.trackByPk.get(trackID);
        if (!map || !track || map.TrackPk !== trackID || track.PackPk !== packID || map.mode !== formInt(fields, "mode"))
            throw new ApiError(400, "There is no such chart.");
        const play = {
            mapPk: map.pk, trackPk: trackID, packPk: packID, mode: map.mode,
            playType: formInt(fields, "playType"), lunatic: formInt(fields, "lunaticMode") === 1,
            eventType: /^\d{1,9}$/.test(fields.eventType || "") ? Number(fields.eventType) : 0,
        };
        const mapItem = this.catalogue.itemByKey.get(map.mapItemKey);
        const owned = mapItem && user.holdings.some((holding) => holding.ItemPk === mapItem.pk && holding.state !== 4);
        if (!owned && !(this.mayPlayLocked && this.mayPlayLocked(user, play))) throw new ApiError(400, "This chart is locked.");
        return { playToken: this.begin(user, play), publicKey: this.publicKeyXml, skills: noSkill() };
    }

    // The decrypted result, a JSON object, and the digest of its text, by which a resend is known.
    decrypt(fields) {
        for (const key of ["userPlayData", "encryptedKey", "encryptedIV"])
            if (typeof fields[key] !== "string" || fields[key] === "") throw new ApiError(400, `The field "${key}" is missing.`);
        let text;
        try {
            const unwrap = (wrapped) => crypto.privateDecrypt(
                { key: this.privateKey, padding: crypto.constants.RSA_PKCS1_OAEP_PADDING, oaepHash: "sha1" },
                Buffer.from(wrapped, "base64"));
            const key = unwrap(fields.encryptedKey);
            const iv = unwrap(fields.encryptedIV);
            if (key.length !== 32 || iv.length !== 16) throw new Error("the key or IV has the wrong length");
            const decipher = crypto.createDecipheriv("aes-256-cbc", key, iv);
            text = Buffer.concat([decipher.update(Buffer.from(fields.userPlayData, "base64")), decipher.final()]).toString("utf8");
        } catch (error) {
            this.log.warning(`a play end does not decrypt: ${error.message}`);
            throw new ApiError(400, "The play result does not decrypt.");
        }
        let body;
        try {
            body = JSON.parse(text);
        } catch {
            body = null;
        }
        if (body === null || typeof body !== "object" || Array.isArray(body)) throw new ApiError(400, "The play result is not a JSON object.");
        return { body, digest: crypto.createHash("sha256").update(text).digest("hex") };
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
        const { body, digest } = this.decrypt(fields);
        return this.endOnce(user, { kind: "play", key: body.playToken, digest, refusal: PLAY_ENDED }, () => {
            const play = this.playOf(user, body);
            this.checkResult(body);
            this.finish(user, body);
            const { endState, score, rate } = body;
            if (endState === END_RETRY) return { playToken: this.begin(user, play, { save: false }), skills: noSkill(), isExp: false };
            const reply = { achievedList: [], isExp: false, isMissionResearchable: false, isZoveStageRecallable: false };
            if (endState < END_CLEAR) return reply;  // dead or abandoned: no record

            const { record, isNew } = this.updateBestRecord(user, play, body, score, Math.floor(rate));
            const rewards = this.rewardPlay(user, endState);
            const ended = this.onPlayEnded ? this.onPlayEnded(user, play, body) : null;
            const profile = this.accounts.profile(user);
            const updatedUserItems = [...rewards, ...((ended && ended.updatedUserItems) || [])];
            const data = {
                ...reply, ...((ended && ended.flags) || {}), bestRecord: record, isNewRecord: isNew, updatedUserItems, unlockedCharts: [],
                thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating, skills: noSkill(),
            };
            const topLevel = { ...((ended && ended.topLevel) || {}), ...(updatedUserItems.length > 0 ? { updatedUserItems } : {}) };
            return Object.keys(topLevel).length > 0 ? new Reply(data, topLevel) : data;
        });
    }

    // The reward of a cleared play, granted into the account (the caller saves it); its reply lines.
    rewardPlay(user, endState) {
        const change = new HoldingChange(this.catalogue, user);
        return grantPlayReward(this.catalogue, change, endState) ? change.commit() : [];
    }

    // The record keeps the best score and, apart from it, the best rate and the best end (its lamp) of
    // the chart; the counts and rank are those of the best score's play. The caller saves the account.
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
        return { record: { ...record }, isNew };
    }
}

function isCount(value, most) {
    return Number.isInteger(value) && value >= 0 && value <= most;
}

// A count of the play end: an integer in 0..most, else 0.
function countOf(value, most) {
    return isCount(value, most) ? value : 0;
}

// Records stored before they carried every key the client reads get their defaults.
function completeBestRecord(record) {
    const defaults = { endState: 0, lampState: 0, lunaticLampState: 0, category: 0, rank: 0, perfect: 0, great: 0, good: 0, miss: 0, maxCombo: 0 };
    for (const [key, value] of Object.entries(defaults)) if (!Number.isInteger(record[key])) record[key] = value;
    return record;
}

module.exports = { Plays, grantPlayReward, withHoldings, rsaKeyValueXml, completeBestRecord, noSkill, isCount, PLAY_ENDED, MAX_SCORE, END_DEAD, END_RETRY, END_CLEAR, END_PERFECT_CLEAR };
