// Friend play behind its setting: the metadata closes it unless TONVALE_SAMPLE_FRIEND_PLAY is "1", and a
// server started with the setting tells every client it is open.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { metadata } = require("../lib/catalogue");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

test("friend play is closed unless its setting is 1", () => {
    for (const [settings, closed] of [[{}, true], [{ TONVALE_SAMPLE_FRIEND_PLAY: "0" }, true], [{ TONVALE_SAMPLE_FRIEND_PLAY: "yes" }, true],
        [{ TONVALE_SAMPLE_FRIEND_PLAY: "1" }, false]])
        assert.equal(metadata(settings).isFriendPlayCheck, closed, JSON.stringify(settings));
});

test("a server started with the setting tells its clients friend play is open", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("friendplay", async (server) => {
        const token = await server.signUp("friendplay01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        assert.equal(info.metadata.isFriendPlayCheck, false);
    }, { env: { TONVALE_SAMPLE_FRIEND_PLAY: "1" } });
});
