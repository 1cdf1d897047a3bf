// The data folder across runs: the state file of earlier runs taken over, damaged and half-written files,
// ids never given twice, the play key and the account files kept for their owner, and what --reset forgets.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { loadPlayKey, KEY_FILE } = require("../lib/playkey");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const catalogue = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "catalogue.json"), "utf8"));
const accountsOf = (dataFolder) => fs.readdirSync(path.join(dataFolder, "accounts")).sort();
const silentLog = { info() {}, warning() {} };

async function withServer(name, run) {
    const dataFolder = temporaryFolder(name);
    const server = new ServerProcess(dataFolder);
    try {
        await run(server, dataFolder);
    } finally {
        await server.stop();
    }
    fs.rmSync(dataFolder, { recursive: true, force: true });
}

test("the state file of an earlier run is taken over at the first start", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("takeover", async (server, dataFolder) => {
        await server.start();
        const token = await server.signUp("legacy01");
        const trackPk = catalogue.tracks[0].pk;
        assert.equal((await server.post(`userfavorite/${trackPk}/add`, {}, token)).status, 200);
        await server.stop();

        // The one file every account stood in, as earlier runs wrote it.
        const users = Object.fromEntries(accountsOf(dataFolder).map((name) => {
            const user = JSON.parse(fs.readFileSync(path.join(dataFolder, "accounts", name), "utf8"));
            return [String(user.pk), user];
        }));
        fs.writeFileSync(path.join(dataFolder, "state.json"), JSON.stringify({ version: 1, nextUserPk: 7, nextRecordPk: 30, users }));
        fs.rmSync(path.join(dataFolder, "accounts"), { recursive: true });
        fs.rmSync(path.join(dataFolder, "index.json"));

        await server.start();
        const me = await server.get("user/me", token);
        assert.equal(me.status, 200, "the token from before the take-over no longer signs in");
        assert.equal(me.data.user.id, "legacy01");
        assert.deepEqual((await server.get("userfavorite", token)).data.userfavorites.map((entry) => entry.TrackPk), [trackPk]);
        assert.equal((await server.post("auth/login", { id: "legacy01", pw: "password123", oAuthType: "local" })).status, 200);
        assert.ok(!fs.existsSync(path.join(dataFolder, "state.json")));
        assert.ok(fs.existsSync(path.join(dataFolder, "state.json.taken-over")));
        assert.match(server.output, /took over 1 accounts/);

        // The old file's next id is kept.
        const newcomer = await server.signUp("newcomer1");
        assert.equal((await server.get("user/me", newcomer)).data.user.pk, 7);
    });
});

test("a damaged account file is kept aside, and the other accounts still sign in", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("damaged", async (server, dataFolder) => {
        await server.start();
        await server.signUp("damaged01");
        const intact = await server.signUp("intact01");
        await server.stop();
        fs.writeFileSync(path.join(dataFolder, "accounts", "1.json"), "{\"pk\": 1, \"holdi");
        // What a crash inside a write leaves behind.
        fs.writeFileSync(path.join(dataFolder, "accounts", "2.json.4242.tmp"), "{");

        await server.start();
        assert.equal((await server.get("user/me", intact)).status, 200);
        assert.equal((await server.post("auth/login", { id: "damaged01", pw: "password123", oAuthType: "local" })).status, 401);
        const files = accountsOf(dataFolder);
        assert.ok(files.some((name) => /^1\.json\.damaged-\d+$/.test(name)), `no damaged copy in ${files}`);
        assert.ok(!files.includes("2.json.4242.tmp"));
        assert.match(server.output, /warning: .*1\.json does not read/);
    });
});

test("a deleted account's id is not given again after a restart", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("ids", async (server) => {
        await server.start();
        await server.signUp("first001");
        const second = await server.signUp("second01");
        const secondPk = (await server.get("user/me", second)).data.user.pk;
        assert.equal((await server.post("user/delete", {}, second)).status, 200);
        await server.stop();
        await server.start();
        const third = await server.signUp("third001");
        assert.ok((await server.get("user/me", third)).data.user.pk > secondPk);
    });
});

test("the play key is kept across runs for its owner only, and --reset makes a new one", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("reset", async (server, dataFolder) => {
        const keyFile = path.join(dataFolder, KEY_FILE);
        await server.start();
        await server.signUp("resetme01");
        const key = fs.readFileSync(keyFile, "utf8");
        assert.equal(fs.statSync(keyFile).mode & 0o777, 0o600);
        await server.stop();
        await server.start();
        assert.equal(fs.readFileSync(keyFile, "utf8"), key);
        await server.stop();

        fs.writeFileSync(path.join(dataFolder, "state.json"), JSON.stringify({ version: 1, nextUserPk: 1, nextRecordPk: 1, users: {} }));
        await server.start(["--reset"]);
        assert.notEqual(fs.readFileSync(keyFile, "utf8"), key);
        assert.equal(fs.statSync(keyFile).mode & 0o777, 0o600);
        assert.deepEqual(accountsOf(dataFolder), []);
        assert.ok(!fs.existsSync(path.join(dataFolder, "state.json")));
        assert.equal((await server.post("auth/login", { id: "resetme01", pw: "password123", oAuthType: "local" })).status, 401);
    });
});

test("a play key that others may read is made its owner's only", () => {
    const folder = temporaryFolder("key");
    const made = loadPlayKey(folder, { log: silentLog });
    const file = path.join(folder, KEY_FILE);
    fs.chmodSync(file, 0o644);
    const warnings = [];
    const again = loadPlayKey(folder, { log: { ...silentLog, warning: (text) => warnings.push(text) } });
    assert.equal(fs.statSync(file).mode & 0o777, 0o600);
    assert.equal(warnings.length, 1);
    assert.equal(again.export({ type: "pkcs8", format: "pem" }), made.export({ type: "pkcs8", format: "pem" }));
    fs.rmSync(folder, { recursive: true, force: true });
});

test("account files, which hold password hashes, are their owner's only, those an earlier run left readable too",
    { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
        await withServer("modes", async (server, dataFolder) => {
            const modeOf = (name) => fs.statSync(path.join(dataFolder, "accounts", name)).mode & 0o777;
            await server.start();
            await server.signUp("private01");
            await server.signUp("private02");
            // The journal holds them until the stop writes their files.
            const journals = fs.readdirSync(dataFolder).filter((name) => name.startsWith("journal."));
            assert.deepEqual(journals.map((name) => fs.statSync(path.join(dataFolder, name)).mode & 0o777), [0o600]);
            await server.stop();
            assert.deepEqual(accountsOf(dataFolder).map(modeOf), [0o600, 0o600]);
            assert.equal(fs.statSync(path.join(dataFolder, "accounts")).mode & 0o777, 0o700);
            fs.chmodSync(path.join(dataFolder, "accounts", "1.json"), 0o644);
            fs.chmodSync(path.join(dataFolder, "accounts"), 0o755);
            await server.start();
            assert.deepEqual(accountsOf(dataFolder).map(modeOf), [0o600, 0o600]);
            assert.equal(fs.statSync(path.join(dataFolder, "accounts")).mode & 0o777, 0o700);
            assert.equal(fs.statSync(path.join(dataFolder, "index.json")).mode & 0o777, 0o600);
        });
    });
