// The stand-in server as a child process for the Node tests: started on a free port with a data folder of
// the test's, its requests sent as the client sends them (forms, the token header).
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const MAIN = path.join(__dirname, "..", "main.js");
const ADDRESS_LINE = /^tonvale stand-in server on (http:\/\/\S+)\r?\n/m;
// The one bound of a start and of a request: only a hang reaches it. A start makes an RSA key and syncs its
// files; a request syncs too; the tests' data folders are in memory where TMPDIR names such a folder.
const HANG_TIMEOUT_MS = 60000;
// What a test that starts servers is given: above the harness's own limits, so that a start or a request
// that hangs fails with its own message, naming what hung, rather than with the runner's bare timeout.
const SERVER_TEST_TIMEOUT_MS = 150000;

// The sample content the build wrote, or an empty folder: the API needs none of its files.
function contentFolder() {
    const built = process.env.TONVALE_SERVER_CONTENT_DIR;
    if (built && fs.existsSync(built)) return built;
    const empty = path.join(os.tmpdir(), "stand-in-empty-content");
    fs.mkdirSync(empty, { recursive: true });
    return empty;
}

// Where a process that does not answer is waiting, as /proc tells it ("D" and a sync's kernel function
// for a disk stall); empty where /proc does not tell.
function waitingState(pid) {
    const read = (name) => {
        try {
            return fs.readFileSync(`/proc/${pid}/${name}`, "utf8");
        } catch {
            return "";
        }
    };
    const state = (/^State:\s*(.*)$/m.exec(read("status")) || [])[1];
    const wchan = read("wchan").trim();
    return state ? ` (process state ${state}${wchan && wchan !== "0" ? `, waiting in ${wchan}` : ""})` : "";
}

function temporaryFolder(name) {
    return fs.mkdtempSync(path.join(os.tmpdir(), `stand-in-${name}-`));
}

class ServerProcess {
    constructor(dataFolder, content = contentFolder()) {
        this.dataFolder = dataFolder;
        this.content = content;
        this.main = MAIN;
        this.output = "";
        this.outputWaiters = [];
    }

    // Starts it and awaits the line naming its address; `args` such as "--reset" go to it, and `env`'s
    // settings (TONVALE_SAMPLE_TASK_EVENT, say) to its environment besides this process's. A server that names
    // no address within the hang bound is killed, so that it keeps no test waiting, and the start fails with
    // where the process waited.
    start(args = [], env = {}) {
        return this.launch(args, env, HANG_TIMEOUT_MS);
    }

    launch(args, env, timeout) {
        this.output = "";
        this.url = null;
        this.child = spawn(process.execPath, [this.main, "--content", this.content, "--data", this.dataFolder, "--port", "0", "--stop-with-stdin", ...args],
            { stdio: ["pipe", "pipe", "pipe"], env: { ...process.env, ...env } });
        const child = this.child;
        return new Promise((resolve, reject) => {
            let stall = null;
            const timer = setTimeout(() => {
                stall = `the server named no address within ${timeout / 1000} s${waitingState(child.pid)}`;
                child.kill("SIGKILL");
            }, timeout);
            const read = (chunk) => {
                this.output += chunk;
                this.outputWaiters = this.outputWaiters.filter((waiter) => !waiter());
                const found = ADDRESS_LINE.exec(this.output);
                if (found && !this.url) {
                    this.url = found[1];
                    clearTimeout(timer);
                    resolve(this.url);
                }
            };
            child.stdout.setEncoding("utf8").on("data", read);
            child.stderr.setEncoding("utf8").on("data", read);
            child.once("error", (error) => {
                clearTimeout(timer);
                reject(error);
            });
            child.once("exit", (code, signal) => {
                clearTimeout(timer);
                if (this.url) return;
                if (stall) reject(new Error(`${stall}:\n${this.output}`));
                else reject(new Error(`the server ended (${code ?? signal}) before it listened:\n${this.output}`));
            });
        });
    }

    // Resolves once its output holds a line that `pattern` finds, whenever it was written; fails after
    // `timeout` naming the pattern.
    logged(pattern, timeout = HANG_TIMEOUT_MS) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.outputWaiters = this.outputWaiters.filter((entry) => entry !== check);
                reject(new Error(`the server wrote no line matching ${pattern} within ${timeout / 1000} s:\n${this.output}`));
            }, timeout);
            const check = () => {
                const line = this.output.split("\n").find((entry) => pattern.test(entry));
                if (line === undefined) return false;
                clearTimeout(timer);
                resolve(line);
                return true;
            };
            if (!check()) this.outputWaiters.push(check);
        });
    }

    // The lines of its output that `pattern` finds.
    lines(pattern) {
        return this.output.split("\n").filter((line) => pattern.test(line));
    }

    // Kills it at once, as a crash would; resolves once it has ended.
    kill() {
        return this.end((child) => child.kill("SIGKILL"));
    }

    // Ends it as its parent going away would.
    stop() {
        return this.end((child) => child.stdin.end());
    }

    end(how) {
        const child = this.child;
        if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
        return new Promise((resolve) => {
            child.once("exit", () => resolve());
            how(child);
        });
    }

    // POSTs the form `fields` to "/api/<route>"; the parsed envelope with the HTTP status as `status`.
    async post(route, fields, token, headers = {}) {
        return this.send(route, { method: "POST", body: new URLSearchParams(fields) }, token, headers);
    }

    async get(route, token) {
        return this.send(route, { method: "GET" }, token);
    }

    // A request that gets no whole answer in time fails naming its route and where the server waits.
    async send(route, init, token, headers = {}) {
        try {
            const response = await fetch(`${this.url}/api/${route}`, {
                ...init, headers: { ...headers, ...(token ? { "Custom-UserToken": token } : {}) }, signal: AbortSignal.timeout(HANG_TIMEOUT_MS),
            });
            return { status: response.status, ...(await response.json()) };
        } catch (error) {
            if (error.name !== "TimeoutError") throw error;
            throw new Error(`${init.method} ${route} had no answer within ${HANG_TIMEOUT_MS / 1000} s${waitingState(this.child.pid)}:\n${this.output}`);
        }
    }

    // The amount of the catalogue item `key` that the account of `token` holds; 0 when none.
    async held(key, token) {
        const item = (await this.get("item", token)).data.items.find((entry) => entry.key === key);
        const reply = await this.get("useritem", token);
        if (reply.status !== 200) throw new Error(`the holdings were not read: ${reply.status} ${reply.message}`);
        const holdings = JSON.parse(zlib.gunzipSync(Buffer.from(reply.data, "base64"))).useritems;
        const holding = holdings.find((entry) => entry.ItemPk === item.pk && entry.state !== 4);
        return holding ? holding.amount : 0;
    }

    // A new account; its token.
    async signUp(id, password = "password123") {
        const reply = await this.post("auth/signup", { id, pw: password });
        if (reply.status !== 200) throw new Error(`the sign-up of ${id} was refused: ${reply.status} ${reply.message}`);
        return reply.data.token;
    }
}

// Runs `run(server)` against a server started on a data folder of its own, named after `name`; stops the
// server and removes the folder after, whether `run` ends well or not.
async function withServer(name, run, { args = [], env = {} } = {}) {
    const dataFolder = temporaryFolder(name);
    const server = new ServerProcess(dataFolder);
    try {
        await server.start(args, env);
        await run(server);
    } finally {
        await server.stop();
        fs.rmSync(dataFolder, { recursive: true, force: true });
    }
}

module.exports = { ServerProcess, temporaryFolder, contentFolder, withServer, SERVER_TEST_TIMEOUT_MS };
