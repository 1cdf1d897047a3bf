#!/usr/bin/env node
// Many friend rooms at once against the stand-in server's room server. All players sign in at once; then in
// each room of two the host makes the room and the guest joins it by its code, both ready and pay their
// play's cost, start the play, send each other their running rate and score for a while, and end the play.
// The rooms start spread over a few seconds, so that one room's play start and end (each an account write)
// fall among other rooms' relays. The server runs as a process of its own on a free port with a new data
// folder; the accounts are signed up before the clock starts. Prints each step's median and 99th
// percentile, and how late this process's own event loop ran (its share of the relays' times).
//
//   node server/bench/rooms.js [--rooms N] [--relays N] [--main FILE]
//
// --rooms   rooms of two (50 by default)
// --relays  the rate-and-score events each player sends in a play (100 by default, one every 20 ms)
// --main    the server's main.js (another checkout's, to compare); this one's by default
"use strict";

const fs = require("fs");
const os = require("os");
const { monitorEventLoopDelay } = require("perf_hooks");
const { connect, playFromList, friendPlayEnd } = require("../test/roomclient");
const { PASSWORD, option, percentile, withBenchServer, runBenchmark } = require("./kit");

const RELAY_EVERY_MS = 20;
// The rooms' starts are spread over this.
const SPREAD_MS = 3000;

const now = () => Number(process.hrtime.bigint()) / 1e6;
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

class Times {
    constructor() {
        this.steps = new Map();
    }

    add(step, milliseconds) {
        if (!this.steps.has(step)) this.steps.set(step, []);
        this.steps.get(step).push(milliseconds);
    }

    // `work`'s time under `step`; its result.
    async of(step, work) {
        const started = now();
        const result = await work();
        this.add(step, now() - started);
        return result;
    }
}

// The time every task of the machine stood still for want of memory and for the disk, as Linux counts it
// ("full" in /proc/pressure), in ms; null where it is not counted.
function machineStalls() {
    const full = (kind) => {
        try {
            return Number(/full .*total=(\d+)/.exec(fs.readFileSync(`/proc/pressure/${kind}`, "utf8"))[1]) / 1000;
        } catch {
            return null;
        }
    };
    return { memory: full("memory"), io: full("io") };
}

async function signIn(url, id) {
    const response = await fetch(`${url}/api/auth/login`, { method: "POST", body: new URLSearchParams({ id, pw: PASSWORD, oAuthType: "local" }) });
    const body = await response.json();
    if (response.status !== 200) throw new Error(`${id} did not sign in: ${response.status} ${body.message}`);
    return body.data.token;
}

// `sender` sends its rate and score `count` times; each one's time until `receiver` hears it.
async function relays(sender, receiver, count, times) {
    const sent = new Map();
    let heard = 0;
    const allHeard = new Promise((resolve) => {
        receiver.socket.on("playInfo", ({ Score }) => {
            times.add("relay", now() - sent.get(Score));
            if (++heard === count) resolve();
        });
    });
    for (let i = 0; i < count; ++i) {
        sent.set(i, now());
        sender.socket.emit("playInfo", { Rate: 90 + i / count, Score: i });
        await pause(RELAY_EVERY_MS);
    }
    await allHeard;
}

async function room(url, index, [hostToken, guestToken], { rooms, relayCount }, times) {
    await pause((SPREAD_MS * index) / rooms);
    const host = await connect(url, hostToken);
    const code = await times.of("room made", () => host.ask("createRoom", "", "createRoom"));
    const guest = await connect(url, guestToken);
    await times.of("room joined", () => guest.ask("joinRoom", code, "joinRoom"));
    const guestEnters = guest.next("enterMain");
    host.emit("enterMain");
    await guestEnters;
    const started = new Map();
    const infos = await playFromList({ host, guest }, (player) => started.set(player, now()));
    const arrived = now();
    for (const player of [host, guest]) times.add("play start", arrived - started.get(player));
    await Promise.all([relays(host, guest, relayCount, times), relays(guest, host, relayCount, times)]);
    await Promise.all([[host, guest, infos[0]], [guest, host, infos[1]]].map(async ([player, other, info]) => {
        const friendEnd = other.next("playFriendEnd");
        const reply = await times.of("play end", () => player.ask("playEnd", friendPlayEnd(info.publicKey), "playEnd"));
        if (reply.message) throw new Error(`room ${index}'s play end was refused: ${reply.message}`);
        await friendEnd;
    }));
    host.close();
    guest.close();
}

async function main() {
    const rooms = Number(option("--rooms", "50"));
    const relayCount = Number(option("--relays", "100"));
    const ids = Array.from({ length: rooms }, (_, i) => [`benchhost${i}`, `benchguest${i}`]).flat();
    await withBenchServer("bench-rooms", { args: ["--sign-in-limit", String(rooms * 8)], ids }, async (server) => {
        const times = new Times();
        const lateness = monitorEventLoopDelay({ resolution: 5 });
        const started = now();
        const tokens = await Promise.all(ids.map((id) => times.of("sign-in", () => signIn(server.url, id))));
        lateness.enable();
        const [stallsBefore, loadBefore] = [machineStalls(), os.loadavg()[0]];
        const results = await Promise.allSettled(Array.from({ length: rooms }, (_, i) => room(server.url, i, tokens.slice(2 * i, 2 * i + 2), { rooms, relayCount }, times)));
        lateness.disable();
        const [stallsAfter, loadAfter] = [machineStalls(), os.loadavg()[0]];
        const seconds = (now() - started) / 1000;
        const failed = results.filter((result) => result.status === "rejected");

        console.log(`${rooms} rooms of two at once, ${relayCount} relays a player; ${seconds.toFixed(2)} s in all, ${failed.length} rooms failed`);
        console.log("step | count | median ms | p99 ms");
        for (const [step, list] of times.steps) console.log(`${step} | ${list.length} | ${percentile(list, 0.5).toFixed(1)} | ${percentile(list, 0.99).toFixed(1)}`);
        // The timer's own resolution (5 ms) is taken off.
        const late = (value) => Math.max(0, value / 1e6 - 5).toFixed(1);
        console.log(`this process's event loop late during the rooms: median ${late(lateness.percentile(50))} ms, p99 ${late(lateness.percentile(99))} ms, at most ${late(lateness.max)} ms`);
        const stalled = (kind) => (stallsBefore[kind] === null ? "not counted" : `${(stallsAfter[kind] - stallsBefore[kind]).toFixed(0)} ms`);
        console.log(`the machine meanwhile: load ${loadBefore.toFixed(1)} to ${loadAfter.toFixed(1)} on ${os.availableParallelism()} cores; every task stalled for memory ${stalled("memory")}, for the disk ${stalled("io")}`);
        for (const result of failed.slice(0, 3)) process.stderr.write(`${result.reason.stack || result.reason}\n`);
        if (failed.length > 0) process.exitCode = 1;
    });
}

runBenchmark(main);
