// The initial information keeps the catalogue's part packed between requests: a holding changed and a
// catalogue edited since the last read are in the next one, each player reads its own holdings, and the
// catalogue's lists are the ones the list requests answer.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const zlib = require("node:zlib");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const json = (server, route, body, token) =>
    server.send(route, { method: "POST", body: JSON.stringify(body) }, token, { "Content-Type": "application/json" });

async function initialInfo(server, token) {
    const reply = await server.get("initialinfo", token);
    assert.equal(reply.status, 200, reply.message);
    return JSON.parse(zlib.gunzipSync(Buffer.from(reply.data, "base64")));
}

const amountOf = (info, itemPk) => {
    const holding = info.useritems.find((entry) => entry.ItemPk === itemPk && entry.state !== 4);
    return holding ? holding.amount : 0;
};

test("the initial information shows a holding and catalogue edits made since the last read, to each player their own",
    { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
        await withServer("initialinfo", async (server) => {
            const editor = await server.signUp("editor01");
            const other = await server.signUp("player01");
            const before = await initialInfo(server, editor);
            await initialInfo(server, other);
            const fragment = before.items.find((entry) => entry.key === "fragment");

            assert.equal((await server.post(`useritem/create/${fragment.pk}`, { amount: "123" }, editor)).status, 200);
            const edits = [
                ["track/update/1", { Title: "Edited track" }, (info) => info.tracks.find((entry) => entry.pk === 1).title, "Edited track"],
                ["pack/update/1", { Title: "Edited pack" }, (info) => info.packs.find((entry) => entry.pk === 1).title, "Edited pack"],
                ["map/update/10", { State: 4 }, (info) => info.maps.find((entry) => entry.pk === 10).state, 4],
            ];
            for (const [route, body] of edits) assert.equal((await json(server, route, body, editor)).status, 200, route);

            const [mine, theirs] = [await initialInfo(server, editor), await initialInfo(server, other)];
            assert.equal(amountOf(mine, fragment.pk), amountOf(before, fragment.pk) + 123);
            assert.equal(amountOf(theirs, fragment.pk), amountOf(before, fragment.pk));
            for (const [route, , read, expected] of edits) {
                assert.equal(read(mine), expected, route);
                assert.equal(read(theirs), expected, route);
            }

            for (const [route, key] of [["item", "items"], ["track", "tracks"], ["pack", "packs"], ["map", "maps"], ["product", "products"]])
                assert.deepEqual(theirs[key], (await server.get(route, other)).data[key], route);
            const holdings = await server.get("useritem", editor);
            assert.deepEqual(mine.useritems, JSON.parse(zlib.gunzipSync(Buffer.from(holdings.data, "base64"))).useritems);
        }, { args: ["--reset", "--super-accounts", "editor01"] });
    });
