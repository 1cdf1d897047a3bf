// The server's state in its data folder: a file an account ("accounts/<pk>.json": the account with its
// holdings, records, stored settings, plays and kept answers), "index.json" with the next ids, and the
// journal ("journal.<n>.log") of the changes not yet in those files; all readable by their owner only, as
// accounts hold password hashes. A change is made in memory and named with `save`; the changes of every
// request that ran meanwhile are appended to the journal together, as one line synced once (a group
// commit), off the event loop, and `durable()` says when they are on disk. A crash leaves whole lines and
// at most one torn last line, which is dropped: no answered change is lost. Once the journal is large, the
// accounts it holds are written to their files (to a temporary name, synced, renamed over the old one)
// while a new journal goes on, and it is removed; a start does the same with what it finds. A batch that
// does not write (a read-only or full disk) puts every account it held back as last stored, so memory is
// never ahead of the disk. The one "state.json" of earlier runs is taken over at the first start.
"use strict";

const fs = require("fs");
const fsp = require("fs/promises");
const path = require("path");

const STORE_VERSION = 2;
const LEGACY_VERSION = 1;
const TEMPORARY = /\.\d+\.tmp$/;
const JOURNAL = /^journal\.(\d+)\.log$/;
const JOURNAL_BYTES = 16 * 1024 * 1024;
// Account files written at once by a checkpoint.
const FILES_AT_ONCE = 8;

