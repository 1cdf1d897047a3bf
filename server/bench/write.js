#!/usr/bin/env node
// The time of one account's write (a changed sticker layout saved) in a data folder of 1 account (the
// baseline), 10 and 1,000, in one run. Every account is a heavy one: its three layouts at their bound.
//
//   node server/bench/write.js [--repeat N]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { Accounts, newAccount } = require("../lib/accounts");
const { loadCatalogue } = require("../lib/catalogue");
const { Store } = require("../lib/store");

const COUNTS = [1, 10, 1000];
const silentLog = { info() {}, warning() {} };
const catalogue = loadCatalogue(path.join(__dirname, "..", "sample", "catalogue.json"), os.tmpdir(), () => {});

// A layout of ten stickers padded to the stored bound of 8 KB.
function heavyLayout(variant) {
    const sticker = (index) => ({ Key: `sticker_${index}`, Rotataion: variant, Scale: 100, Reversal: false, PositionX: 0.5, PositionY: 0.5, Alpha: 1, Layer: true });
    const stickers = Array.from({ length: 10 }, (_, index) => sticker(index));
    const padding = 8 * 1024 - JSON.stringify({ ListInfo: stickers }).length;
    stickers[0].Key += "x".repeat(Math.max(0, padding));
    return JSON.stringify({ ListInfo: stickers });
}

// A data folder of `count` such accounts, read by a new store as a start would read it. The accounts past
// the first are copies of it written without the store, as they are only the setting of the write measured.
async function folderOf(count) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), `stand-in-bench-${count}-`));
    const first = new Store(folder, { log: silentLog });
    const accounts = new Accounts({ store: first, catalogue, log: silentLog });
    const user = first.addUser((pk) => {
        const account = newAccount(pk, `bench${pk}`, "scrypt$16384$8$1$c2FsdA==$a2V5");
        accounts.completeHoldings(account);
        for (const deco of account.playDecos) deco.playDecoPlaceData = heavyLayout(0);
        return account;
    });
    for (let pk = 2; pk <= count; ++pk)
        fs.writeFileSync(path.join(folder, "accounts", `${pk}.json`), JSON.stringify({ ...user, pk, uid: user.uid + pk - 1, account: `bench${pk}` }));
    await first.durable();
    fs.rmSync(path.join(folder, "index.json"));
    return { folder, store: new Store(folder, { log: silentLog }) };
}

function percentile(times, share) {
    const sorted = [...times].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

async function main() {
    const at = process.argv.indexOf("--repeat");
    const repeat = at > 0 ? Number(process.argv[at + 1]) : 300;
    const folders = [];
    for (const count of COUNTS) folders.push({ count, ...(await folderOf(count)), times: [] });
    // In turns, so that the disk's changing pace weighs on every count alike.
    for (let i = 0; i < repeat; ++i) {
        for (const entry of folders) {
            const user = entry.store.user(1);
            user.playDecos[0].playDecoPlaceData = heavyLayout(i + 1);
            const started = process.hrtime.bigint();
            entry.store.save(user);
            await entry.store.durable();
            entry.times.push(Number(process.hrtime.bigint() - started) / 1e6);
        }
    }
    const bytes = fs.statSync(path.join(folders[0].folder, "accounts", "1.json")).size;
    const baseline = percentile(folders[0].times, 0.5);
    console.log(`one account's write (${bytes} bytes, synced), ${repeat} times in each folder, milliseconds`);
    console.log("accounts | median | p90 | median / baseline");
    for (const { count, times, folder } of folders) {
        const median = percentile(times, 0.5);
        console.log(`${count} | ${median.toFixed(3)} | ${percentile(times, 0.9).toFixed(3)} | ${(median / baseline).toFixed(2)}`);
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

main().catch((error) => {
    process.stderr.write(`${error.stack || error}\n`);
    process.exit(1);
});
