// The data folder's journal: a line a crash cut short is dropped and the whole ones are taken; a large
// journal goes to the account files while a new one takes the changes.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { Store } = require("../lib/store");
const { temporaryFolder } = require("./serverprocess");

const silentLog = { info() {}, warning() {} };
const journalsOf = (folder) => fs.readdirSync(folder).filter((name) => name.startsWith("journal.")).sort();
const account = (pk) => ({ pk, holdings: [], nickname: "" });

test("after a crash, the journal's whole lines are taken, a torn last one is dropped, and the files hold the result", async () => {
    const folder = temporaryFolder("journal");
    const store = new Store(folder, { log: silentLog });
    const first = store.addUser(account);
    const second = store.addUser(account);
    first.nickname = "Ada";
    store.save(first);
    await store.durable();
    store.removeUser(second.pk);
    await store.durable();
    // The crash came in the middle of the next line.
    fs.appendFileSync(path.join(folder, "journal.1.log"), '{"accounts":{"1":{"pk":1,"holdings":[],"nickname":"Bea"');

    const again = new Store(folder, { log: silentLog });
    assert.deepEqual(again.users().map((user) => [user.pk, user.nickname]), [[1, "Ada"]]);
    assert.equal(again.counters.nextUserPk, 3, "a removed account's id is given again");
    assert.deepEqual(fs.readdirSync(path.join(folder, "accounts")), ["1.json"]);
    assert.equal(JSON.parse(fs.readFileSync(path.join(folder, "accounts", "1.json"), "utf8")).nickname, "Ada");
    assert.deepEqual(journalsOf(folder), ["journal.1.log"]);
    assert.equal(fs.statSync(path.join(folder, "journal.1.log")).size, 0);
    fs.rmSync(folder, { recursive: true, force: true });
});

test("a journal past its size goes to the account files, and a start reads them with the new journal", async () => {
    const folder = temporaryFolder("checkpoint");
    const store = new Store(folder, { log: silentLog, journalBytes: 2000 });
    const user = store.addUser(account);
    for (let i = 0; i < 40; ++i) {
        user.nickname = `name${i}`;
        store.save(user);
        await store.durable();
    }
    while (store.checkpoint) await store.checkpoint;
    const journals = journalsOf(folder);
    assert.ok(!journals.includes("journal.1.log"), `the first journal is still there: ${journals}`);
    assert.match(JSON.parse(fs.readFileSync(path.join(folder, "accounts", "1.json"), "utf8")).nickname, /^name\d+$/);
    user.nickname = "last";
    store.save(user);
    await store.durable();

    const again = new Store(folder, { log: silentLog });
    assert.equal(again.user(1).nickname, "last");
    fs.rmSync(folder, { recursive: true, force: true });
});
