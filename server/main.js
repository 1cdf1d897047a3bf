#!/usr/bin/env node
// The stand-in server of the development setup; see README.md ("The stand-in server") and DEVELOPERS.md.
//
//   node server/main.js --content DIR [--catalogue FILE] [--port N] [--host H] [--data DIR] [--reset] [--sign-in-limit N] [--room-code-limit N] [--super-accounts ID,...] [--stop-with-stdin]
//
// --content  the sample content that content-tool wrote (build/<preset>/server-content)
// --catalogue  the catalogue the records are built from; sample/catalogue.json by default. Its files are looked
//            for in --content (a larger catalogue may name the sample's files again)
// --port     the port to listen on; 0 (the default) takes a free one
// --host     the address to listen on; 127.0.0.1 by default, and only loopback addresses are taken
// --data     the data folder holding the accounts and the play key; TONVALE_SERVER_DATA or server/data by default
// --reset    start afresh: forget every account, holding, record and running play, and make a new play key
// --sign-in-limit  the sign-ups and logins one address may try a minute (600 by default)
// --room-code-limit  the room codes (look-ups and joins) one account may try a minute, and at once (20 by default)
// --super-accounts  the account IDs that may use the developer tools (item cheats, content editor)
// --stop-with-stdin  end when standard input closes (for a parent process that may die)
//
// Once it listens it writes "tonvale stand-in server on http://HOST:PORT" on a line of its own; then one
// line a request.
"use strict";

// The data folder's writes and the password hashes run on libuv's threads, four unless told: enough for
// the hashes of a crowd signing in (at most half the cores at once, twelve at most) and the writes beside them.
process.env.UV_THREADPOOL_SIZE = process.env.UV_THREADPOOL_SIZE || "16";

const path = require("path");
const { createLog } = require("./lib/log");
const { createStandInServer } = require("./lib/server");

const usage = "usage: node server/main.js --content DIR [--catalogue FILE] [--port N] [--host H] [--data DIR] [--reset] [--sign-in-limit N] [--room-code-limit N] [--super-accounts ID,...] [--stop-with-stdin]";

function parseArguments(argv) {
    const options = {
        port: 0, host: "127.0.0.1", reset: false, stopWithStdin: false, content: null, signInLimit: undefined, superAccounts: [],
        catalogue: path.join(__dirname, "sample", "catalogue.json"),
        data: process.env.TONVALE_SERVER_DATA || path.join(__dirname, "data"),
    };
    for (let i = 0; i < argv.length; ++i) {
        const value = () => {
            if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
            return argv[++i];
        };
        switch (argv[i]) {
            case "--port": options.port = Number(value()); break;
            case "--host": options.host = value(); break;
            case "--data": options.data = path.resolve(value()); break;
            case "--content": options.content = path.resolve(value()); break;
            case "--catalogue": options.catalogue = path.resolve(value()); break;
            case "--reset": options.reset = true; break;
            case "--sign-in-limit": options.signInLimit = Number(value()); break;
            case "--room-code-limit": options.roomCodeLimit = Number(value()); break;
            case "--super-accounts": options.superAccounts = value().split(",").map((id) => id.trim()).filter((id) => id !== ""); break;
            case "--stop-with-stdin": options.stopWithStdin = true; break;
            case "--help": case "-h": options.help = true; break;
            default: throw new Error(`unknown argument ${argv[i]}`);
        }
    }
    if (options.help) return options;
    if (!options.content) throw new Error("--content DIR is needed");
    if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error("--port takes 0 to 65535");
    if (options.signInLimit !== undefined && !(Number.isInteger(options.signInLimit) && options.signInLimit > 0))
        throw new Error("--sign-in-limit takes a whole number above 0");
    if (options.roomCodeLimit !== undefined && !(Number.isInteger(options.roomCodeLimit) && options.roomCodeLimit > 0))
        throw new Error("--room-code-limit takes a whole number above 0");
    // A development server with no real checks of identity stays on this machine.
    if (!/^(127\.\d+\.\d+\.\d+|localhost|::1)$/.test(options.host)) throw new Error("--host takes a loopback address only");
    return options;
}

async function main() {
    let options;
    try {
        options = parseArguments(process.argv.slice(2));
    } catch (error) {
        process.stderr.write(`${error.message}\n${usage}\n`);
        process.exit(2);
    }
    if (options.help) {
        process.stdout.write(`${usage}\n`);
        return;
    }
    const log = createLog();
    const standIn = createStandInServer({
        dataFolder: options.data, contentFolder: options.content, reset: options.reset, signInLimit: options.signInLimit, log,
        roomCodeLimit: options.roomCodeLimit, superAccounts: options.superAccounts,
        catalogueFile: options.catalogue,
    });
    const address = await standIn.listen(options.port, options.host);
    const host = address.family === "IPv6" ? `[${address.address}]` : address.address;
    process.stdout.write(`tonvale stand-in server on http://${host}:${address.port}\n`);
    log.info(`data in ${options.data}${options.reset ? " (reset)" : ""}; content from ${options.content}`);
    const stop = () => {
        setTimeout(() => process.exit(0), 1000).unref();
        standIn.close().then(() => process.exit(0));
    };
    process.on("SIGINT", stop);
    process.on("SIGTERM", stop);
    if (options.stopWithStdin) {
        process.stdin.on("end", stop);
        process.stdin.on("error", stop);
        process.stdin.resume();
    }
}

main().catch((error) => {
    process.stderr.write(`stand-in server: ${error.message}\n`);
    process.exit(1);
});
