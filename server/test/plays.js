// A single play as the client plays it: started, then ended with its result encrypted to the play key.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");

// The first sample track's easy chart.
const CHART = { trackID: 1, packID: 1, mapID: 10, mode: 0 };
const DEAD = 0;
const CLEAR = 3;
const PERFECT_CLEAR = 6;

// The public key of a play start (RSAKeyValue XML) as a key object.
function publicKeyOf(xml) {
    const part = (name) => Buffer.from(new RegExp(`<${name}>([^<]*)</${name}>`).exec(xml)[1], "base64").toString("base64url");
    return crypto.createPublicKey({ key: { kty: "RSA", n: part("Modulus"), e: part("Exponent") }, format: "jwk" });
}

// The play end's three fields as the client sends them: `body`'s JSON under AES-256-CBC, its key and IV
// under the play's public key (RSAKeyValue XML).
function encryptedEnd(publicKeyXml, body) {
    const key = crypto.randomBytes(32);
    const iv = crypto.randomBytes(16);
    const cipher = crypto.createCipheriv("aes-256-cbc", key, iv);
    const publicKey = publicKeyOf(publicKeyXml);
    const wrap = (secret) => crypto.publicEncrypt({ key: publicKey, padding: crypto.constants.RSA_PKCS1_OAEP_PADDING, oaepHash: "sha1" }, secret)
        .toString("base64");
    return {
        userPlayData: Buffer.concat([cipher.update(JSON.stringify(body), "utf8"), cipher.final()]).toString("base64"),
        encryptedKey: wrap(key), encryptedIV: wrap(iv),
    };
}

// A play of the chart started and ended with `score` and `endState`; the play end's reply. `ad` plays it as
// an ad play, started after a watched ad.
async function play(server, token, { score, eventType = 0, miss = 0, endState = CLEAR, ad = false, chart = CHART, playType = 0 }) {
    const started = ad
        ? await server.post("adplay/start", { ...chart, playType, lunaticMode: 0, isADViewed: 1 }, token)
        : await server.post("play/start", { ...chart, playType, lunaticMode: 0, eventType }, token);
    assert.equal(started.status, 200, started.message);
    const ended = await server.post(ad ? "adplay/end" : "play/end", encryptedEnd(started.data.publicKey, {
        playToken: started.data.playToken, endState, score, rate: score / 10, perfect: 10, great: 0, good: 0, miss, maxCombo: 10, rank: 1,
    }), token);
    assert.equal(ended.status, 200, ended.message);
    return ended;
}

// The easy chart of a sample track, as `play` takes it.
function chartOf(trackPk) {
    const track = require("../sample/catalogue.json").tracks.find((entry) => entry.pk === trackPk);
    return { trackID: track.pk, packID: track.pack, mapID: track.charts[0].pk, mode: track.charts[0].mode };
}

module.exports = { play, chartOf, encryptedEnd, DEAD, CLEAR, PERFECT_CLEAR };
