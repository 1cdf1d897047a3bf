// The sample story mode is a story: every story its chapter, parts and stages name has script rows, each
// line in the five languages, its pictures in the content, one choice whose branches meet again; the parts
// carry their texts in the request's language.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { LANGUAGE_COLUMNS } = require("../lib/language");

const ROOT = path.join(__dirname, "..", "..");
const CONTENT = path.join(ROOT, "content");

// The rows the client finds: the sample catalogue's and those of the content's localisation tables, each
// as { key, texts } with a text for every language column.
function storyRowsOfTheWorld() {
    const catalogue = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "catalogue.json"), "utf8"));
    const rows = catalogue.storyRows.map((row) => ({
        key: row.key, where: "the sample catalogue",
        texts: Object.fromEntries(LANGUAGE_COLUMNS.map((column) => [column, row.texts ? row.texts[column] : row.text])),
    }));
    const tables = path.join(CONTENT, "localization");
    for (const file of fs.readdirSync(tables).filter((name) => name.endsWith(".csv"))) {
        const lines = fs.readFileSync(path.join(tables, file), "utf8").split(/\r?\n/);
        const header = lines[0].split(",");
        for (const line of lines.slice(1)) {
            if (!line.startsWith("zove.")) continue;
            // Story rows' keys hold no comma; their texts may be quoted.
            const cells = line.match(/("([^"]|"")*"|[^,]*)(,|$)/g).map((cell) => cell.replace(/,$/, "").replace(/^"|"$/g, "").replace(/""/g, "\""));
            rows.push({ key: cells[0], where: file, texts: Object.fromEntries(LANGUAGE_COLUMNS.map((column) => [column, cells[header.indexOf(column)]])) });
        }
    }
    return rows;
}

// A story's rows: the keys that continue its story key with a row number.
const rowsOf = (rows, story) => rows.filter((row) => row.key.startsWith(`${story}.`) && /^\d+\./.test(row.key.slice(story.length + 1)))
    .map((row) => ({ ...row, segments: row.key.split(".") }));
const actionOf = (row) => row.segments.slice(6).join(".");
const SHOWS_A_LINE = /^(dialogue\.|narration\.\w+\.show|choice\.choiceaddbutton\.)/;

