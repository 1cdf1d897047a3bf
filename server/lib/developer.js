// The test server's developer requests: the offline export's lists and constants, and the item cheats of the
// test-server build (grant and delete an item on the signed-in account), for super accounts only.
"use strict";

const zlib = require("node:zlib");
const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");

const DELETED = 4;
// The client sends a signed 32-bit amount.
const MOST_AMOUNT = 2147483647;

// The constants of "/api/metadata": the initial information's, with the members the offline copy adds.
function offlineMetadata(catalogue) {
    return {
        ...catalogue.metadata,
        newPackReleaseNotices: [],
        specialChartFreePass: { key: "specialchartfreepass", amount: 0 },
        localizationEntries: [],
        ingameActionByPlayType: [],
    };
}

function catalogueItem(catalogue, params) {
    const pk = /^\d{1,12}$/.test(params.itemID) ? Number(params.itemID) : NaN;
    const entry = catalogue.items.find((item) => item.pk === pk);
    if (!entry) throw new ApiError(404, "There is no such item.");
    return entry;
}

// The text of the gzip probe: several scripts, so that the probe tests UTF-8 through the packing.
const GZIP_PROBE_TEXT = "gzip probe · 압축 시험 · 圧縮テスト · 0123456789";

// The gzip probe's data: a text and the same text gzip-packed in base64.
function gzipProbe(text = GZIP_PROBE_TEXT) {
    return { testoriginal: text, testgzip: zlib.gzipSync(Buffer.from(text, "utf8")).toString("base64") };
}

// A numbered request of a request-loss run: answered with its run and number; only numbers are accepted.
function lossProbe(params) {
    const whole = (value) => (/^\d{1,9}$/.test(String(value)) ? Number(value) : NaN);
    const testNum = whole(params.testNum);
    const num = whole(params.num);
    if (Number.isNaN(testNum) || Number.isNaN(num)) throw new ApiError(400, "The run and the number must be whole numbers.");
    return { testNum, num };
}

function developerRoutes({ store, catalogue }) {
    return [
        // The request diagnostics of the test-server build; they send no token.
        { method: "GET", path: "/api/test/loss/{testNum}/{num}", handler: ({ params }) => lossProbe(params) },
        { method: "GET", path: "/api/test/gzip", handler: () => gzipProbe() },
        { method: "GET", path: "/api/track/foroffline", auth: true, handler: () => ({ tracks: catalogue.tracks }) },
        { method: "GET", path: "/api/map/foroffline", auth: true, handler: () => ({ maps: catalogue.maps }) },
        { method: "GET", path: "/api/pack/foroffline", auth: true, handler: () => ({ packs: catalogue.packs }) },
        { method: "GET", path: "/api/metadata", auth: true, gzip: true, handler: () => offlineMetadata(catalogue) },
        {
            method: "POST", path: "/api/useritem/create/{itemID}", auth: true, superOnly: true, handler: ({ user, params, fields }) => {
                const entry = catalogueItem(catalogue, params);
                const amount = /^\d{1,10}$/.test(String(fields.amount)) ? Number(fields.amount) : NaN;
                if (!(amount >= 1)) throw new ApiError(400, "The amount must be a positive whole number.");
                if (amount > MOST_AMOUNT) throw new ApiError(413, "The amount is too large.");
                const change = new HoldingChange(catalogue, user);
                change.grant(entry.key, amount);
                const updatedUserItems = change.commit();
                store.save(user);
                return new Reply({}, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/useritem/delete/{itemID}", auth: true, superOnly: true, handler: ({ user, params }) => {
                const entry = catalogueItem(catalogue, params);
                const holding = user.holdings.find((stored) => stored.ItemPk === entry.pk && stored.state !== DELETED);
                if (!holding) throw new ApiError(400, `You do not have "${entry.key}".`);
                holding.state = DELETED;
                holding.renewedDate = Math.floor(Date.now() / 1000);
                store.save(user);
                const line = { userItem: { ...holding }, key: entry.key, value: 0, defaultGainedAmount: 0, systemGainedAmount: 0,
                    skillBonusGainedAmount: 0, eventGainedAmount: 0, totalGainedAmount: 0 };
                return new Reply({}, { updatedUserItems: [line] });
            },
        },
    ];
}

module.exports = { developerRoutes, offlineMetadata, gzipProbe, lossProbe };