// Writes all of `text` at the end of `fd`: a write may take part of it only, as on a disk near full.
async function append(fd, text) {
    const bytes = Buffer.from(text);
    for (let at = 0; at < bytes.length;) {
        at += await new Promise((resolve, reject) =>
            fs.write(fd, bytes, at, bytes.length - at, null, (error, written) => (error ? reject(error) : resolve(written))));
    }
}
const datasync = (fd) => new Promise((resolve, reject) => fs.fdatasync(fd, (error) => (error ? reject(error) : resolve())));
const truncate = (fd, size) => new Promise((resolve, reject) => fs.ftruncate(fd, size, (error) => (error ? reject(error) : resolve())));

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
    // `reset`: forget every account first. `journalBytes`: the journal's size past which its accounts are
    // written to their files.
    constructor(dataFolder, { reset = false, log, journalBytes = JOURNAL_BYTES }) {
        this.log = log;
        this.journalBytes = journalBytes;
        this.dataFolder = dataFolder;
        this.pending = newBatch();
        this.writing = null;
        this.flushQueued = false;
        // Counts the changes named, so that a request can tell whether it made one.
        this.changes = 0;
        // Account id -> its JSON text (null: removed) as the journal has it, newer than its file; those of
        // the journal being written to the files meanwhile; a failure that leaves the journal unusable.
        this.journaled = new Map();
        this.checkpointed = new Map();
        this.checkpoint = null;
        this.broken = null;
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
        if (fs.existsSync(this.legacyFile) && index === null) {
            this.takeOver();
        } else {
            if (fs.existsSync(this.legacyFile)) log.warning(`${this.legacyFile} is not read: the accounts of ${dataFolder} are in its "accounts" folder`);
            this.readAccounts();
            const replayed = this.replayJournals();
            this.counters = this.countersAbove(index || {}, replayed || {});
            if (!index || replayed) this.writeIndex();
            if (replayed) this.removeJournals();
        }
        this.openJournal(1);
    }

    journalFile(number) {
        return path.join(this.dataFolder, `journal.${number}.log`);
    }

    journalNumbers() {
        return fs.readdirSync(this.dataFolder).map((name) => JOURNAL.exec(name)).filter(Boolean).map((found) => Number(found[1])).sort((a, b) => a - b);
    }

    // The journals' changes over the accounts of their files, oldest first, each account then written to its
    // file; the next ids they name, or null when there was none. A line that does not read is a write a
    // crash cut short, and it is the last.
    replayJournals() {
        const numbers = this.journalNumbers();
        if (numbers.length === 0) return null;
        const counters = { nextUserPk: 1, nextRecordPk: 1 };
        const changed = new Set();
        let named = false;
        for (const number of numbers) {
            const lines = fs.readFileSync(this.journalFile(number), "utf8").split("\n");
            for (const [at, line] of lines.entries()) {
                if (line === "") continue;
                let record;
                try {
                    record = JSON.parse(line);
                } catch {
                    this.log.warning(`journal ${number}: line ${at + 1} of ${lines.length} does not read (a write cut short); it is dropped`);
                    continue;
                }
                for (const [pk, user] of Object.entries(record.accounts || {})) {
                    changed.add(pk);
                    if (user === null) this.accounts.delete(pk);
                    else if (isAccount(user, Number(pk))) this.accounts.set(pk, user);
                }
                if (record.counters) {
                    named = true;
                    counters.nextUserPk = Math.max(counters.nextUserPk, record.counters.nextUserPk || 1);
                    counters.nextRecordPk = Math.max(counters.nextRecordPk, record.counters.nextRecordPk || 1);
                }
            }
        }
        // An empty journal, as a stop leaves it, is taken up again.
        if (changed.size === 0 && !named) return null;
        for (const pk of changed) {
            const user = this.accounts.get(pk);
            if (user) writeFileDurably(this.accountFile(pk), JSON.stringify(user), { ownerOnly: true });
            else fs.rmSync(this.accountFile(pk), { force: true });
        }
        syncFolder(this.accountsFolder);
        this.log.info(`${changed.size} accounts of the journal written to their files`);
        return counters;
    }

    removeJournals() {
        for (const number of this.journalNumbers()) fs.rmSync(this.journalFile(number), { force: true });
        syncFolder(this.dataFolder);
    }

    // The journal's lines go after those it holds, and a new one's name reaches the disk before any line.
    openJournal(number) {
        const file = this.journalFile(number);
        const made = !fs.existsSync(file);
        this.journalNumber = number;
        this.journalFd = fs.openSync(file, "a", 0o600);
        fs.fchmodSync(this.journalFd, 0o600);
        this.journalSize = fs.fstatSync(this.journalFd).size;
        if (made) syncFolder(this.dataFolder);
    }

    // Oldest first goes the state file of earlier runs, so that a crash half-way never takes it over again.
    forgetEverything() {
        fs.rmSync(this.legacyFile, { force: true });
        for (const number of this.journalNumbers()) fs.rmSync(this.journalFile(number), { force: true });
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
    countersAbove(...stored) {
        const counters = { nextUserPk: 1, nextRecordPk: 1 };
        for (const source of stored) {
            for (const key of Object.keys(counters))
                if (Number.isInteger(source[key])) counters[key] = Math.max(counters[key], source[key]);
        }
        for (const user of this.accounts.values()) {
            counters.nextUserPk = Math.max(counters.nextUserPk, user.pk + 1);
            counters.nextRecordPk = Math.max(counters.nextRecordPk, largestRecordPk(user) + 1);
        }
        return counters;
    }

    writeIndex() {
        writeFileDurably(this.indexFile, this.indexText(), { ownerOnly: true });
    }

    indexText() {
        return JSON.stringify({ version: STORE_VERSION, ...this.counters });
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
        this.changes += 1;
        this.queueFlush();
    }

    // The next ids go in the same journal line as the new account.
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
        this.changes += 1;
        this.queueFlush();
    }

    // A new record id; the caller saves the account that holds it.
    nextRecordPk() {
        this.pending.index = true;
        this.changes += 1;
        this.queueFlush();
        return this.counters.nextRecordPk++;
    }

    // Resolves once every change named so far is on disk; rejects when its write failed, and then the
    // accounts it held are as last stored.
    durable() {
        if (!isEmpty(this.pending)) return this.pending.done;
        if (this.writing) return this.writing.done;
        return Promise.resolve();
    }

    // Resolves once the changes of `user`'s account named so far are on disk, as `durable()` does.
    durableFor(user) {
        const pk = String(user.pk);
        if (this.pending.accounts.has(pk)) return this.pending.done;
        if (this.writing && this.writing.accounts.has(pk)) return this.writing.done;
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

    // One line of the journal, synced: the batch's accounts whole and the next ids. A line half-written by
    // a failure is cut off again; where that fails too, the journal takes no more lines.
    async write(batch) {
        if (this.broken) throw this.broken;
        const texts = new Map();
        for (const [pk, user] of batch.accounts) texts.set(pk, user ? JSON.stringify(user) : null);
        const accounts = [...texts].map(([pk, text]) => `${JSON.stringify(pk)}:${text === null ? "null" : text}`).join(",");
        const line = `{${batch.index ? `"counters":${this.indexText()},` : ""}"accounts":{${accounts}}}\n`;
        const size = this.journalSize;
        try {
            await append(this.journalFd, line);
            await datasync(this.journalFd);
        } catch (error) {
            await truncate(this.journalFd, size).catch((cut) => {
                this.broken = new Error(`the journal could not be cut back after a failed write (${cut.message}); restart the server`);
            });
            throw error;
        }
        this.journalSize += Buffer.byteLength(line);
        for (const [pk, text] of texts) this.journaled.set(pk, text);
        if (this.journalSize > this.journalBytes && !this.checkpoint) this.checkpoint = this.writeCheckpoint().finally(() => { this.checkpoint = null; });
    }

    // The journal's accounts written to their files while a new journal takes the changes; the old journal
    // goes once they are on disk. A failure keeps it, and its accounts are written with the next one.
    async writeCheckpoint() {
        const oldNumber = this.journalNumber;
        const oldFd = this.journalFd;
        this.checkpointed = this.journaled;
        this.journaled = new Map();
        this.openJournal(oldNumber + 1);
        try {
            const entries = [...this.checkpointed];
            for (let i = 0; i < entries.length; i += FILES_AT_ONCE) {
                await Promise.all(entries.slice(i, i + FILES_AT_ONCE).map(async ([pk, text]) => {
                    if (text === null) await fsp.rm(this.accountFile(pk), { force: true });
                    else await fsp.rename(await writeTemporary(this.accountFile(pk), text), this.accountFile(pk));
                }));
            }
            await fsp.rename(await writeTemporary(this.indexFile, this.indexText()), this.indexFile);
            await syncFolderOffLoop(this.accountsFolder);
            await syncFolderOffLoop(this.dataFolder);
            // A journal kept by a failed checkpoint before is written out by this one too.
            for (const number of this.journalNumbers()) if (number <= oldNumber) await fsp.rm(this.journalFile(number), { force: true });
            await syncFolderOffLoop(this.dataFolder);
            fs.close(oldFd, () => {});
            this.checkpointed = new Map();
        } catch (error) {
            this.log.warning(`the journal's accounts were not written to their files (${error.message}); the journal is kept`);
            for (const [pk, text] of this.checkpointed) if (!this.journaled.has(pk)) this.journaled.set(pk, text);
            this.checkpointed = new Map();
            fs.close(oldFd, () => {});
        }
    }

    // The failed batch and the one gathered meanwhile, which was made on top of it, both fail: their
    // accounts are put back as last stored.
    undo(failed, error) {
        const later = this.pending;
        this.pending = newBatch();
        const pks = new Set([...failed.accounts.keys(), ...later.accounts.keys()]);
        this.log.warning(`the data folder was not written (${error.message}); ${pks.size} accounts are put back as stored`);
        for (const pk of pks) this.restore(pk);
        failed.reject(error);
        later.reject(error);
    }

    // The account's last stored text: the journal's, or its file's.
    storedText(pk) {
        if (this.journaled.has(pk)) return this.journaled.get(pk);
        if (this.checkpointed.has(pk)) return this.checkpointed.get(pk);
        try {
            return fs.readFileSync(this.accountFile(pk), "utf8");
        } catch (error) {
            if (error.code === "ENOENT") return null;
            throw error;
        }
    }

    restore(pk) {
        let stored;
        try {
            const text = this.storedText(pk);
            stored = text === null ? null : JSON.parse(text);
        } catch (error) {
            this.log.warning(`account ${pk} is kept as it is in memory: its stored state does not read (${error.message})`);
            return;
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

    // Once the changes are on disk, the journal's accounts go to their files, so a stopped server's folder
    // holds no journal.
    async close() {
        await this.durable().catch(() => {});
        while (this.checkpoint) await this.checkpoint;
        if (this.broken || this.journaled.size === 0) return;
        this.checkpoint = this.writeCheckpoint().finally(() => { this.checkpoint = null; });
        await this.checkpoint;
    }
}

module.exports = { Store, writeFileDurably };
