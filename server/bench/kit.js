// What the stand-in server's benchmarks share: their options, percentiles, and the server they run against,
// a process of its own on a free port with a new data folder and the benchmark's accounts signed up.
"use strict";

const fs = require("fs");
const path = require("path");
const { ServerProcess, temporaryFolder } = require("../test/serverprocess");

const PASSWORD = "password123";

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 ? process.argv[at + 1] : fallback;
}

function percentile(times, share) {
    const sorted = [...times].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

// Runs `run(server)` against a server (the --main option's main.js, when given) started with `args`, the
// accounts `ids` signed up first; stops it and removes its folder after.
async function withBenchServer(name, { args = [], ids = [] }, run) {
    const dataFolder = temporaryFolder(name);
    const server = new ServerProcess(dataFolder);
    if (option("--main", null)) server.main = path.resolve(option("--main"));
    await server.start(args);
    try {
        for (let i = 0; i < ids.length; i += 20) await Promise.all(ids.slice(i, i + 20).map((id) => server.signUp(id, PASSWORD)));
        await run(server);
    } finally {
        await server.stop();
        fs.rmSync(dataFolder, { recursive: true, force: true });
    }
}

// Runs the benchmark's `main`, ending the process with a failure's stack.
function runBenchmark(main) {
    main().catch((error) => {
        process.stderr.write(`${error.stack || error}\n`);
        process.exit(1);
    });
}

module.exports = { PASSWORD, option, percentile, withBenchServer, runBenchmark };
