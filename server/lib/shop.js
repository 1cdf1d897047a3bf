// The shop: the products on sale, the player's purchase counts and memberships, and the purchase. The price
// and the membership sale are the server's: the client's "isSubscription" is read for nothing.
"use strict";

const { ApiError, PlainReply, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

const Category = {
    STAR_FRAGMENT: 0, MUSIC_PACK: 1, NOTE_SKIN: 2, PACKAGE: 3, CHARACTER_SKIN: 4, DARKMATTER_PACKAGE: 5, PLAYDECO: 7, CHARMING: 8,
    BACKGROUND: 9, DARK_PACKAGE: 11,
    SINGLE_TRACK: 51, ETC: 900,
};
// The shop groups of the currency and trade shops' tabs.
const Group = { DIRODIVO: 1, STARDUST: 2, GLIMPSE_OF_STAR: 3, ENERGY: 4 };
const State = { RELEASED_NON_CONSUMABLE: 1, RELEASED_CONSUMABLE: 2 };
const Membership = { VOVIRE: 1 };
// The membership's share off music, in single precision as the client shows it.
const VOVIRE_SALE = Math.fround(0.1);
// The most units one purchase may take: the client's amount popup stops at 100.
const MOST_UNITS = 100;

// The members in the order the client's record reads them.
const PRODUCT_MEMBERS = ["pk", "key", "price", "discountedPrice", "category", "state", "moneyType", "ProductGroupPk",
    "requiredItems", "refreshPeriod", "limitCount", "order", "EventBannerPkOrZero", "items", "bonus"];

function product(fields) {
    const complete = { requiredItems: [], refreshPeriod: "", limitCount: 0, EventBannerPkOrZero: 0, bonus: [], ...fields };
    return Object.fromEntries(PRODUCT_MEMBERS.map((key) => [key, complete[key]]));
}

// A product sold once that requires and gives one item.
function ownedOnce({ item, ...fields }) {
    const one = [{ key: item, value: 1 }];
    return product({ ...fields, state: State.RELEASED_NON_CONSUMABLE, requiredItems: one, items: one.map((entry) => ({ ...entry })) });
}

// The sample's products, in the reading order of the client's record.
const PRODUCTS = [
    product({
        pk: 1, key: "product.gachaticket_three", price: 40, discountedPrice: 40, category: Category.ETC,
        state: State.RELEASED_CONSUMABLE, moneyType: "fragment", ProductGroupPk: 3, order: 0,
        items: [{ key: "gachaticket.basic", value: 3 }],
    }),
    product({
        pk: 2, key: "product.sample_nightfall", price: 155, discountedPrice: 155, category: Category.MUSIC_PACK,
        state: State.RELEASED_NON_CONSUMABLE, moneyType: "fragment", ProductGroupPk: 1, order: 1,
        requiredItems: [{ key: "pack.sample_nightfall", value: 1 }, { key: "character.zove", value: 1 }],
        items: [{ key: "pack.sample_nightfall", value: 1 }, { key: "character.zove", value: 1 }],
    }),
    ownedOnce({
        pk: 3, key: "product.sample_open_sea", item: "pack.sample_open_sea", price: 200, discountedPrice: 160, category: Category.MUSIC_PACK,
        moneyType: "fragment", ProductGroupPk: 1, order: 2,
    }),
    // The singles pack's tracks, one by one.
    ownedOnce({
        pk: 4, key: "track.sample_lantern_walk", item: "track.sample_lantern_walk", price: 60, discountedPrice: 45, category: Category.SINGLE_TRACK,
        moneyType: "fragment", ProductGroupPk: 1, order: 1,
    }),
    ownedOnce({
        pk: 5, key: "track.sample_side_street", item: "track.sample_side_street", price: 60, discountedPrice: 60, category: Category.SINGLE_TRACK,
        moneyType: "fragment", ProductGroupPk: 1, order: 2,
    }),
    // Sold only inside the bundle below: in no shop group.
    product({
        pk: 6, key: "product.sample_darkmatter_bonus", price: 100, discountedPrice: 100, category: Category.DARKMATTER_PACKAGE,
        state: State.RELEASED_CONSUMABLE, moneyType: "fragment", ProductGroupPk: 0, order: 0,
        items: [{ key: "darkmatter", value: 300 }],
    }),
    // The trade shop's: five a week for stardust, and tickets for star bits as often as wanted.
    product({
        pk: 7, key: "product.sample_stardust_tickets", price: 20, discountedPrice: 20, category: Category.ETC,
        state: State.RELEASED_NON_CONSUMABLE, moneyType: "stardust.default", ProductGroupPk: Group.STARDUST, order: 0,
        refreshPeriod: "weekly", limitCount: 5, items: [{ key: "gachaticket.basic", value: 1 }],
    }),
    product({
        pk: 8, key: "product.sample_starbit_tickets", price: 15, discountedPrice: 15, category: Category.ETC,
        state: State.RELEASED_CONSUMABLE, moneyType: "starbit.default", ProductGroupPk: Group.GLIMPSE_OF_STAR, order: 0,
        items: [{ key: "gachaticket.basic", value: 1 }],
    }),
    // The currency tab's: dark matter for fragments, and play energy for dark matter.
    product({
        pk: 31, key: "product.sample_darkmatter_pouch", price: 120, discountedPrice: 120, category: Category.DARKMATTER_PACKAGE,
        state: State.RELEASED_CONSUMABLE, moneyType: "fragment", ProductGroupPk: Group.DIRODIVO, order: 0,
        items: [{ key: "darkmatter", value: 60 }],
    }),
    product({
        pk: 32, key: "product.sample_energy_refill", price: 30, discountedPrice: 30, category: Category.ETC,
        state: State.RELEASED_CONSUMABLE, moneyType: "darkmatter", ProductGroupPk: Group.ENERGY, order: 0,
        items: [{ key: "veziradovova", value: 10 }],
    }),
    // The pack tile and detail's: the Daybreak pack, a package of Nightfall and Open Sea with the Dusk
    // background, and Nightfall's dark package. In no shop group: no tab lists them yet.
    ownedOnce({
        pk: 101, key: "product.sample_daybreak", item: "pack.sample_daybreak", price: 120, discountedPrice: 120, category: Category.MUSIC_PACK,
        moneyType: "fragment", ProductGroupPk: 0, order: 3,
    }),
    product({
        pk: 102, key: "product.sample_night_and_sea_set", price: 400, discountedPrice: 300, category: Category.PACKAGE,
        state: State.RELEASED_NON_CONSUMABLE, moneyType: "fragment", ProductGroupPk: 0, order: 4,
        requiredItems: [{ key: "pack.sample_nightfall", value: 1 }, { key: "pack.sample_open_sea", value: 1 }],
        items: [{ key: "pack.sample_nightfall", value: 1 }, { key: "pack.sample_open_sea", value: 1 }, { key: "background.sample_dusk", value: 1 }],
    }),
    ownedOnce({
        pk: 103, key: "product.sample_nightfall_dark", item: "pack.sample_nightfall", price: 90, discountedPrice: 90, category: Category.DARK_PACKAGE,
        moneyType: "darkmatter", ProductGroupPk: 0, order: 5,
    }),
    // A product of each detail kind the shop shows for the sample's items: the note skin tab's glass notes,
    // the trade shop's Zove skin for stardust and its Dusk background for star bits.
    ownedOnce({
        pk: 41, key: "product.sample_glass_notes", item: "playnote.sample_glass", price: 250, discountedPrice: 200, category: Category.NOTE_SKIN,
        moneyType: "fragment", ProductGroupPk: 0, order: 0,
    }),
    ownedOnce({
        pk: 42, key: "product.sample_zove_skin", item: "character.zove", price: 60, discountedPrice: 60, category: Category.CHARACTER_SKIN,
        moneyType: "stardust.default", ProductGroupPk: Group.STARDUST, order: 1,
    }),
    ownedOnce({
        pk: 43, key: "product.sample_dusk_background", item: "background.sample_dusk", price: 40, discountedPrice: 40, category: Category.BACKGROUND,
        moneyType: "starbit.default", ProductGroupPk: Group.GLIMPSE_OF_STAR, order: 1,
    }),
    // The star-bit tab's hit-sound set and sticker, each sold under its item's key (the detail panels load
    // the set's preview and the sticker's template by the product key).
    ownedOnce({
        pk: 44, key: "sfx.sample_chimes", item: "sfx.sample_chimes", price: 30, discountedPrice: 30, category: Category.CHARMING,
        moneyType: "starbit.default", ProductGroupPk: Group.GLIMPSE_OF_STAR, order: 2,
    }),
    ownedOnce({
        pk: 45, key: "playdeco.sample_star", item: "playdeco.sample_star", price: 20, discountedPrice: 20, category: Category.PLAYDECO,
        moneyType: "starbit.default", ProductGroupPk: Group.GLIMPSE_OF_STAR, order: 3,
    }),
];

// The sample's bundles: products sold together at a discount of what is left to buy.
const PRODUCT_BUNDLES = [
    {
        pk: 1, key: "productbundle.sample_night_and_sea", order: 0,
        productKeys: ["product.sample_nightfall", "product.sample_open_sea", "product.sample_darkmatter_bonus"],
        moneyType: "fragment", discountPercentage: 20, state: 1, cashBundleStoreKeys: [],
    },
];

// Where the sample's sold items are obtained (place words of the client): Zove and her skin come with the
// Nightfall pack, Open Sea from the lab's research as well as the shop, the hit-sound set and the sticker
// from the trade shop's product of the pk. State 1: permanent.
const ITEM_OBTAIN_CONDITIONS = [
    { pk: 1, itemKey: "rootcharacter.zove", place: "DirodivoShop", targetPk: 2, state: 1 },
    { pk: 2, itemKey: "character.zove", place: "DirodivoShop", targetPk: 2, state: 1 },
    { pk: 3, itemKey: "pack.sample_nightfall", place: "DirodivoShop", targetPk: 2, state: 1 },
    { pk: 4, itemKey: "pack.sample_open_sea", place: "ZuzuLab", targetPk: 1, state: 1 },
    { pk: 5, itemKey: "pack.sample_open_sea", place: "DirodivoShop", targetPk: 3, state: 1 },
    { pk: 6, itemKey: "track.sample_lantern_walk", place: "DirodivoShop", targetPk: 4, state: 1 },
    { pk: 7, itemKey: "track.sample_side_street", place: "DirodivoShop", targetPk: 5, state: 1 },
    { pk: 8, itemKey: "sfx.sample_chimes", place: "TradeShop", targetPk: 44, state: 1 },
    { pk: 9, itemKey: "playdeco.sample_star", place: "TradeShop", targetPk: 45, state: 1 },
];

// The account's membership records that have not expired.
function activeMemberships(user, now = Date.now()) {
    return (user.memberships || []).filter((record) => Date.parse(record.expireDate) > now);
}

// One unit's price for the account: music costs a tenth of its price less for an active VOVIRE member.
function unitPrice(entry, user) {
    const music = entry.category === Category.MUSIC_PACK || entry.category === Category.SINGLE_TRACK;
    const member = activeMemberships(user).some((record) => record.membershipType === Membership.VOVIRE);
    if (!music || !member) return entry.discountedPrice;
    const sale = Math.trunc(Math.fround(VOVIRE_SALE * Math.fround(entry.price)));
    return Math.max(entry.discountedPrice - sale, 0);
}

function purchaseRecord(user, pk) {
    let record = user.products.find((entry) => entry.ProductPk === pk);
    if (!record) {
        record = { ProductPk: pk, buyCount: 0, periodicBuyCount: 0 };
        user.products.push(record);
    }
    return record;
}

function unitsOf(fields) {
    const text = String(fields.amount ?? "1");
    if (!/^\d{1,9}$/.test(text)) throw new ApiError(400, "The amount is not a number of units.");
    const units = Number(text);
    if (units < 1) throw new ApiError(400, "Buy at least one unit.");
    if (units > MOST_UNITS) throw new ApiError(413, `At most ${MOST_UNITS} units can be bought at once.`);
    return units;
}

function buy({ store, catalogue }, user, params, fields) {
    const entry = /^\d{1,9}$/.test(params.product) ? PRODUCTS.find((p) => p.pk === Number(params.product)) : undefined;
    if (!entry) throw new ApiError(404, "There is no such product.");
    const units = unitsOf(fields);
    const change = new HoldingChange(catalogue, user);
    if (entry.state === State.RELEASED_NON_CONSUMABLE && ownsProduct(change, entry))
        throw new ApiError(409, "You own this product already.");
    const bought = user.products.find((record) => record.ProductPk === entry.pk);
    const count = bought ? (entry.refreshPeriod === "permanent" ? bought.buyCount : bought.periodicBuyCount) : 0;
    if (entry.limitCount > 0 && count + units > entry.limitCount) throw new ApiError(400, "The purchase limit of this product is reached.");
    change.spend(entry.moneyType, unitPrice(entry, user) * units);
    for (const line of [...entry.items, ...entry.bonus]) change.grant(line.key, line.value * units);
    const updatedUserItems = change.commit();
    const record = purchaseRecord(user, entry.pk);
    record.buyCount += units;
    record.periodicBuyCount += units;
    store.save(user);
    return new Reply({ randomItems: [] }, { updatedUserItems });
}

// Owned by the client's rule: a product with required items once the player holds them all.
function ownsProduct(change, entry) {
    return entry.requiredItems.length > 0 && entry.requiredItems.every((required) => change.owns(required.key));
}

// What is left to buy of the bundle, by `owns`, and its price: floor((100 - discount) % of their prices) in
// single precision, as the client shows it. A bundle of which nothing with required items is left is owned.
function bundleSale(entry, owns) {
    const products = entry.productKeys.map((key) => PRODUCTS.find((p) => p.key === key));
    if (products.some((p) => !p)) throw new ApiError(409, "This bundle names a product that is not sold.");
    if (products.every((p) => p.requiredItems.length === 0 || owns(p))) throw new ApiError(409, "You own this bundle already.");
    const left = products.filter((p) => !owns(p));
    const sum = left.reduce((total, p) => total + p.price, 0);
    return { left, price: Math.floor(Math.fround(Math.fround(100 - entry.discountPercentage) * Math.fround(sum)) / 100) };
}

// The bundle's products not yet owned, for floor((100 - discount) % of their prices), in single precision
// as the client shows it; every one of them is granted and counted as bought.
function buyBundle({ store, catalogue }, user, params) {
    const entry = /^\d{1,9}$/.test(params.bundle) ? PRODUCT_BUNDLES.find((b) => b.pk === Number(params.bundle)) : undefined;
    if (!entry || entry.state !== 1) throw new ApiError(404, "There is no such bundle.");
    const change = new HoldingChange(catalogue, user);
    const { left, price } = bundleSale(entry, (p) => ownsProduct(change, p));
    change.spend(entry.moneyType, price);
    for (const p of left) for (const line of [...p.items, ...p.bonus]) change.grant(line.key, line.value);
    const updatedUserItems = change.commit();
    for (const p of left) {
        const record = purchaseRecord(user, p.pk);
        record.buyCount += 1;
        record.periodicBuyCount += 1;
    }
    store.save(user);
    return new Reply({}, { updatedUserItems });
}

function refusal(method, path, status, message) {
    return {
        method, path, auth: true, handler: () => {
            throw new ApiError(status, message);
        },
    };
}

function shopRoutes(context) {
    return [
        { method: "POST", path: "/api/buy/product/{product}", auth: true, handler: ({ user, params, fields }) => buy(context, user, params, fields) },
        { method: "POST", path: "/api/productbundle/buy/{bundle}", auth: true, handler: ({ user, params }) => buyBundle(context, user, params) },
        // Nothing is sold for money, for events or as energy supplies here.
        refusal("POST", "/api/veziradovova/buy", 400, "Astral melody is not sold for money here."),
        refusal("POST", "/api/buy/mossgate/product/{product}", 404, "There is no such event product."),
        refusal("POST", "/api/purchase/product/{product}", 404, "Nothing is sold for money here."),
        refusal("POST", "/api/purchase/trackextreme/{track}", 404, "Nothing is sold for money here."),
        refusal("POST", "/api/userpack/supply/energy", 400, "No pack takes energy here."),
        { method: "GET", path: "/api/purchase/product", auth: true, handler: () => new PlainReply([]) },
    ];
}

module.exports = { shopRoutes, PRODUCTS, PRODUCT_BUNDLES, ITEM_OBTAIN_CONDITIONS, activeMemberships, unitPrice, bundleSale };
