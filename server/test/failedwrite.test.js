// A change the data folder does not take is undone: the player is told 500 and holds what the disk holds,
// and once writes go through again, the same requests change the account once each.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const TICKET = "gachaticket.basic";

// The largest file the server may write, as a full disk would stop it: a longer write fails (EFBIG). The
// soft limit only, which the process may raise again.
const limitFiles = (server, bytes) => execFileSync("prlimit", ["--pid", String(server.child.pid), `--fsize=${bytes}:unlimited`]);

test("draws whose write fails spend nothing, in memory or on disk, and a resend of one draws once the disk takes it",
    { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
        await withServer("failedwrite", async (server) => {
            const token = await server.signUp("failwrite1");
            const tickets = await server.held(TICKET, token);
            const journal = path.join(server.dataFolder, "journal.1.log");
            limitFiles(server, fs.statSync(journal).size);

            const ids = [1, 2, 3, 4].map(() => ({ "Custom-RequestId": crypto.randomUUID() }));
            const draws = await Promise.all(ids.map((id) => server.post("gacha/1/drawOne", { isTicket: "True" }, token, id)));
            for (const draw of draws) assert.equal(draw.status, 500, draw.message);
            assert.equal(await server.held(TICKET, token), tickets, "a draw that was not stored spent a ticket");

            limitFiles(server, "unlimited");
            const resent = await server.post("gacha/1/drawOne", { isTicket: "True" }, token, ids[0]);
            assert.equal(resent.status, 200, resent.message);
            assert.equal(resent.data.userGacha.drawCount, 1);
            assert.equal(await server.held(TICKET, token), tickets - 1);

            await server.kill();
            await server.start();
            assert.equal(await server.held(TICKET, token), tickets - 1, "the disk holds another state than the player was told");
        });
    });
