// Friend play and its setting: the metadata opens it unless TONVALE_SAMPLE_FRIEND_PLAY is "0", and a server
// started without the setting tells every client it is open.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { metadata } = require("../lib/catalogue");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

test("friend play is open unless its setting is 0", () => {
    for (const [settings, closed] of [[{}, false], [{ TONVALE_SAMPLE_FRIEND_PLAY: "0" }, true], [{ TONVALE_SAMPLE_FRIEND_PLAY: "yes" }, false],
        [{ TONVALE_SAMPLE_FRIEND_PLAY: "1" }, false]])
        assert.equal(metadata(settings).isFriendPlayCheck, closed, JSON.stringify(settings));
});

test("a server started without the setting tells its clients friend play is open, and one with it off that it is closed", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("friendplay", async (server) => {
        const token = await server.signUp("friendplay01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        assert.equal(info.metadata.isFriendPlayCheck, false);
    });
    await withServer("friendplayoff", async (server) => {
        const token = await server.signUp("friendplay02");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        assert.equal(info.metadata.isFriendPlayCheck, true);
    }, { env: { TONVALE_SAMPLE_FRIEND_PLAY: "0" } });
});
