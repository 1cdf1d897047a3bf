// The shop's price: the server's own membership records decide the music sale, never the client's flag.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { PRODUCTS, PRODUCT_BUNDLES, unitPrice, activeMemberships, bundleSale } = require("../lib/shop");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const member = { memberships: [{ membershipType: 1, expireDate: "2999-01-01T00:00:00Z" }] };
const expired = { memberships: [{ membershipType: 1, expireDate: "2000-01-01T00:00:00Z" }] };
const basic = { memberships: [{ membershipType: 0, expireDate: "2999-01-01T00:00:00Z" }] };

test("a cosmic member pays a tenth of the price less for music, cut toward zero", () => {
    const cases = [
        [{ category: 1, price: 155, discountedPrice: 155 }, member, 140],
        [{ category: 1, price: 199, discountedPrice: 150 }, member, 131],
        [{ category: 51, price: 199, discountedPrice: 150 }, member, 131],
        [{ category: 1, price: 199, discountedPrice: 150 }, basic, 150],
        [{ category: 1, price: 199, discountedPrice: 150 }, expired, 150],
        [{ category: 1, price: 199, discountedPrice: 150 }, {}, 150],
        [{ category: 900, price: 40, discountedPrice: 40 }, member, 40],
        [{ category: 1, price: 100, discountedPrice: 5 }, member, 0],
    ];
    for (const [entry, user, price] of cases) assert.strictEqual(unitPrice(entry, user), price, JSON.stringify([entry, user]));
});

test("only unexpired memberships are the account's", () => {
    assert.strictEqual(activeMemberships(member).length, 1);
    assert.strictEqual(activeMemberships(expired).length, 0);
    assert.strictEqual(activeMemberships({}).length, 0);
});

test("every sample product has the members the client's record reads", () => {
    for (const product of PRODUCTS)
        for (const key of ["pk", "key", "price", "discountedPrice", "category", "state", "moneyType", "ProductGroupPk",
            "requiredItems", "refreshPeriod", "limitCount", "order", "EventBannerPkOrZero", "items", "bonus"])
            assert.ok(key in product, `${product.key} lacks ${key}`);
});

test("a bundle costs its discount off what is left to buy, and is owned once nothing with required items is left", () => {
    const [bundle] = PRODUCT_BUNDLES;
    const owned = (keys) => (product) => keys.includes(product.key);
    // Open Sea (200) and the dark matter (100), 20 % off.
    const { left, price } = bundleSale(bundle, owned(["product.sample_nightfall"]));
    assert.deepStrictEqual(left.map((p) => p.key), ["product.sample_open_sea", "product.sample_darkmatter_bonus"]);
    assert.strictEqual(price, 240);
    assert.strictEqual(bundleSale(bundle, owned([])).price, 364);
    assert.throws(() => bundleSale(bundle, owned(["product.sample_nightfall", "product.sample_open_sea"])), /own this bundle/);
    assert.throws(() => bundleSale({ ...bundle, productKeys: ["product.none"] }, owned([])), /not sold/);
});

test("every sample pack is owned from the start, so the sample bundle is too; an unknown bundle is not sold", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("bundle", async (server) => {
        const signUp = await server.post("auth/signup", { id: "bundle01", pw: "password123" });
        assert.strictEqual(signUp.status, 200, signUp.message);
        const token = signUp.data.token;
        const bought = await server.post("productbundle/buy/1", {}, token);
        assert.strictEqual(bought.status, 409);
        assert.strictEqual(bought.message, "You own this bundle already.");
        assert.strictEqual((await server.post("productbundle/buy/7", {}, token)).status, 404);
        assert.strictEqual((await server.post("productbundle/buy/x", {}, token)).status, 404);
    });
});

