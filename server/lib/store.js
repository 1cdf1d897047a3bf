// The server's state in its data folder: a file an account ("accounts/<pk>.json", readable by its owner
// only: the account with its holdings, records, stored settings, plays and kept answers) and "index.json"
// with the next ids. A change is made in memory and named with `save`; the changes of every request that
// ran meanwhile are written together (a group commit), off the event loop, and `durable()` says when they
// are on disk. Each file is written to a temporary name and synced, and only once every file of the batch
// is, renamed over the old one: a crash leaves the old file or the new one, never half of it. A batch
// that does not write (a read-only or full disk) puts every account it held back as its file has it, so
// memory is never ahead of the disk. The one "state.json" of earlier runs is taken over at the first start.
"use strict";

const fs = require("fs");
const fsp = require("fs/promises");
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

// `text` in a synced temporary file beside `file`, readable by its owner only; its name.
async function writeTemporary(file, text) {
    const temporary = `${file}.${process.pid}.tmp`;
    const handle = await fsp.open(temporary, "w", 0o600);
    try {
        await handle.chmod(0o600);
        await handle.writeFile(text);
        await handle.sync();
    } finally {
        await handle.close();
    }
    return temporary;
}

async function syncFolderOffLoop(folder) {
    const handle = await fsp.open(folder, "r");
    try {
        await handle.sync();
    } finally {
        await handle.close();
    }
}

// The changes named since the last batch was taken: account id -> the account, or null when it was
// removed; whether the next ids changed; the promise that they are on disk.
function newBatch() {
    const batch = { accounts: new Map(), index: false };
    batch.done = new Promise((resolve, reject) => Object.assign(batch, { resolve, reject }));
    batch.done.catch(() => {});  // a batch no request waits on fails in the log only
    return batch;
}

const isEmpty = (batch) => batch.accounts.size === 0 && !batch.index;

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
        this.dataFolder = dataFolder;
        this.pending = newBatch();
        this.writing = null;
        this.flushQueued = false;
        // Told of an account put back after a failed write (null when it is no longer there), and its id.
        this.onRestored = () => {};
        this.accountsFolder = path.join(dataFolder, "accounts");
        this.indexFile = path.join(dataFolder, "index.json");
        this.legacyFile = path.join(dataFolder, "state.json");
        fs.mkdirSync(dataFolder, { recursive: true });
        if (reset) this.forgetEverything();
        fs.mkdirSync(this.accountsFolder, { recursive: true, mode: 0o700 });
        fs.chmodSync(this.accountsFolder, 0o700);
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
            // Files of earlier runs were readable by all; they hold password hashes.
            if ((fs.statSync(file).mode & 0o077) !== 0) fs.chmodSync(file, 0o600);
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
            writeFileDurably(this.accountFile(user.pk), JSON.stringify(user), { ownerOnly: true });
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

    // Names a change of the account; it is written with the next batch. An account deleted meanwhile (a
    // request of it still running) stays deleted.
    save(user) {
        if (this.accounts.get(String(user.pk)) !== user) return;
        this.pending.accounts.set(String(user.pk), user);
        this.queueFlush();
    }

    // The next ids are written before the account's file: a crash between leaves an id unused, never one
    // used twice.
    addUser(build) {
        const pk = this.counters.nextUserPk++;
        this.pending.index = true;
        const user = build(pk);
        this.accounts.set(String(pk), user);
        this.save(user);
        return user;
    }

    removeUser(pk) {
        if (!this.accounts.delete(String(pk))) return;
        this.pending.accounts.set(String(pk), null);
        this.queueFlush();
    }

    // A new record id; the caller saves the account that holds it.
    nextRecordPk() {
        this.pending.index = true;
        this.queueFlush();
        return this.counters.nextRecordPk++;
    }

    // Resolves once every change named so far is on disk; rejects when its write failed, and then the
    // accounts it held are as their files have them.
    durable() {
        if (!isEmpty(this.pending)) return this.pending.done;
        if (this.writing) return this.writing.done;
        return Promise.resolve();
    }

    // The changes of every request of this turn of the event loop go in one batch, written once the one
    // before it is on disk.
    queueFlush() {
        if (this.flushQueued || this.writing) return;
        this.flushQueued = true;
        setImmediate(() => {
            this.flushQueued = false;
            this.flush();
        });
    }

    flush() {
        if (this.writing || isEmpty(this.pending)) return;
        const batch = this.pending;
        this.pending = newBatch();
        this.writing = batch;
        this.write(batch).then(() => {
            this.writing = null;
            batch.resolve();
        }, (error) => {
            this.writing = null;
            this.undo(batch, error);
        }).finally(() => {
            if (!isEmpty(this.pending)) this.queueFlush();
        });
    }

    // Every file is synced under its temporary name before any is renamed, so a failure leaves the folder
    // as it was.
    async write(batch) {
        const files = [];
        if (batch.index) files.push({ file: this.indexFile, text: JSON.stringify({ version: STORE_VERSION, ...this.counters }) });
        const removed = [];
        for (const [pk, user] of batch.accounts) {
            if (user) files.push({ file: this.accountFile(pk), text: JSON.stringify(user) });
            else removed.push(this.accountFile(pk));
        }
        const written = await Promise.allSettled(files.map(({ file, text }) => writeTemporary(file, text)));
        const failed = written.find((result) => result.status === "rejected");
        if (failed) {
            await Promise.all(written.filter((result) => result.status === "fulfilled").map((result) => fsp.rm(result.value, { force: true })));
            throw failed.reason;
        }
        if (batch.index) {
            await fsp.rename(written[0].value, this.indexFile);
            await syncFolderOffLoop(this.dataFolder);
        }
        const accountFiles = batch.index ? files.slice(1) : files;
        const temporaries = batch.index ? written.slice(1) : written;
        await Promise.all(accountFiles.map(({ file }, i) => fsp.rename(temporaries[i].value, file)));
        await Promise.all(removed.map((file) => fsp.rm(file, { force: true })));
        await syncFolderOffLoop(this.accountsFolder);
    }

    // The failed batch and the one gathered meanwhile, which was made on top of it, both fail: their
    // accounts are put back as their files have them.
    undo(failed, error) {
        const later = this.pending;
        this.pending = newBatch();
        this.log.warning(`the data folder was not written (${error.message}); ${new Set([...failed.accounts.keys(), ...later.accounts.keys()]).size} accounts are put back as stored`);
        for (const pk of new Set([...failed.accounts.keys(), ...later.accounts.keys()])) this.restore(pk);
        failed.reject(error);
        later.reject(error);
    }

    restore(pk) {
        let stored = null;
        try {
            stored = JSON.parse(fs.readFileSync(this.accountFile(pk), "utf8"));
        } catch (error) {
            if (error.code !== "ENOENT") {
                this.log.warning(`account ${pk} is kept as it is in memory: its file does not read (${error.message})`);
                return;
            }
        }
        const current = this.accounts.get(pk);
        if (stored === null || !isAccount(stored, Number(pk))) {
            this.accounts.delete(pk);
            this.onRestored(null, Number(pk));
            return;
        }
        if (current) {
            for (const key of Object.keys(current)) delete current[key];
            Object.assign(current, stored);
        } else {
            this.accounts.set(pk, stored);
        }
        this.onRestored(this.accounts.get(pk), Number(pk));
    }
}

module.exports = { Store, writeFileDurably };
