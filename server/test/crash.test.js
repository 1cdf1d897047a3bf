// The server killed with SIGKILL again and again while players write: every file left behind reads, and
// every change the server acknowledged is there after the restart.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder } = require("./serverprocess");

const ROUNDS = 10;
const PLAYERS = 6;
// A long sticker key makes each account's file some kilobytes, so that kills land inside writes.
const KEY = "s".repeat(2000);

const layout = (count) => JSON.stringify({ ListInfo: [{ Key: KEY, Rotataion: count }] });
const countOf = (text) => (text === "" ? -1 : JSON.parse(text).ListInfo[0].Rotataion);

// Every state file in the data folder parses; a temporary one a kill left half-written is not one of them.
function expectReadableState(dataFolder) {
    const files = [path.join(dataFolder, "index.json"), ...fs.readdirSync(path.join(dataFolder, "accounts"))
        .filter((name) => name.endsWith(".json")).map((name) => path.join(dataFolder, "accounts", name))];
    for (const file of files) assert.doesNotThrow(() => JSON.parse(fs.readFileSync(file, "utf8")), `${file} does not read`);
}

test("a kill -9 loop during writes leaves readable state with every acknowledged change", { timeout: 150000 }, async () => {
    const dataFolder = temporaryFolder("crash");
    const server = new ServerProcess(dataFolder);
    try {
        await server.start();
        const players = [];
        for (let i = 0; i < PLAYERS; ++i) players.push({ token: await server.signUp(`crashplayer${i}`), acked: -1, sent: -1 });
        const signedUp = [];
        let next = 0;
        let killed = false;

        for (let round = 0; round < ROUNDS; ++round) {
            killed = false;
            // The kill falls after a random number of this round's acknowledged writes, with more in flight.
            const killAfter = 5 + Math.floor(Math.random() * 40);
            let acknowledged = 0;
            let enough;
            const reached = new Promise((resolve) => { enough = resolve; });
            const acknowledge = () => {
                if (++acknowledged >= killAfter) enough();
            };
            const writers = players.map(async (player) => {
                while (!killed) {
                    const count = ++player.sent;
                    const reply = await server.post("userplaydeco/update/0", { playDecoPlaceData: layout(count) }, player.token).catch(() => null);
                    if (reply && reply.status === 200) {
                        player.acked = count;
                        acknowledge();
                    }
                }
            });
            const signer = (async () => {
                while (!killed) {
                    const id = `crashnew${next++}`;
                    const reply = await server.post("auth/signup", { id, pw: "password123" }).catch(() => null);
                    if (reply && reply.status === 200) {
                        signedUp.push(id);
                        acknowledge();
                    }
                }
            })();
            await reached;
            await server.kill();
            killed = true;
            await Promise.all([...writers, signer]);

            expectReadableState(dataFolder);
            await server.start();
            for (const [index, player] of players.entries()) {
                const reply = await server.get("userplaydeco", player.token);
                assert.equal(reply.status, 200, `round ${round}: player ${index} is signed out`);
                const stored = countOf(reply.data.userPlayDecos[0].playDecoPlaceData);
                assert.ok(stored >= player.acked && stored <= player.sent,
                    `round ${round}: player ${index} has layout ${stored}, acknowledged ${player.acked}, sent ${player.sent}`);
            }
        }
        for (const id of signedUp) {
            const reply = await server.post("auth/login", { id, pw: "password123", oAuthType: "local" });
            assert.equal(reply.status, 200, `the acknowledged sign-up of ${id} was lost`);
        }
        assert.ok(players.every((player) => player.acked > 0), "no write was acknowledged between the kills");
    } finally {
        await server.stop();
        fs.rmSync(dataFolder, { recursive: true, force: true });
    }
});
