// A friendship between two accounts: a request shows on both sides and lights the other's notice, an accept
// makes both friends, and what the two did is kept across a restart.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const REQUEST_SENT = 2;
const REQUESTED = 3;
const RECEIVED = 1;
const REFUSE = 4;

// Each POST under a request id of its own, as the client sends them.
function fresh() {
    return { "Custom-RequestId": crypto.randomUUID() };
}

async function namedAccount(server, id, nickname) {
    const token = await server.signUp(id);
    const named = await server.post("user/profile/update/nickname", { nickname }, token, fresh());
    assert.equal(named.status, 200, named.message);
    const me = await server.get("user/me", token);
    return { token, pk: me.data.userProfile.UserPk, uid: me.data.userProfile.uid };
}

function stateOf(list, pk) {
    const row = list.data.friends.find((entry) => entry.UserPk === pk);
    return row ? row.state : undefined;
}

test("a request between two accounts, its accept and a restart", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const dataFolder = temporaryFolder("friends");
    const server = new ServerProcess(dataFolder);
    await server.start();
    try {
        const ana = await namedAccount(server, "friends01", "Ana");
        const ben = await namedAccount(server, "friends02", "Ben");

        // The friend search takes eight digits.
        assert.match(String(ben.uid), /^\d{8}$/);
        const found = await server.get(`friend/search/${ben.uid}`, ana.token);
        assert.equal(found.data.searchedUser.UserPk, ben.pk);
        assert.equal(found.data.searchedUser.state, 0);
        // Ben has seen the sample players' requests; Ana's is new to him.
        assert.equal((await server.post("friend/change/newfriendrequest", {}, ben.token, fresh())).newFriendRequest, false);

        const sent = await server.post("friend/request/send", { friendUserPk: String(ben.pk) }, ana.token, fresh());
        assert.equal(sent.status, 200, sent.message);
        assert.equal(stateOf(await server.get("friend", ana.token), ben.pk), REQUEST_SENT);
        const bensList = await server.get("friend", ben.token);
        assert.equal(stateOf(bensList, ana.pk), REQUESTED);
        assert.equal(bensList.newFriendRequest, true);
        const twice = await server.post("friend/request/send", { friendUserPk: String(ben.pk) }, ana.token, fresh());
        assert.equal(twice.status, 400);
        assert.equal(twice.message, "You have asked that player already.");

        const accepted = await server.post("friend/request/accept", { friendUserPk: String(ana.pk) }, ben.token, fresh());
        assert.equal(accepted.status, 200, accepted.message);
        assert.equal(stateOf(await server.get("friend", ben.token), ana.pk), RECEIVED);

        await server.stop();
        await server.start();
        assert.equal(stateOf(await server.get("friend", ana.token), ben.pk), RECEIVED);
        const profile = await server.get(`public/user/${ben.pk}/profile`, ana.token);
        assert.equal(profile.data.friendState, RECEIVED);
        assert.equal(profile.data.userProfile.nickname, "Ben");

        const deleted = await server.post("friend/delete", { friendUserPk: String(ana.pk) }, ben.token, fresh());
        assert.equal(deleted.status, 200, deleted.message);
        assert.equal(stateOf(await server.get("friend", ana.token), ben.pk), REFUSE);
        const notANumber = await server.post("friend/request/send", { friendUserPk: "12x" }, ana.token, fresh());
        assert.equal(notANumber.status, 400);
        const nobody = await server.post("friend/request/send", { friendUserPk: "9000000000" }, ana.token, fresh());
        assert.equal(nobody.status, 404);
    } finally {
        await server.stop();
    }
    fs.rmSync(dataFolder, { recursive: true, force: true });
});

test("the room list shows the rooms open on the room server whose host is a friend, until a guest joins", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const { connect } = require("./roomclient");
    const { withServer } = require("./serverprocess");
    await withServer("roomlist", async (server) => {
        const tokens = {};
        for (const name of ["listhost", "listfriend", "liststranger"]) {
            tokens[name] = await server.signUp(`${name}01`);
            assert.equal((await server.post("user/profile/update/nickname", { nickname: name.slice(0, 8) }, tokens[name])).status, 200);
        }
        const pkOf = async (token) => (await server.get("user/me", token)).data.user.pk;
        const hostPk = await pkOf(tokens.listhost);
        assert.equal((await server.post("friend/request/send", { friendUserPk: String(await pkOf(tokens.listfriend)) }, tokens.listhost)).status, 200);
        assert.equal((await server.post("friend/request/accept", { friendUserPk: String(hostPk) }, tokens.listfriend)).status, 200);
        const roomsOf = async (token) => (await server.get("multiplay/rooms", token)).data.rooms;
        assert.deepEqual(await roomsOf(tokens.listfriend), [], "no room is open yet");

        const host = await connect(server.url, tokens.listhost);
        const code = await host.ask("createRoom", "", "createRoom");
        assert.deepEqual(await roomsOf(tokens.listfriend), [{ roomCode: code, nicknames: ["listhost"] }]);
        assert.deepEqual(await roomsOf(tokens.liststranger), [], "a stranger is never shown the code");
        assert.deepEqual(await roomsOf(tokens.listhost), [], "nor the host its own room");

        const guest = await connect(server.url, tokens.listfriend);
        await guest.ask("joinRoom", code, "joinRoom");
        assert.deepEqual(await roomsOf(tokens.listfriend), [], "a full room is not listed");
        host.close();
        guest.close();
    });
});
