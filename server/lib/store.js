// The server's state: every account with its holdings, records and stored settings, in one JSON file of the
// data folder. Each change is written to a temporary name and renamed over the file, so a crash leaves
// the old state or the new one, never half of it.
"use strict";

const fs = require("fs");
const path = require("path");

const STATE_VERSION = 1;

function emptyState() {
    return { version: STATE_VERSION, nextUserPk: 1, nextRecordPk: 1, users: {} };
}

class Store {
    // `reset`: start from an empty state, whatever the file holds.
    constructor(dataFolder, { reset = false, log } = {}) {
        this.file = path.join(dataFolder, "state.json");
        fs.mkdirSync(dataFolder, { recursive: true });
        this.state = reset ? emptyState() : Store.read(this.file, log);
        if (reset) this.save();
    }

    static read(file, log) {
        let text;
        try {
            text = fs.readFileSync(file, "utf8");
        } catch (error) {
            if (error.code === "ENOENT") return emptyState();
            throw error;
        }
        let state;
        try {
            state = JSON.parse(text);
        } catch (error) {
            // Keep the damaged file for a person to look at rather than overwrite it.
            const kept = `${file}.damaged-${Date.now()}`;
            fs.renameSync(file, kept);
            log.warning(`the state file does not read (${error.message}); kept as ${kept}, starting afresh`);
            return emptyState();
        }
        if (!state || state.version !== STATE_VERSION || typeof state.users !== "object") {
            throw new Error(`${file} is not a state file of this server (version ${state && state.version}); start with --reset`);
        }
        return state;
    }

    save() {
        const temporary = `${this.file}.${process.pid}.tmp`;
        fs.writeFileSync(temporary, JSON.stringify(this.state));
        fs.renameSync(temporary, this.file);
    }

    users() { return Object.values(this.state.users); }
    user(pk) { return this.state.users[String(pk)] || null; }

    addUser(build) {
        const pk = this.state.nextUserPk++;
        const user = build(pk);
        this.state.users[String(pk)] = user;
        this.save();
        return user;
    }

    removeUser(pk) {
        delete this.state.users[String(pk)];
        this.save();
    }

    nextRecordPk() { return this.state.nextRecordPk++; }
}

module.exports = { Store };
