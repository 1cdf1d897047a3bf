// The server's state in its data folder: a file an account ("accounts/<pk>.json": the account with its
// holdings, records, stored settings and plays) and "index.json" with the next ids. A change writes the file
// of the account it changed, so a write costs the same however many accounts there are. Each file is
// written to a temporary name, synced and renamed over the old one: a crash leaves the old file or the new
// one, never half of it. The one "state.json" of earlier runs is taken over at the first start.
"use strict";

const fs = require("fs");
const path = require("path");

const STORE_VERSION = 2;
const LEGACY_VERSION = 1;
const TEMPORARY = /\.\d+\.tmp$/;

// Writes `text` to `file` so that a crash at any point leaves the old file or the new one; `ownerOnly`
// makes it readable by its owner only, whatever the file creation mask.
function writeFileDurably(file, text, { ownerOnly = false } = {}) {
    const temporary = `${file}.${process.pid}.tmp`;
    const fd = fs.openSync(temporary, "w", ownerOnly ? 0o600 : 0o666);
    try {
        if (ownerOnly) fs.fchmodSync(fd, 0o600);
        fs.writeSync(fd, text);
        fs.fsyncSync(fd);
    } finally {
        fs.closeSync(fd);
    }
    fs.renameSync(temporary, file);
    syncFolder(path.dirname(file));
}

// The folder's entries reach the disk: a rename or an unlink survives a power cut too.
function syncFolder(folder) {
    const fd = fs.openSync(folder, "r");
    try {
        fs.fsyncSync(fd);
    } finally {
        fs.closeSync(fd);
    }
}

// The JSON of `file`; null when it is not there. A file that does not read is kept beside it under a new
// name for a person to look at, and `undefined` returned.
function readJson(file, log) {
    let text;
    try {
        text = fs.readFileSync(file, "utf8");
    } catch (error) {
        if (error.code === "ENOENT") return null;
        throw error;
    }
    try {
        return JSON.parse(text);
    } catch (error) {
        keepDamaged(file, error.message, log);
        return undefined;
    }
}

function keepDamaged(file, reason, log) {
    const kept = `${file}.damaged-${Date.now()}`;
    fs.renameSync(file, kept);
    log.warning(`${file} does not read (${reason}); kept as ${kept}`);
}

function isAccount(value, pk) {
    return value !== null && typeof value === "object" && Number.isInteger(value.pk) && value.pk === pk && Array.isArray(value.holdings);
}

// The largest record id an account holds.
function largestRecordPk(user) {
    const records = [...(user.bestRecords || []), ...(user.lunaticBestRecords || [])];
    if (user.darkAreaBestRecord) records.push(user.darkAreaBestRecord);
    return records.reduce((most, record) => (Number.isInteger(record.pk) ? Math.max(most, record.pk) : most), 0);
}

class Store {
    // `reset`: forget every account first.
    constructor(dataFolder, { reset = false, log }) {
        this.log = log;
        this.accountsFolder = path.join(dataFolder, "accounts");
        this.indexFile = path.join(dataFolder, "index.json");
        this.legacyFile = path.join(dataFolder, "state.json");
        fs.mkdirSync(dataFolder, { recursive: true });
        if (reset) this.forgetEverything();
        fs.mkdirSync(this.accountsFolder, { recursive: true });
        this.removeTemporaries(dataFolder);
        this.removeTemporaries(this.accountsFolder);

        this.accounts = new Map();
        this.counters = { nextUserPk: 1, nextRecordPk: 1 };
        const index = readJson(this.indexFile, log);
        if (index && index.version !== STORE_VERSION)
            throw new Error(`${this.indexFile} is not of this server (version ${index.version}); start with --reset`);
        if (fs.existsSync(this.legacyFile)) {
            if (index === null) {
                this.takeOver();
                return;
            }
            log.warning(`${this.legacyFile} is not read: the accounts of ${dataFolder} are in its "accounts" folder`);
        }
        this.readAccounts();
        this.counters = this.countersAbove(index || {});
        if (!index) this.writeIndex();
    }

