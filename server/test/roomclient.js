// A player of the room server as the game connects: Socket.IO over a websocket, the account's token in the
// "Custom-UserToken" header and the auth members the game sends. What it hears is queued by event name, and
// `next` takes the oldest of a name, waiting for it when none has come yet.
"use strict";

const { io } = require("socket.io-client");
const { encryptedEnd } = require("./plays");

// A wait for an event fails after this, naming what was heard: a room that stops answering fails its
// test with its own message rather than the runner's bare timeout.
const EVENT_TIMEOUT_MS = 20000;
// The first sample track's easy chart, which every new account holds.
const CHART = { trackPk: 1, packPk: 1, mapPk: 10, mode: 0 };
const CLEAR = 3;

class RoomClient {
    constructor(url, token, { roomCode = "" } = {}) {
        this.queues = new Map();
        this.waiting = new Map();
        this.heard = [];
        this.socket = io(url, {
            transports: ["websocket"], reconnection: false, forceNew: true, extraHeaders: { "Custom-UserToken": token },
            auth: { userProfile: "{}", "runtime-platform": "LinuxPlayer", "custom-clientversion": "30224", roomCode },
        });
        this.socket.onAny((name, payload) => this.hear(name, payload));
        this.socket.on("connect_error", (error) => this.hear("connect_error", error.message));
    }

    hear(name, payload) {
        this.heard.push(name);
        const waiter = (this.waiting.get(name) || []).shift();
        if (waiter) {
            waiter(payload);
            return;
        }
        if (!this.queues.has(name)) this.queues.set(name, []);
        this.queues.get(name).push(payload);
    }

    // The payload of the oldest event `name` not taken yet.
    next(name, timeout = EVENT_TIMEOUT_MS) {
        const queued = this.queues.get(name);
        if (queued && queued.length > 0) return Promise.resolve(queued.shift());
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                const list = this.waiting.get(name);
                list.splice(list.indexOf(take), 1);
                reject(new Error(`no "${name}" within ${timeout / 1000} s; heard ${this.heard.join(", ") || "nothing"}`));
            }, timeout);
            const take = (payload) => {
                clearTimeout(timer);
                resolve(payload);
            };
            if (!this.waiting.has(name)) this.waiting.set(name, []);
            this.waiting.get(name).push(take);
        });
    }

    // Whether an event `name` has come and is not taken.
    has(name) {
        const queued = this.queues.get(name);
        return Boolean(queued && queued.length > 0);
    }

    emit(name, payload = "") {
        this.socket.emit(name, payload);
    }

    // Emits and waits for the answer `answer`.
    ask(name, payload, answer) {
        const answered = this.next(answer);
        this.emit(name, payload);
        return answered;
    }

    // Leaves, as the game's disconnect does.
    close() {
        this.socket.disconnect();
    }

    // The network drops under the connection: the server sees its transport close, not a leave.
    drop() {
        this.socket.io.engine.close();
    }
}

// A connected player; refused connects fail with the server's reason.
async function connect(url, token, options) {
    const client = new RoomClient(url, token, options);
    const first = await Promise.race([client.next("connected"), client.next("connect_error").then((reason) => {
        client.close();
        throw new Error(`the room server refused the connect: ${reason}`);
    })]);
    return Object.assign(client, { first });
}

// A room of two: the host makes it, the guest joins it by its code.
async function openRoom(url, hostToken, guestToken) {
    const host = await connect(url, hostToken);
    const code = await host.ask("createRoom", "", "createRoom");
    const guest = await connect(url, guestToken);
    const hostHears = host.next("joinRoom");
    await guest.ask("joinRoom", code, "joinRoom");
    await hostHears;
    return { host, guest, code };
}

// From the room to both players' "startInfo", as the screens go: the song list, both ready, each paying its
// own cost, the option popup, both ready again, the play's start. `onStart(player)` is told before each
// player's "playStart"; the "startInfo" payloads [host's, guest's].
async function startPlay({ host, guest }, { onStart = () => {} } = {}) {
    const guestEnters = guest.next("enterMain");
    host.emit("enterMain");
    await guestEnters;
    return playFromList({ host, guest }, onStart);
}

// The same from the song list, as after a result.
async function playFromList({ host, guest }, onStart = () => {}) {
    const guestTrack = guest.next("selectSong");
    host.emit("selectSong", String(CHART.trackPk));
    host.emit("selectMode", String(CHART.mode));
    await guestTrack;
    guest.emit("selectMode", String(CHART.mode));
    const bothHearReady = Promise.all([host.next("ready"), guest.next("ready")]);
    host.emit("ready");
    guest.emit("ready");
    await bothHearReady;
    const settled = Promise.all([host.next("goPlayReady"), guest.next("goPlayReady")]);
    host.emit("enterPlayReady", String(CHART.trackPk));
    await settled;
    const starting = Promise.all([host.next("playStart"), guest.next("playStart")]);
    host.emit("playReady");
    await starting;
    return Promise.all([host, guest].map((player) => {
        onStart(player);
        return player.ask("playStart", "", "startInfo");
    }));
}

// The "playEnd" object of a play of the sample chart, encrypted to the play's key.
function friendPlayEnd(publicKey, { score = 900000, endState = CLEAR } = {}) {
    const body = {
        noteMode: 0, mode: CHART.mode, rank: 1, endState, rate: score / 10, score, miss: 0, good: 0, great: 0, perfect: 10, maxCombo: 10, hp: 1,
        PackPk: CHART.packPk, TrackPk: CHART.trackPk, MapPk: CHART.mapPk, lunaticMode: 0,
    };
    return { ...encryptedEnd(publicKey, body), plus: "0", minus: "0" };
}

module.exports = { RoomClient, connect, openRoom, startPlay, playFromList, friendPlayEnd, CHART };
