// The story mode's requests answer with the holdings they spent, so that the client shows them at once; a
// recalled stage is completed by a cleared play of its picked track, which needs no holding of it.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");
const { play, chartOf, DEAD } = require("./plays");

const ZOVE_CURATION = 7;
const RECALLED = 3;
const COMPLETED = 4;

test("unlocking the chapter, recalling a stage and completing a part each send the spent holding", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("zove", async (server) => {
        const token = await server.signUp("zove01");
        const amountIn = (reply, key) => {
            const line = (reply.updatedUserItems || []).find((entry) => entry.key === key);
            assert.ok(line, `the reply names ${key}: ${JSON.stringify(reply)}`);
            return line.userItem.amount;
        };
        const unlocked = await server.post("zove/chapter/1/unlock", {}, token);
        assert.strictEqual(unlocked.status, 200, unlocked.message);
        assert.strictEqual(amountIn(unlocked, "fragment"), 3000 - 300);

        const lists = await server.get("zove", token);
        const stages = lists.data.zoveStages.filter((stage) => stage.TrackPk === lists.data.zoveParts[0].TrackPk);
        let energy = 30;
        for (const stage of stages) {
            const recalled = await server.post(`zove/stage/${stage.pk}/recall`, { PickedTrackPk: String(stage.curationList[0]) }, token);
            assert.strictEqual(recalled.status, 200, recalled.message);
            energy -= stage.veziraDovova;
            assert.strictEqual(amountIn(recalled, "veziradovova"), energy);
        }
        const refused = await server.post(`zove/stage/${stages[0].pk}/recall`, { PickedTrackPk: String(stages[0].curationList[0]) }, token);
        assert.strictEqual(refused.status, 400);
        assert.strictEqual(refused.updatedUserItems, undefined, "a refusal spends nothing");
        const stateOf = async (stage) => (await server.get("zove", token)).data.userZoveStages.find((entry) => entry.ZoveStagePk === stage.pk).state;
        assert.strictEqual(await stateOf(stages[0]), RECALLED, "a recall alone completes nothing");
        const early = await server.post(`zove/part/${lists.data.zoveParts[0].pk}/complete`, {}, token);
        assert.strictEqual(early.status, 400, "the part waits for its stages' plays");

        // The picked track is of a pack the account has not bought; a failed play completes nothing.
        const picked = chartOf(stages[0].curationList[0]);
        await play(server, token, { score: 100, endState: DEAD, chart: picked, playType: ZOVE_CURATION });
        assert.strictEqual(await stateOf(stages[0]), RECALLED);
        for (const stage of stages) {
            await play(server, token, { score: 900000, chart: chartOf(stage.curationList[0]), playType: ZOVE_CURATION });
            assert.strictEqual(await stateOf(stage), COMPLETED);
        }

        const completed = await server.post(`zove/part/${lists.data.zoveParts[0].pk}/complete`, {}, token);
        assert.strictEqual(completed.status, 200, completed.message);
        assert.strictEqual(amountIn(completed, "fragment"), 3000 - 300 - lists.data.zoveParts[0].price);
    });
});

test("the last part completes the chapter and gives its rewards with the part's price taken", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("zovechapter", async (server) => {
        const token = await server.signUp("zove02");
        assert.strictEqual((await server.post("zove/chapter/1/unlock", {}, token)).status, 200);
        const lists = (await server.get("zove", token)).data;
        let fragments = 3000 - 300;
        let last = null;
        for (const part of lists.zoveParts) {
            for (const stage of lists.zoveStages.filter((entry) => entry.TrackPk === part.TrackPk)) {
                const recalled = await server.post(`zove/stage/${stage.pk}/recall`, { PickedTrackPk: String(stage.curationList[0]) }, token);
                assert.strictEqual(recalled.status, 200, recalled.message);
                await play(server, token, { score: 900000, chart: chartOf(stage.curationList[0]), playType: ZOVE_CURATION });
            }
            last = await server.post(`zove/part/${part.pk}/complete`, {}, token);
            assert.strictEqual(last.status, 200, last.message);
            fragments -= part.price;
        }
        const [chapter] = lists.zoveChapters;
        const reward = chapter.items.find((item) => item.key === "fragment").value;
        const line = last.updatedUserItems.find((entry) => entry.key === "fragment");
        assert.strictEqual(line.userItem.amount, fragments + reward);
        const after = (await server.get("zove", token)).data;
        assert.strictEqual(after.userZoveChapters[0].state, 3, "complete");
    });
});
