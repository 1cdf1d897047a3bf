// The sample album against the running server: open from the start, its price taken at the start, a failed
// run keeping only its progress, a cleared one its best score and the lamps it reached with their rewards in
// order, a resend of the same end answered alike, and ends that do not match a started run refused.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const zlib = require("node:zlib");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

// The public key of "<RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent></RSAKeyValue>".
function publicKeyOf(xml) {
    const part = (name) => Buffer.from(new RegExp(`<${name}>([^<]*)</${name}>`).exec(xml)[1], "base64").toString("base64url");
    return crypto.createPublicKey({ key: { kty: "RSA", n: part("Modulus"), e: part("Exponent") }, format: "jwk" });
}

// The play end's fields as the client encrypts them.
function encrypted(body, publicKeyXml) {
    const key = crypto.randomBytes(32);
    const iv = crypto.randomBytes(16);
    const cipher = crypto.createCipheriv("aes-256-cbc", key, iv);
    const wrap = (data) => crypto.publicEncrypt({ key: publicKeyOf(publicKeyXml), padding: crypto.constants.RSA_PKCS1_OAEP_PADDING, oaepHash: "sha1" }, data)
        .toString("base64");
    return {
        userPlayData: Buffer.concat([cipher.update(JSON.stringify(body)), cipher.final()]).toString("base64"),
        encryptedKey: wrap(key), encryptedIV: wrap(iv),
    };
}

const STARDUST = "stardust.default";
const stardustLine = (items) => (items || []).find((line) => line.key === STARDUST);

const data = (reply) => (typeof reply.data === "string" ? JSON.parse(zlib.gunzipSync(Buffer.from(reply.data, "base64"))) : reply.data);

function stage(endState, { score = 900000, rate = 990000, miss = 0 } = {}) {
    return { mode: 0, rank: 8, endState, rate, score, miss, good: 0, great: 3, perfect: 90, maxCombo: 93, hp: 1, PackPk: 5, TrackPk: 7, MapPk: 70 };
}

function end(stages, endState, endAt) {
    const totalScore = stages.reduce((sum, s) => sum + s.score, 0);
    return {
        AlbumPk: 1, endAt, endState, totalMaxCombo: 93, totalScore, avgRate: stages[0].rate, noteMode: 0, lunaticMode: 0, hp: 100,
        stages: JSON.stringify(stages), speed: 3000, avgRank: 8,
    };
}


