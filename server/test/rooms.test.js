// The friend rooms' room server under a dropped network, players gone and restarts: the events a seat
// misses while its player is away, what a play that cannot end took, and every play end's answer.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const fs = require("node:fs");
const { ServerProcess, temporaryFolder, withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { connect, openRoom, startPlay, friendPlayEnd } = require("./roomclient");
const { ENERGY_KEY, ENERGY_MAX, FRIEND_PLAY_COST } = require("../lib/catalogue");

const options = { timeout: SERVER_TEST_TIMEOUT_MS };
const COST = FRIEND_PLAY_COST.price;

// A room of two new accounts, both in a play each paid for.
async function roomInPlay(server, name) {
    const tokens = { host: await server.signUp(`${name}host`), guest: await server.signUp(`${name}guest`) };
    const room = await openRoom(server.url, tokens.host, tokens.guest);
    const [hostStart, guestStart] = await startPlay(room);
    return { ...room, tokens, hostStart, guestStart };
}

test("a seat's events while its player is away reach it when it takes the seat back, the other's result too", options, async () => {
    await withServer("rooms-away", async (server) => {
        const { host, guest, code, tokens, hostStart, guestStart } = await roomInPlay(server, "roomaway");
        const id = guest.socket.id;
        guest.drop();
        await server.logged(new RegExp(`socket ${id} disconnected \\(transport close\\)`));

        for (const score of [100, 200, 300]) host.emit("playInfo", { Rate: 50, Score: score });
        host.emit("emoticon", "emoticon.default");
        const hostReply = await host.ask("playEnd", friendPlayEnd(hostStart.publicKey, { score: 812345 }), "playEnd");
        assert.equal(hostReply.message, undefined);
        assert.equal(host.has("outFriend"), false);

        const back = await connect(server.url, tokens.guest, { roomCode: code });
        const friendEnd = await back.next("playFriendEnd");
        assert.equal(friendEnd.record.score, 812345);
        assert.deepEqual(await back.next("playInfo"), { Rate: 50, Score: 300 });
        assert.equal(back.has("playInfo"), false, "only the latest rate and score is kept");
        assert.equal(await back.next("emoticon"), "emoticon.default");
        assert.deepEqual(back.heard.slice(0, 4), ["connected", "playInfo", "emoticon", "playFriendEnd"]);

        // The seat is its own again: its result is scored and reaches the host.
        const hostHears = host.next("playFriendEnd");
        const reply = await back.ask("playEnd", friendPlayEnd(guestStart.publicKey, { score: 700000 }), "playEnd");
        assert.equal(reply.message, undefined);
        assert.equal(reply.isNewRecord, true);
        assert.equal((await hostHears).record.score, 700000);
        host.close();
        back.close();
    });
});

test("a second connect that names the room takes the seat over before the first is seen gone", options, async () => {
    await withServer("rooms-handover", async (server) => {
        const { host, guest, code, tokens } = await roomInPlay(server, "roomhand");
        const second = await connect(server.url, tokens.guest, { roomCode: code });
        await guest.next("duplicatedConnect");
        const hostHears = host.next("emoticon");
        second.emit("emoticon", "emoticon.default");
        assert.equal(await hostHears, "emoticon.default");
        const secondHears = second.next("playInfo");
        host.emit("playInfo", { Rate: 1, Score: 2 });
        assert.deepEqual(await secondHears, { Rate: 1, Score: 2 });
        assert.equal(host.has("outFriend"), false);
        for (const client of [host, guest, second]) client.close();
    });
});

test("a room that ends mid-play gives both players their play's cost back, once; a late play end is answered", options, async () => {
    await withServer("rooms-refund", async (server) => {
        const { host, guest, tokens, guestStart } = await roomInPlay(server, "roomrefund");
        assert.equal(guestStart.returnMoney.amount, ENERGY_MAX - COST);
        assert.equal(await server.held(ENERGY_KEY, tokens.guest), ENERGY_MAX - COST);

        host.close();
        await guest.next("outFriend");
        await server.logged(/user \d+'s friend play could not end \(room \d+ ended\)/);
        for (const token of [tokens.host, tokens.guest]) assert.equal(await server.held(ENERGY_KEY, token), ENERGY_MAX);

        const reply = await guest.ask("playEnd", friendPlayEnd(guestStart.publicKey), "playEnd");
        assert.match(reply.message, /not scored/);
        assert.equal(reply.isNewRecord, false);
        assert.deepEqual(reply.updatedUserItems.map((item) => item.amount), [ENERGY_MAX]);
        await guest.next("outFriend");
        assert.equal(await server.held(ENERGY_KEY, tokens.guest), ENERGY_MAX);
        assert.equal(server.lines(/given back/).length, 2, server.output);
        assert.equal(server.lines(/friend play end is refused: it is in no room/).length, 1, server.output);
        guest.close();
    });
});

// After a crash or a stop the rooms are gone: what the plays took is back, once, and the play end that
// comes after is answered.
for (const [how, end] of [["a crash", (server) => server.kill()], ["a stop", (server) => server.stop()]]) {
    test(`a play that ${how} ended gives back its cost, once, and its late play end is answered`, options, async () => {
        const dataFolder = temporaryFolder("rooms-restart");
        const server = new ServerProcess(dataFolder);
        try {
            await server.start();
            const { host, guest, code, tokens, guestStart } = await roomInPlay(server, "roomagain");
            await end(server);
            host.close();
            guest.close();
            await server.start();
            for (const token of [tokens.host, tokens.guest]) assert.equal(await server.held(ENERGY_KEY, token), ENERGY_MAX);

            const back = await connect(server.url, tokens.guest, { roomCode: code });
            const reply = await back.ask("playEnd", friendPlayEnd(guestStart.publicKey), "playEnd");
            assert.match(reply.message, /not scored/);
            assert.deepEqual(reply.updatedUserItems.map((item) => item.amount), [ENERGY_MAX]);
            await back.next("outFriend");
            back.close();

            // A start after that finds nothing more to give back.
            await server.stop();
            await server.start();
            for (const token of [tokens.host, tokens.guest]) assert.equal(await server.held(ENERGY_KEY, token), ENERGY_MAX);
            assert.deepEqual(server.lines(/given back/), []);
        } finally {
            await server.stop();
            fs.rmSync(dataFolder, { recursive: true, force: true });
        }
    });
}

test("every play end is answered, a refused one too, and the refused ones are logged", options, async () => {
    await withServer("rooms-answer", async (server) => {
        const [hostToken, guestToken] = [await server.signUp("roomanswerhost"), await server.signUp("roomanswerguest")];
        const room = await openRoom(server.url, hostToken, guestToken);
        const early = await room.guest.ask("playEnd", {}, "playEnd");
        assert.match(early.message, /not scored/);
        await server.logged(/friend play end is refused: no play of it is running/);
        const [, guestStart] = await startPlay(room);
        for (const [reason, payload] of [
            ["the result is no object", ["a", "list"]],
            ["does not decrypt", { userPlayData: "AAAA", encryptedKey: "AAAA", encryptedIV: "AAAA" }],
        ]) {
            const reply = await room.guest.ask("playEnd", payload, "playEnd");
            assert.match(reply.message, /not scored/);
            assert.deepEqual(reply.updatedUserItems.map((item) => item.amount), [ENERGY_MAX - COST]);
            await server.logged(new RegExp(`friend play end is refused: .*${reason}`));
        }
        // Refusals leave the play running: its real end is scored.
        const reply = await room.guest.ask("playEnd", friendPlayEnd(guestStart.publicKey), "playEnd");
        assert.equal(reply.message, undefined);
        assert.equal(room.guest.has("outFriend"), false);
        room.host.close();
        room.guest.close();
    });
});

test("room codes tried past the account's limit are refused, looked up or joined; another account's are not", options, async () => {
    await withServer("rooms-guesses", async (server) => {
        const [hostToken, guesserToken, friendToken] = [await server.signUp("roomcodehost"), await server.signUp("roomcodeguess"), await server.signUp("roomcodefriend")];
        const host = await connect(server.url, hostToken);
        const code = await host.ask("createRoom", "", "createRoom");
        const wrong = code === "000000" ? "000001" : "000000";
        const guesser = await connect(server.url, guesserToken);

        // Three tries a minute: a look-up and two joins of a wrong code, answered as such.
        assert.equal((await server.get(`room/${Number(wrong)}`, guesserToken)).status, 404);
        for (let i = 0; i < 2; ++i) await guesser.ask("joinRoom", wrong, "noRooms");
        // Past them even the right code is refused, both ways.
        const lookup = await server.get(`room/${Number(code)}`, guesserToken);
        assert.equal(lookup.status, 429);
        assert.match(lookup.message, /try again in \d+ seconds/);
        await guesser.ask("joinRoom", code, "noRooms");
        await server.logged(/user \d+ tried too many room codes: "joinRoom" refused/);
        assert.equal(host.has("joinRoom"), false);

        const friendLookup = await server.get(`room/${Number(code)}`, friendToken);
        assert.equal(friendLookup.status, 200);
        assert.equal(friendLookup.data.channelID, 1);
        const friend = await connect(server.url, friendToken);
        await friend.ask("joinRoom", code, "joinRoom");
        for (const client of [host, guesser, friend]) client.close();
    }, { args: ["--room-code-limit", "3"] });
});
