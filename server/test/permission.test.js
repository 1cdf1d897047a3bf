// The developer tools are the super accounts': a normal account's item cheat and catalogue edits are refused
// and change nothing. Account look-ups by e-mail address are limited per address.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const json = (server, route, body, token) =>
    server.send(route, { method: "POST", body: JSON.stringify(body) }, token, { "Content-Type": "application/json" });

function multipart(server, route, token) {
    const form = new FormData();
    form.append("data", new Blob([Buffer.from([1, 2, 3])]), "data");
    return server.send(route, { method: "POST", body: form }, token);
}

const permissionOf = async (server, token) => (await server.get("user/me", token)).data.user.permission;

test("a normal account's item cheat and catalogue edits get 403 and change nothing; a super account's pass",
    { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
        await withServer("permission", async (server) => {
            const normal = await server.signUp("normal01");
            const boss = await server.signUp("Boss0001");
            const info = (await server.get("initialinfo", normal));
            assert.equal(info.status, 200, info.message);
            const holdings = async (token) => JSON.stringify((await server.get("refreshUserData", token)).data);
            const track = (await server.get("track/1", normal)).data.track;
            const before = await holdings(normal);

            const edits = [
                ["item grant", () => server.post("useritem/create/1", { amount: "1000" }, normal)],
                ["item delete", () => server.post("useritem/delete/1", {}, normal)],
                ["track update", () => json(server, "track/update/1", { Title: "Mine now" }, normal)],
                ["track delete", () => server.post("track/delete/1", {}, normal)],
                ["track create", () => server.post("track/create", { title: "Mine", artistID: "1", packID: "1" }, normal)],
                ["pack update", () => json(server, "pack/update/1", { Title: "Mine now" }, normal)],
                ["pack create", () => server.post("pack/create", { title: "Mine", constellationName: "", price: "0" }, normal)],
                ["chart update", () => json(server, "map/update/10", { State: 4 }, normal)],
                ["artist create", () => server.post("artist/create", { name: "Me" }, normal)],
                ["cover upload", () => multipart(server, "file/track/cov/1", normal)],
                ["stage action", () => server.post("map/create/ingameAction", { mapID: "10", ingameActionKey: "a", playTypes: "[0]" }, normal)],
            ];
            for (const [what, send] of edits) assert.equal((await send()).status, 403, what);
            assert.equal(await holdings(normal), before, "the refused cheats changed the holdings");
            assert.deepEqual((await server.get("track/1", normal)).data.track, track, "a refused edit changed the track");
            assert.equal(await permissionOf(server, normal), 2);

            assert.equal(await permissionOf(server, boss), 1, "the ID is told apart without its case");
            const granted = await server.post("useritem/create/1", { amount: "2" }, boss);
            assert.equal(granted.status, 200, granted.message);
            assert.equal((await json(server, "track/update/1", { Title: "Renamed" }, boss)).status, 200);
            assert.equal((await server.get("track/1", normal)).data.track.title, "Renamed");
        }, { args: ["--super-accounts", "boss0001,other"] });
    });

test("account look-ups by e-mail address are limited per address", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("lookup", async (server) => {
        const statuses = [];
        for (let i = 0; i < 11; ++i) statuses.push((await server.post("auth/request/account", { email: `someone${i}@example.com` })).status);
        assert.deepEqual(statuses, [...Array(10).fill(404), 429]);
    });
});