test("an album run takes its price, keeps progress, best score and lamps, and grants each lamp's reward once", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const dataFolder = temporaryFolder("album");
    const server = new ServerProcess(dataFolder);
    await server.start();
    try {
        const token = await server.signUp("albumplayer");
        assert.equal((await server.post("user/profile/update/nickname", { nickname: "Alba" }, token)).status, 200);
        const info = data(await server.get("initialinfo", token));
        const album = info.albums.find((entry) => entry.pk === 1);
        assert.ok(album, "the sample album is in the initial information");
        assert.equal(album.mapCount, 1);
        assert.equal(album.mapPk1, 70);
        assert.deepEqual(info.userAlbums, [{ AlbumPk: 1, UserPk: info.userAlbums[0].UserPk, avgRate: 0, totalScore: 0, progress: 0,
            lamp1Status: false, lamp2Status: false, lamp3Status: false }]);
        assert.deepEqual(info.albumLampConditions.map((lamp) => lamp.conditionKey), ["clear_default", "miss_count", "allperfect_all"]);

        // An end without a start, and a start of an unknown album, are refused.
        const first = await server.post("album/play/start", { AlbumPk: "1" }, token);
        assert.equal(first.status, 200, first.message);
        const publicKey = first.data.publicKey;
        assert.equal(first.updatedUserItems[0].userItem.amount, 3000 - album.maxPrice, "the price is taken at the start");
        assert.equal((await server.post("album/play/start", { AlbumPk: "99" }, token)).status, 400);

        // A failed run: progress stays 0 (the first stage failed), no score, no lamp.
        const failed = await server.post("album/play/end", encrypted(end([stage(0, { score: 100000, rate: 200000, miss: 40 })], 0, 0), publicKey), token);
        assert.equal(failed.status, 200, failed.message);
        assert.deepEqual(data(failed).userAlbum, { ...info.userAlbums[0] });
        assert.equal(stardustLine(data(failed).updatedUserItems), undefined, "a failed run earns no play reward");
        // Its start is used up: the same kind of end again (another result) is refused.
        const noStart = await server.post("album/play/end", encrypted(end([stage(3, { miss: 2 })], 3, 1), publicKey), token);
        assert.equal(noStart.status, 400);
        assert.equal(noStart.message, "No play of this album was started.");

        // A clear with two misses: the first lamp only, its reward granted.
        await server.post("album/play/start", { AlbumPk: "1" }, token);
        const cleared = await server.post("album/play/end", encrypted(end([stage(3, { miss: 2 })], 3, 1), publicKey), token);
        assert.equal(cleared.status, 200, cleared.message);
        const clearedData = data(cleared);
        assert.equal(clearedData.userAlbum.progress, 1);
        assert.equal(clearedData.userAlbum.totalScore, 900000);
        assert.deepEqual([clearedData.userAlbum.lamp1Status, clearedData.userAlbum.lamp2Status, clearedData.userAlbum.lamp3Status], [true, false, false]);
        assert.deepEqual(clearedData.updatedLamp, [0, 1]);
        assert.equal(clearedData.updatedUserItems[0].userItem.amount, 3000 - 2 * album.maxPrice + album.lampReward1.value);
        const clearedStardust = stardustLine(clearedData.updatedUserItems);
        assert.equal(clearedStardust && clearedStardust.value, 20, "a cleared stage earns its play reward beside the lamp's");

        // The same end sent again (its reply was lost) gets the same reply and grants nothing more.
        const resentFields = encrypted(end([stage(3, { miss: 2 })], 3, 1), publicKey);
        const resent = await server.post("album/play/end", resentFields, token);
        assert.deepEqual(data(resent), clearedData);

        // A perfect clear with a lower score keeps the best score and lights the two other lamps, whose
        // rewards follow in order.
        await server.post("album/play/start", { AlbumPk: "1" }, token);
        const perfect = await server.post("album/play/end", encrypted(end([stage(6, { score: 800000 })], 6, 1), publicKey), token);
        const perfectData = data(perfect);
        assert.equal(perfectData.userAlbum.totalScore, 900000, "the best score is kept");
        assert.deepEqual(perfectData.updatedLamp, [1, 2]);
        assert.equal(perfectData.updatedUserItems[0].userItem.amount,
            3000 - 3 * album.maxPrice + album.lampReward1.value + album.lampReward2.value + album.lampReward3.value);
        const perfectStardust = stardustLine(perfectData.updatedUserItems);
        assert.equal(perfectStardust && perfectStardust.value, 40);
        assert.equal(perfectStardust.userItem.amount, clearedStardust.userItem.amount + 40, "added to what the run before left");

        // A stage that is not the album's chart, and a cleared end that stops before the last stage.
        await server.post("album/play/start", { AlbumPk: "1" }, token);
        const otherChart = await server.post("album/play/end", encrypted(end([{ ...stage(3), MapPk: 20 }], 3, 1), publicKey), token);
        assert.equal(otherChart.status, 400);
        const short = await server.post("album/play/end", encrypted(end([stage(3)], 3, 0), publicKey), token);
        assert.equal(short.status, 400);

        // The album's record as the album list reads it, and the ranking of the album with the player first.
        const albums = await server.get("album", token);
        assert.equal(albums.data.userAlbums[0].totalScore, 900000);
        const ranking = await server.get("album/ranking/1", token);
        assert.equal(ranking.status, 200, ranking.message);
        assert.deepEqual(ranking.data.topSeasonRankings.map((row) => [row.nickname, row.totalScore]), [["Alba", 900000]]);
        assert.equal(ranking.data.mySeasonRankingIndex, 0);
        assert.equal((await server.get("album/ranking/2", token)).status, 400);
    } finally {
        await server.stop();
    }
    fs.rmSync(dataFolder, { recursive: true, force: true });
});

test("an opened content is kept once and comes back in the sign-in's initial information", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const server = new ServerProcess(temporaryFolder("opencontents"));
    await server.start();
    try {
        const token = await server.signUp("opener01");
        const opened = async () => data(await server.get("initialinfo", token)).userOpenContents;
        assert.deepEqual(await opened(), []);
        for (let i = 0; i < 2; ++i)
            assert.equal((await server.post("user/contents/open", { openedContents: "contents_rezi_album" }, token)).status, 200);
        assert.equal((await server.post("user/contents/open", { openedContents: "contents_unknown" }, token)).status, 400);
        assert.deepEqual(await opened(), [{ key: "contents_rezi_album" }]);
    } finally {
        await server.stop();
    }
});
