#!/usr/bin/env node
// Many players at once against the stand-in server: each signs in, reads its initial information, starts a
// play, ends it and draws a lottery ticket, all players starting together. The server runs as a process
// of its own on a free port with a new data folder; the accounts are signed up before the clock starts.
// Prints each request's and the whole flow's median and 99th percentile.
//
//   node server/bench/flow.js [--players N] [--main FILE]
//
// --main  the server's main.js (another checkout's, to compare); this one's by default
"use strict";

const { play } = require("../test/plays");
const { PASSWORD, option, percentile, withBenchServer, runBenchmark } = require("./kit");

const STEPS = { "auth/login": "sign-in", initialinfo: "initial information", "play/start": "play start", "play/end": "play end", "gacha/1/drawOne": "draw" };
const stepOf = (route) => STEPS[route] || route;

// Requests as the client sends them, each one's time kept under its step's name.
class TimedClient {
    constructor(url, times) {
        this.url = url;
        this.times = times;
    }

    async send(step, route, init, token) {
        const started = process.hrtime.bigint();
        const response = await fetch(`${this.url}/api/${route}`, { ...init, headers: { ...(init.headers || {}), ...(token ? { "Custom-UserToken": token } : {}) } });
        const body = await response.json();
        const milliseconds = Number(process.hrtime.bigint() - started) / 1e6;
        if (!this.times.has(step)) this.times.set(step, []);
        this.times.get(step).push(milliseconds);
        return { status: response.status, ...body };
    }

    post(route, fields, token) {
        return this.send(stepOf(route), route, { method: "POST", body: new URLSearchParams(fields) }, token);
    }

    get(route, token) {
        return this.send(stepOf(route), route, { method: "GET" }, token);
    }
}

async function flow(client, id, whole) {
    const started = process.hrtime.bigint();
    const login = await client.post("auth/login", { id, pw: PASSWORD, oAuthType: "local" });
    if (login.status !== 200) throw new Error(`${id} did not sign in: ${login.status} ${login.message}`);
    const token = login.data.token;
    const info = await client.get("initialinfo", token);
    if (info.status !== 200) throw new Error(`${id}'s initial information: ${info.status} ${info.message}`);
    await play(client, token, { score: 900000 });
    const draw = await client.post("gacha/1/drawOne", { isTicket: "True" }, token);
    if (draw.status !== 200) throw new Error(`${id}'s draw: ${draw.status} ${draw.message}`);
    whole.push(Number(process.hrtime.bigint() - started) / 1e6);
}

async function main() {
    const players = Number(option("--players", "200"));
    const ids = Array.from({ length: players }, (_, i) => `benchplayer${i}`);
    await withBenchServer("bench-flow", { args: ["--sign-in-limit", String(players * 4)], ids }, async (server) => {
        const times = new Map();
        const whole = [];
        const client = new TimedClient(server.url, times);
        const started = process.hrtime.bigint();
        await Promise.all(ids.map((id) => flow(client, id, whole)));
        const seconds = Number(process.hrtime.bigint() - started) / 1e9;

        console.log(`${players} players at once: sign-in, initial information, play start, play end, draw; ${seconds.toFixed(2)} s in all`);
        console.log("step | median ms | p99 ms");
        for (const [step, list] of times) console.log(`${step} | ${percentile(list, 0.5).toFixed(1)} | ${percentile(list, 0.99).toFixed(1)}`);
        console.log(`whole flow | ${percentile(whole, 0.5).toFixed(1)} | ${percentile(whole, 0.99).toFixed(1)}`);
    });
}

runBenchmark(main);
