#!/usr/bin/env node
// Many players at once against the stand-in server: each signs in, reads its initial information, starts a
// play, ends it and draws a lottery ticket, all players starting together. The server runs as a process
// of its own on a free port with a new data folder; the accounts are signed up before the clock starts.
// Prints each request's and the whole flow's median and 99th percentile, how late this process's own event
// loop ran meanwhile (a part of every request's time) and the machine's load.
//
//   node server/bench/flow.js [--players N] [--main FILE]
//
// --main  the server's main.js (another checkout's, to compare); this one's by default
"use strict";

const http = require("http");
const os = require("os");
const { monitorEventLoopDelay } = require("perf_hooks");
const { play } = require("../test/plays");
const { PASSWORD, option, percentile, withBenchServer, runBenchmark } = require("./kit");

const STEPS = { "auth/login": "sign-in", initialinfo: "initial information", "play/start": "play start", "play/end": "play end", "gacha/1/drawOne": "draw" };
const stepOf = (route) => STEPS[route] || route;

// Requests as the client sends them, each one's time kept under its step's name. They go through node's own
// HTTP client on kept-alive connections: fetch's streams cost this process more than the server's answers,
// and its event loop, late by that, would count in every request's time.
class TimedClient {
    constructor(url, times) {
        this.url = url;
        this.times = times;
        this.agent = new http.Agent({ keepAlive: true });
    }

    async send(step, route, { method, body }, token) {
        const started = process.hrtime.bigint();
        const reply = await new Promise((resolve, reject) => {
            const payload = body === undefined ? null : Buffer.from(body.toString());
            const headers = {
                ...(payload ? { "Content-Type": "application/x-www-form-urlencoded", "Content-Length": payload.length } : {}),
                ...(token ? { "Custom-UserToken": token } : {}),
            };
            const request = http.request(`${this.url}/api/${route}`, { method, headers, agent: this.agent }, (response) => {
                const chunks = [];
                response.on("data", (chunk) => chunks.push(chunk));
                response.on("end", () => {
                    try {
                        resolve({ status: response.statusCode, ...JSON.parse(Buffer.concat(chunks).toString("utf8")) });
                    } catch (error) {
                        reject(error);
                    }
                });
                response.on("error", reject);
            });
            request.on("error", reject);
            request.end(payload);
        });
        const milliseconds = Number(process.hrtime.bigint() - started) / 1e6;
        if (!this.times.has(step)) this.times.set(step, []);
        this.times.get(step).push(milliseconds);
        return reply;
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
        const lateness = monitorEventLoopDelay({ resolution: 5 });
        const loadBefore = os.loadavg()[0];
        lateness.enable();
        const started = process.hrtime.bigint();
        await Promise.all(ids.map((id) => flow(client, id, whole)));
        const seconds = Number(process.hrtime.bigint() - started) / 1e9;
        lateness.disable();
        client.agent.destroy();

        console.log(`${players} players at once: sign-in, initial information, play start, play end, draw; ${seconds.toFixed(2)} s in all`);
        console.log("step | median ms | p99 ms");
        for (const [step, list] of times) console.log(`${step} | ${percentile(list, 0.5).toFixed(1)} | ${percentile(list, 0.99).toFixed(1)}`);
        console.log(`whole flow | ${percentile(whole, 0.5).toFixed(1)} | ${percentile(whole, 0.99).toFixed(1)}`);
        // The timer's own resolution (5 ms) is taken off.
        const late = (value) => Math.max(0, value / 1e6 - 5).toFixed(1);
        console.log(`this process's event loop late meanwhile: median ${late(lateness.percentile(50))} ms, p99 ${late(lateness.percentile(99))} ms`);
        console.log(`the machine's load: ${loadBefore.toFixed(1)} to ${os.loadavg()[0].toFixed(1)} on ${os.availableParallelism()} cores`);
    });
}

runBenchmark(main);
