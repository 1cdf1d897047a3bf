// A request the client sends again under the same request id, while its first attempt still runs or after
// its reply was lost, gets the first attempt's answer: a sign-up makes one account, a draw draws once.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

test("a resend under the same request id gets the first answer, and a new request id is a new request", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const dataFolder = temporaryFolder("resend");
    const server = new ServerProcess(dataFolder);
    await server.start();
    try {
        const signUpId = { "Custom-RequestId": crypto.randomUUID() };
        const fields = { id: "resend01", pw: "password123" };
        // The second attempt arrives while the first is still hashing the password.
        const [first, second] = await Promise.all([server.post("auth/signup", fields, null, signUpId), server.post("auth/signup", fields, null, signUpId)]);
        assert.equal(first.status, 200, first.message);
        assert.deepEqual(second, first);
        const late = await server.post("auth/signup", fields, null, signUpId);
        assert.deepEqual(late, first);
        const token = first.data.token;
        assert.equal((await server.get("user/me", token)).status, 200);
        const again = await server.post("auth/signup", fields, null, { "Custom-RequestId": crypto.randomUUID() });
        assert.equal(again.status, 409);
        assert.equal(again.message, "That ID is taken.");

        const drawId = { "Custom-RequestId": crypto.randomUUID() };
        const draw = await server.post("gacha/1/drawOne", { isTicket: "True" }, token, drawId);
        assert.equal(draw.status, 200, draw.message);
        assert.deepEqual(await server.post("gacha/1/drawOne", { isTicket: "True" }, token, drawId), draw);
        const next = await server.post("gacha/1/drawOne", { isTicket: "True" }, token, { "Custom-RequestId": crypto.randomUUID() });
        assert.equal(next.data.userGacha.drawCount, draw.data.userGacha.drawCount + 1);
        // The same request id with another body is another request.
        const otherBody = await server.post("gacha/1/drawOne", { isTicket: "False" }, token, drawId);
        assert.equal(otherBody.data.userGacha.drawCount, next.data.userGacha.drawCount + 1);
    } finally {
        await server.stop();
    }
    fs.rmSync(dataFolder, { recursive: true, force: true });
});

test("a purchase whose reply was lost to a kill -9, sent again to the restarted server under its request id, is charged once",
    { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
        const dataFolder = temporaryFolder("resendcrash");
        const server = new ServerProcess(dataFolder);
        await server.start();
        try {
            const token = await server.signUp("resend02");
            const stardust = await server.held("stardust.default", token);
            const purchase = { "Custom-RequestId": crypto.randomUUID() };
            // Three tickets for 20 stardust; the client never reads the reply.
            const first = await server.post("buy/product/7", { amount: "1" }, token, purchase);
            assert.equal(first.status, 200, first.message);
            await server.kill();
            await server.start();

            const resent = await server.post("buy/product/7", { amount: "1" }, token, purchase);
            assert.deepEqual(resent, first);
            assert.equal(await server.held("stardust.default", token), stardust - 20);
            // Another purchase is charged.
            const next = await server.post("buy/product/7", { amount: "1" }, token, { "Custom-RequestId": crypto.randomUUID() });
            assert.equal(next.status, 200, next.message);
            assert.equal(await server.held("stardust.default", token), stardust - 40);
        } finally {
            await server.stop();
        }
        fs.rmSync(dataFolder, { recursive: true, force: true });
    });