test("every story the sample's chapter, parts and stages name has its rows, each line in the five languages", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("zovestories", async (server) => {
        const token = await server.signUp("zovestories01");
        const { data } = await server.get("zove", token);
        assert.ok(data.zoveParts.length >= 2 && data.zoveStages.length >= data.zoveParts.length);
        const named = [];
        for (const part of data.zoveParts) {
            const stages = data.zoveStages.filter((stage) => stage.TrackPk === part.TrackPk);
            assert.strictEqual(part.startStoryCategory, `zove.initium-${part.order + 1}.0`);
            assert.strictEqual(part.endStoryCategory, `zove.initium-${part.order + 1}.${stages.length + 1}`);
            named.push(part.startStoryCategory, part.endStoryCategory);
            for (const stage of stages) {
                assert.strictEqual(stage.storyCategory, `zove.initium-${part.order + 1}.${stage.order + 1}`);
                named.push(stage.storyCategory);
            }
        }
        assert.strictEqual(new Set(named).size, named.length, "each part and stage has a story of its own");
        // The chapter's opening and closing, numbered before and after its parts.
        named.push("zove.initium-0.0", `zove.initium-${data.zoveParts.length + 1}.0`);

        const rows = storyRowsOfTheWorld();
        const problems = [];
        let choices = 0;
        for (const story of named) {
            const own = rowsOf(rows, story);
            if (own.length < 5) problems.push(`${story} has ${own.length} rows`);
            const numbers = own.map((row) => Number(row.segments[3]));
            if (new Set(numbers).size !== numbers.length) problems.push(`${story} numbers two rows alike`);
            if (!own.some((row) => row.segments[6] === "dialogue")) problems.push(`${story} says nothing`);
            for (const row of own) {
                const shows = SHOWS_A_LINE.test(actionOf(row));
                for (const column of LANGUAGE_COLUMNS) {
                    const text = row.texts[column];
                    if (!text) problems.push(`${row.key} (${row.where}) has no ${column} text`);
                    else if (shows && text === "-") problems.push(`${row.key} (${row.where}) shows no line in ${column}`);
                }
                if (shows && new Set(LANGUAGE_COLUMNS.slice(1).map((column) => row.texts[column])).has(row.texts.en) && /[a-z]{3}/.test(row.texts.en))
                    problems.push(`${row.key} is English in another language`);
                const [command, action, name] = row.segments.slice(6, 9);
                if (command === "asset" && action === "show" && !fs.existsSync(path.join(CONTENT, "sprite", "story", `${name}.svg`)))
                    problems.push(`${row.key} shows ${name}, which is not a picture of content/sprite/story`);
                if (command === "character" && action === "show" && !fs.existsSync(path.join(CONTENT, "sprite", "character", `${name}.svg`)) &&
                    !fs.existsSync(path.join(CONTENT, "sprite", "character", name)))
                    problems.push(`${row.key} shows ${name}, who has no picture in content/sprite/character`);
            }
            // A choice's every option leads to a label of the story, and the branches meet again at a label too.
            const options = own.filter((row) => row.segments[6] === "choice" && row.segments[7] === "choiceaddbutton");
            if (options.length === 0) continue;
            choices += 1;
            const labels = new Set(own.filter((row) => row.segments[6] === "choicevisit").map((row) => row.segments[7]));
            for (const option of options) if (!labels.has(option.segments[9])) problems.push(`${option.key} leads to no label`);
            const joins = own.filter((row) => row.segments[6] === "changeindex");
            if (joins.length === 0 || !joins.every((row) => labels.has(row.segments[7]))) problems.push(`${story}'s branches do not meet again`);
        }
        assert.deepEqual(problems, []);
        assert.ok(choices >= 1, "a story offers a choice");
    });
});

test("the story parts name their song, its artist and their texts in the request's language", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("zoveparts", async (server) => {
        const token = await server.signUp("zoveparts01");
        const partsIn = async (language) => (await server.send("zove", { method: "GET" }, token, { "Accept-Language": language })).data.zoveParts;
        const english = await partsIn("en");
        // Read in turn on one server, each language's initial information is its own, not the one read before.
        const infoIn = async (language) => {
            const compressed = await server.send("initialinfo", { method: "GET" }, token, { "Accept-Language": language });
            return JSON.parse(zlib.gunzipSync(Buffer.from(compressed.data, "base64")));
        };
        assert.deepEqual((await infoIn("en")).zoveParts, english, "the initial information sends them in English");
        const tracks = (await server.get("track", token)).data.tracks;
        for (const [language, column] of [["ko", "ko"], ["jp", "jp"], ["zh-chs", "zh_chs"], ["zh-cht", "zh_cht"]]) {
            const parts = await partsIn(language);
            assert.strictEqual(parts.length, english.length);
            parts.forEach((part, at) => {
                const track = tracks.find((entry) => entry.pk === part.TrackPk);
                assert.ok(track, `part ${at + 1}'s track is in the catalogue`);
                assert.strictEqual(part.artist, track.Artist.name);
                for (const key of ["blockedTitle", "blockedArtist", "blockedComment", "title", "comment"]) {
                    assert.ok(part[key] && part[key] !== "???", `part ${at + 1}'s ${key} in ${column}: ${part[key]}`);
                    if (key !== "title" || column !== "en") assert.notStrictEqual(part[key], english[at][key], `part ${at + 1}'s ${key} is English in ${column}`);
                }
                assert.match(part.comment, /\\n/, "a comment's line break is sent as backslash and n");
            });
            assert.deepEqual((await infoIn(language)).zoveParts, parts, `the initial information sends them in ${column}`);
        }
        assert.strictEqual(english[0].title, tracks.find((entry) => entry.pk === english[0].TrackPk).title);
        assert.strictEqual(new Set(english.map((part) => part.blockedTitle)).size, english.length, "each part has a name of its own");
    });
});