test("each currency the shop's screens sell with has a product, and every currency and item sold is in the catalogue", () => {
    const { loadCatalogue } = require("../lib/catalogue");
    const path = require("node:path");
    const catalogue = loadCatalogue(path.join(__dirname, "..", "sample", "catalogue.json"), path.join(__dirname, "no-content"), () => {});
    for (const money of ["fragment", "stardust.default", "starbit.default", "darkmatter"])
        assert.ok(PRODUCTS.some((p) => p.moneyType === money && p.ProductGroupPk > 0), `nothing is sold for ${money}`);
    for (const p of PRODUCTS)
        for (const key of [p.moneyType, ...p.items.map((line) => line.key), ...p.requiredItems.map((line) => line.key)])
            assert.ok(catalogue.itemByKey.has(key), `${p.key} names ${key}, which the catalogue lacks`);
    for (const bundle of PRODUCT_BUNDLES) assert.ok(catalogue.itemByKey.has(bundle.moneyType), bundle.key);
    assert.strictEqual(new Set(PRODUCTS.map((p) => p.pk)).size, PRODUCTS.length, "two products share an id");
});

test("dark matter bought for fragments pays for play energy, and a currency short of the price is refused untouched", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const crypto = require("node:crypto");
    const fresh = () => ({ "Custom-RequestId": crypto.randomUUID() });
    const amounts = (reply) => Object.fromEntries(reply.updatedUserItems.map((line) => [line.key, line.userItem.amount]));
    await withServer("currencies", async (server) => {
        const token = await server.signUp("currency01");
        const pouch = PRODUCTS.find((p) => p.key === "product.sample_darkmatter_pouch");
        const refill = PRODUCTS.find((p) => p.key === "product.sample_energy_refill");
        const short = await server.post(`buy/product/${refill.pk}`, { amount: "1" }, token, fresh());
        assert.strictEqual(short.status, 400);
        assert.strictEqual(short.message, "Not enough darkmatter: 30 needed, 0 held.");

        const matter = await server.post(`buy/product/${pouch.pk}`, { amount: "2" }, token, fresh());
        assert.strictEqual(matter.status, 200, matter.message);
        assert.deepStrictEqual(amounts(matter), { fragment: 3000 - 240, darkmatter: 120 });
        const energy = await server.post(`buy/product/${refill.pk}`, { amount: "1" }, token, fresh());
        assert.strictEqual(energy.status, 200, energy.message);
        assert.deepStrictEqual(amounts(energy), { darkmatter: 90, veziradovova: 40 });

        // Stardust and star bits are held from the start, enough for the trade shop's tickets.
        const stardust = await server.post("buy/product/7", { amount: "2" }, token, fresh());
        assert.strictEqual(stardust.status, 200, stardust.message);
        assert.deepStrictEqual(amounts(stardust), { "stardust.default": 60, "gachaticket.basic": 12 });
        const starbit = await server.post("buy/product/8", { amount: "1" }, token, fresh());
        assert.deepStrictEqual(amounts(starbit), { "starbit.default": 85, "gachaticket.basic": 13 });
    });
});

test("the pack products name packs of the catalogue, a dark package gives its pack, and no two products share a pk", () => {
    const catalogue = require("../sample/catalogue.json");
    const packKeys = new Set(catalogue.packs.map((pack) => pack.key));
    const packProducts = PRODUCTS.filter((product) => [1, 3, 11].includes(product.category));
    assert.deepStrictEqual(new Set(packProducts.map((product) => product.category)), new Set([1, 3, 11]));
    for (const product of packProducts) {
        const packs = product.items.filter((item) => item.key.startsWith("pack."));
        assert.ok(packs.length > 0, `${product.key} gives no pack`);
        for (const item of [...product.items, ...product.requiredItems].filter((line) => line.key.startsWith("pack.")))
            assert.ok(packKeys.has(item.key), `${product.key} names ${item.key}, which is no pack`);
    }
    const packages = PRODUCTS.filter((product) => product.category === 3);
    assert.ok(packages.some((product) => product.items.filter((item) => item.key.startsWith("pack.")).length >= 2));
    const pks = PRODUCTS.map((product) => product.pk);
    assert.strictEqual(new Set(pks).size, pks.length);
});