    // Oldest first goes the state file of earlier runs, so that a crash half-way never takes it over again.
    forgetEverything() {
        fs.rmSync(this.legacyFile, { force: true });
        fs.rmSync(this.accountsFolder, { recursive: true, force: true });
        fs.rmSync(this.indexFile, { force: true });
    }

    // What a crash left behind half-written.
    removeTemporaries(folder) {
        for (const name of fs.readdirSync(folder)) if (TEMPORARY.test(name)) fs.rmSync(path.join(folder, name), { force: true });
    }

    readAccounts() {
        for (const name of fs.readdirSync(this.accountsFolder)) {
            const found = /^(\d+)\.json$/.exec(name);
            if (!found) continue;
            const file = path.join(this.accountsFolder, name);
            const user = readJson(file, this.log);
            if (user === undefined) continue;
            if (!isAccount(user, Number(found[1]))) {
                keepDamaged(file, "not an account of this server", this.log);
                continue;
            }
            this.accounts.set(String(user.pk), user);
        }
    }

    // Every account of "state.json" gets its own file, then the index marks the take-over done and the old
    // file is kept under a new name. A crash before the index is written takes it over again from the start.
    takeOver() {
        const state = readJson(this.legacyFile, this.log);
        if (state === undefined) {
            this.writeIndex();
            return;
        }
        if (!state || state.version !== LEGACY_VERSION || typeof state.users !== "object" || state.users === null)
            throw new Error(`${this.legacyFile} is not a state file of this server (version ${state && state.version}); start with --reset`);
        for (const user of Object.values(state.users)) {
            if (!isAccount(user, user && user.pk)) continue;
            this.accounts.set(String(user.pk), user);
            this.save(user);
        }
        this.counters = this.countersAbove(state);
        this.writeIndex();
        const kept = `${this.legacyFile}.taken-over`;
        fs.renameSync(this.legacyFile, kept);
        this.log.info(`took over ${this.accounts.size} accounts from ${this.legacyFile}; the file is kept as ${kept}`);
    }

    // The next ids: those `stored` names, and past every id an account holds, should the index be behind.
    countersAbove(stored) {
        const counters = {
            nextUserPk: Number.isInteger(stored.nextUserPk) ? stored.nextUserPk : 1,
            nextRecordPk: Number.isInteger(stored.nextRecordPk) ? stored.nextRecordPk : 1,
        };
        for (const user of this.accounts.values()) {
            counters.nextUserPk = Math.max(counters.nextUserPk, user.pk + 1);
            counters.nextRecordPk = Math.max(counters.nextRecordPk, largestRecordPk(user) + 1);
        }
        return counters;
    }

    writeIndex() {
        writeFileDurably(this.indexFile, JSON.stringify({ version: STORE_VERSION, ...this.counters }));
    }

    accountFile(pk) {
        return path.join(this.accountsFolder, `${pk}.json`);
    }

    users() { return [...this.accounts.values()]; }
    user(pk) { return this.accounts.get(String(pk)) || null; }

    // Writes the account's file. An account deleted meanwhile (a request of it still running) stays deleted.
    save(user) {
        if (this.accounts.get(String(user.pk)) !== user) return;
        writeFileDurably(this.accountFile(user.pk), JSON.stringify(user));
    }

    // The index is written first: a crash before the account's file leaves an id unused, never one used twice.
    addUser(build) {
        const pk = this.counters.nextUserPk++;
        this.writeIndex();
        const user = build(pk);
        this.accounts.set(String(pk), user);
        this.save(user);
        return user;
    }

    removeUser(pk) {
        if (!this.accounts.delete(String(pk))) return;
        fs.rmSync(this.accountFile(pk), { force: true });
        syncFolder(this.accountsFolder);
    }

    // A new record id; the caller saves the account that holds it.
    nextRecordPk() {
        const pk = this.counters.nextRecordPk++;
        this.writeIndex();
        return pk;
    }
}

module.exports = { Store, writeFileDurably };
