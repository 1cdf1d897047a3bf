// The sample team competition and its setting: read against the sample catalogue's items, its days turned
// into dates around the server's start, and nothing with the setting at 0.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { loadTeamCompetition } = require("../lib/teamcompetition");

const catalogue = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "catalogue.json"), "utf8"));
// The base currency every catalogue holds beside its own items.
const itemByKey = new Map([["fragment", { key: "fragment" }], ...catalogue.items.map((item) => [item.key, item])]);

test("the sample team competition runs unless its setting is 0 and names only the catalogue's items", () => {
    assert.equal(loadTeamCompetition(undefined, itemByKey, { TONVALE_SAMPLE_TEAM_COMPETITION: "0" }), null);
    const before = require("../lib/clock").startedAt;
    const sample = loadTeamCompetition(undefined, itemByKey, {});
    assert.ok(sample);
    assert.equal(sample.event.eventKey, "starfall");
    // Open three and a half days ago, closing in three: a running event with three results behind it.
    assert.ok(Date.parse(sample.event.openDate) < before - 3 * 24 * 3600 * 1000);
    assert.ok(Date.parse(sample.event.closeDate) > before);
    assert.ok(Date.parse(sample.event.rewardEndDate) > Date.parse(sample.event.closeDate));
    assert.deepEqual(sample.teams.map((team) => team.symbolItemKey).every((key) => itemByKey.has(key)), true);
    assert.deepEqual(sample.rankingRewards.filter((band) => band.CompetitionTeamPk === 1).map((band) => [band.startPosition, band.endPosition]),
        [[1, 1], [2, 3], [4, 10]]);
    // A catalogue's own entry wins over the setting.
    const own = loadTeamCompetition({ ...sample.entry, key: "own" }, itemByKey, {});
    assert.equal(own.event.eventKey, "own");
});

test("a sample band that names an unknown item is refused", () => {
    const entry = { ...loadTeamCompetition(undefined, itemByKey, {}).entry };
    entry.rankingRewards = [{ pk: 1, team: 1, start: 1, end: 1, rewards: [["nothing.here", 1]] }];
    assert.throws(() => loadTeamCompetition(entry, itemByKey, {}), /nothing\.here/);
});
