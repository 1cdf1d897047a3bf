// The star-bit tab's hit-sound set and sticker: each is listed on its tab, not held by a new account, sold once
// for star bits, and grants its item; the item's obtain condition leads to its product, and the sticker has the
// record the sticker list filters by.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const crypto = require("node:crypto");
const zlib = require("node:zlib");
const { PRODUCTS, ITEM_OBTAIN_CONDITIONS } = require("../lib/shop");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

// The product's category, its item and that item's catalogue category.
const KINDS = [
    { key: "sfx.sample_chimes", category: 8, itemCategory: 303 },
    { key: "playdeco.sample_star", category: 7, itemCategory: 450 },
];
const GLIMPSE_OF_STAR = 3;

test("the hit-sound set and the sticker sell once for star bits and grant their item", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const fresh = () => ({ "Custom-RequestId": crypto.randomUUID() });
    await withServer("shopkinds", async (server) => {
        const token = await server.signUp("kinds01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        const itemByKey = new Map(info.items.map((item) => [item.key, item]));
        const held = new Set(info.useritems.map((holding) => holding.ItemPk));
        // The sticker list finds the sticker's record to filter it by its groups.
        assert.deepStrictEqual(info.stickers, [{ stickerItemKey: "playdeco.sample_star", belongs: [99] }]);
        let starBits = info.useritems.find((holding) => holding.ItemPk === itemByKey.get("starbit.default").pk).amount;
        for (const kind of KINDS) {
            const product = PRODUCTS.find((p) => p.key === kind.key);
            assert.ok(product, `no product sells ${kind.key}`);
            assert.strictEqual(product.category, kind.category, kind.key);
            assert.strictEqual(product.ProductGroupPk, GLIMPSE_OF_STAR, `${kind.key} is on the star-bit tab`);
            assert.strictEqual(product.moneyType, "starbit.default", kind.key);
            const item = itemByKey.get(kind.key);
            assert.ok(item, `${kind.key} is in the catalogue`);
            assert.strictEqual(item.category, kind.itemCategory, kind.key);
            assert.ok(!held.has(item.pk), `a new account does not hold ${kind.key}`);
            const obtain = ITEM_OBTAIN_CONDITIONS.find((condition) => condition.itemKey === kind.key);
            assert.deepStrictEqual([obtain?.place, obtain?.targetPk], ["TradeShop", product.pk], kind.key);

            const bought = await server.post(`buy/product/${product.pk}`, { amount: "1" }, token, fresh());
            assert.strictEqual(bought.status, 200, bought.message);
            const amounts = Object.fromEntries(bought.updatedUserItems.map((line) => [line.key, line.userItem.amount]));
            starBits -= product.discountedPrice;
            assert.deepStrictEqual(amounts, { "starbit.default": starBits, [kind.key]: 1 }, kind.key);
            const again = await server.post(`buy/product/${product.pk}`, { amount: "1" }, token, fresh());
            assert.strictEqual(again.status, 409, `${kind.key} is sold once`);
        }
        const after = JSON.parse(zlib.gunzipSync(Buffer.from((await server.get("initialinfo", token)).data, "base64")).toString("utf8"));
        for (const kind of KINDS) {
            const holding = after.useritems.find((line) => line.ItemPk === itemByKey.get(kind.key).pk);
            assert.strictEqual(holding?.amount, 1, `${kind.key} is held after the purchase`);
        }
    });
});
