// The chart tools' stage-action board: assignments made per play type and changed one at a time, and the
// fields it refuses.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { IngameActionBoard } = require("../lib/ingameaction");

const catalogue = { mapByPk: new Map([[40, { pk: 40 }]]) };

test("a creation assigns the action once per play type and an update changes only its assignment", () => {
    const board = new IngameActionBoard(catalogue);
    const { ingameActionByPlayTypes: made } = board.create({ mapID: "40", ingameActionKey: "idol_effect", playTypes: "[0,3,0]" });
    assert.deepStrictEqual(made.map((record) => [record.MapPk, record.playType, record.state]), [[40, 0, 0], [40, 3, 0]]);
    assert.notStrictEqual(made[0].pk, made[1].pk);

    const { ingameActionByPlayType: changed } = board.update({ ingameActionID: String(made[1].pk) },
        { state: "1", ingameActionKey: "slide_comment", playType: "4", isTargetExist: "1", targetPks: "[5,6]" });
    assert.deepStrictEqual([changed.state, changed.ingameActionKey, changed.playType, changed.isTargetExist, changed.targetPks],
        [1, "slide_comment", 4, true, [5, 6]]);
    assert.strictEqual(board.records[0].ingameActionKey, "idol_effect", "the other assignment is untouched");
    changed.targetPks.push(7);
    assert.deepStrictEqual(board.records[1].targetPks, [5, 6], "a reply is a copy");
});

test("the board refuses unknown charts and assignments and malformed fields", () => {
    const board = new IngameActionBoard(catalogue);
    const good = { mapID: "40", ingameActionKey: "idol_effect", playTypes: "[0]" };
    const { ingameActionByPlayTypes: [made] } = board.create(good);
    const update = { state: "0", ingameActionKey: "k", playType: "0", isTargetExist: "0", targetPks: "[]" };
    const refusals = [
        [() => board.create({ ...good, mapID: "41" }), 404],
        [() => board.create({ ...good, mapID: "4x" }), 400],
        [() => board.create({ ...good, ingameActionKey: "" }), 400],
        [() => board.create({ ...good, ingameActionKey: "k".repeat(101) }), 413],
        [() => board.create({ ...good, playTypes: "0,3" }), 400],
        [() => board.create({ ...good, playTypes: "{\"a\":1}" }), 400],
        [() => board.create({ ...good, playTypes: "[1.5]" }), 400],
        [() => board.create({ ...good, playTypes: "[-1]" }), 400],
        [() => board.update({ ingameActionID: String(made.pk + 1) }, update), 404],
        [() => board.update({ ingameActionID: String(made.pk) }, { ...update, state: "2" }), 400],
        [() => board.update({ ingameActionID: String(made.pk) }, { ...update, isTargetExist: "true" }), 400],
        [() => board.update({ ingameActionID: String(made.pk) }, { ...update, targetPks: "[\"5\"]" }), 400],
        [() => board.update({ ingameActionID: String(made.pk) }, { ...update, targetPks: JSON.stringify(new Array(1001).fill(1)) }), 413],
    ];
    for (const [attempt, status] of refusals) assert.throws(attempt, (error) => error.status === status, attempt.toString());
    assert.strictEqual(board.records.length, 1);
    assert.strictEqual(board.records[0].state, 0);
});
