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

test("a new account holds the starter packs only; a bought pack brings its songs, charts and character", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const crypto = require("node:crypto");
    const zlib = require("node:zlib");
    const fresh = () => ({ "Custom-RequestId": crypto.randomUUID() });
    const catalogue = require("../sample/catalogue.json");
    await withServer("packs", async (server) => {
        const token = await server.signUp("packs01");
        const initial = await server.get("initialinfo", token);
        const info = JSON.parse(zlib.gunzipSync(Buffer.from(initial.data, "base64")).toString("utf8"));
        const keyOf = new Map(info.items.map((item) => [item.pk, item.key]));
        const held = new Set(info.useritems.map((holding) => keyOf.get(holding.ItemPk)));
        for (const pack of catalogue.packs) {
            const tracks = catalogue.tracks.filter((track) => track.pack === pack.pk);
            const starter = pack.starter === true;
            assert.strictEqual(held.has(pack.key), starter || pack.category === 6, `${pack.key}: a singles pack is held for its tracks`);
            for (const track of tracks) {
                assert.strictEqual(held.has(track.key), starter, track.key);
                for (const chart of track.charts) assert.strictEqual(held.has(`map.${chart.pk}`), starter, `chart ${chart.pk}`);
            }
        }
        assert.ok(!held.has("rootcharacter.zove") && !held.has("character.zove"), "Zove comes with her pack");

        const start = (chart) => server.post("play/start", { mapID: String(chart), trackID: "3", packID: "2", mode: "0", playType: "0", lunaticMode: "0" }, token, fresh());
        assert.strictEqual((await start(30)).status, 400, "a chart of a pack not bought is locked");
        const bought = await server.post("buy/product/2", { amount: "1" }, token, fresh());
        assert.strictEqual(bought.status, 200, bought.message);
        const granted = new Set(bought.updatedUserItems.map((line) => line.key));
        for (const key of ["pack.sample_nightfall", "track.sample_long_shadows", "track.sample_switchback", "map.30", "map.43",
            "character.zove", "rootcharacter.zove"]) assert.ok(granted.has(key), `the pack brings ${key}`);
        assert.strictEqual(bought.updatedUserItems.find((line) => line.key === "fragment").userItem.amount, 3000 - 155);
        assert.strictEqual((await start(30)).status, 200, "its songs play once bought");
        const again = await server.post("buy/product/2", { amount: "1" }, token, fresh());
        assert.strictEqual(again.status, 409, "a pack is bought once");
        // The dark package of a bought pack is owned as well.
        assert.strictEqual((await server.post("buy/product/103", { amount: "1" }, token, fresh())).status, 409);

        const single = await server.post("buy/product/4", { amount: "1" }, token, fresh());
        assert.strictEqual(single.status, 200, single.message);
        assert.deepStrictEqual(new Set(single.updatedUserItems.map((line) => line.key)),
            new Set(["fragment", "track.sample_lantern_walk", "map.110", "map.111", "map.113"]), "a single brings its charts only");
    });
});

test("the sample bundle sells what is left of it once, and an unknown bundle is not sold", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("bundle", async (server) => {
        const signUp = await server.post("auth/signup", { id: "bundle01", pw: "password123" });
        assert.strictEqual(signUp.status, 200, signUp.message);
        const token = signUp.data.token;
        const bought = await server.post("productbundle/buy/1", {}, token);
        assert.strictEqual(bought.status, 200, bought.message);
        const amounts = Object.fromEntries(bought.updatedUserItems.map((line) => [line.key, line.userItem.amount]));
        // Nightfall (155), Open Sea (200) and the dark matter (100), 20 % off.
        assert.strictEqual(amounts.fragment, 3000 - 364);
        assert.strictEqual(amounts.darkmatter, 300);
        for (const key of ["pack.sample_nightfall", "pack.sample_open_sea", "track.sample_tide_clock", "map.63"]) assert.strictEqual(amounts[key], 1, key);
        const again = await server.post("productbundle/buy/1", {}, token);
        assert.strictEqual(again.status, 409);
        assert.strictEqual(again.message, "You own this bundle already.");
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
