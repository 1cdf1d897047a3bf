// The shop's price: the server's own membership records decide the music sale, never the client's flag.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { PRODUCTS, unitPrice, activeMemberships } = require("../lib/shop");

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
