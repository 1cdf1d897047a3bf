// --catalogue: the records come from the catalogue it names, whose files are looked for in the content folder.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const sample = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "catalogue.json"), "utf8"));
const EXTRA_TRACK = 900;

// The sample catalogue with one more track, naming the first track's files again.
function writeLargerCatalogue(folder) {
    const catalogue = structuredClone(sample);
    const extra = structuredClone(sample.tracks[0]);
    extra.pk = EXTRA_TRACK;
    extra.key = "track.extra";
    extra.charts = extra.charts.map((chart) => ({ ...chart, pk: EXTRA_TRACK * 10 + chart.mode }));
    catalogue.tracks.push(extra);
    const file = path.join(folder, "catalogue.json");
    fs.writeFileSync(file, JSON.stringify(catalogue));
    return file;
}

async function favouriteStatus(args) {
    const dataFolder = temporaryFolder("catalogue");
    const server = new ServerProcess(dataFolder);
    try {
        await server.start(["--reset", ...args(dataFolder)]);
        const token = await server.signUp("catalogue01");
        return (await server.post(`userfavorite/${EXTRA_TRACK}/add`, {}, token)).status;
    } finally {
        await server.stop();
        fs.rmSync(dataFolder, { recursive: true, force: true });
    }
}

test("a track of the named catalogue is served, and unknown to the sample's", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    assert.equal(await favouriteStatus((folder) => ["--catalogue", writeLargerCatalogue(folder)]), 200);
    assert.notEqual(await favouriteStatus(() => []), 200);
});

test("a catalogue that cannot be read stops the start with its reason", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const dataFolder = temporaryFolder("catalogue-missing");
    const server = new ServerProcess(dataFolder);
    try {
        await assert.rejects(server.start(["--catalogue", path.join(dataFolder, "none.json")]), /none\.json/);
    } finally {
        await server.stop();
        fs.rmSync(dataFolder, { recursive: true, force: true });
    }
});
