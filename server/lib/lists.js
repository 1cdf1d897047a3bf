// The collections the client keeps: each built in one place from the catalogue and the account, so that the
// initial information and the requests that refresh one list answer the same records.
"use strict";

const { languageColumn } = require("./language");
const { completeBestRecord } = require("./play");
const { PRODUCTS, PRODUCT_BUNDLES, ITEM_OBTAIN_CONDITIONS, activeMemberships } = require("./shop");

const NONE = () => [];

// The members of the records whose stored order differs from the order the client reads them: sent in
// the reading order, so the client finds each member where it looks first. Members not named follow.
const HOLDING_MEMBERS = ["pk", "amount", "ItemPk", "renewedDate", "state", "startDate", "endDate"];
const BEST_RECORD_MEMBERS = ["pk", "TrackPk", "PackPk", "MapPk", "mode", "endState", "lampState", "lunaticLampState",
    "category", "rate", "rank", "score", "perfect", "great", "good", "miss", "maxCombo"];

function inReadingOrder(record, members) {
    const ordered = {};
    for (const key of members) if (key in record) ordered[key] = record[key];
    for (const key of Object.keys(record)) if (!(key in ordered)) ordered[key] = record[key];
    return ordered;
}

const bestRecordsOf = (records) => records.map((record) => inReadingOrder(completeBestRecord(record), BEST_RECORD_MEMBERS));

// Reply key -> the collection for an account. Lists the sample catalogue has nothing for stay empty.
function collectionsOf({ catalogue, accounts, constellation, lab, missions, zove }) {
    return {
        items: () => catalogue.itemRecords,
        useritems: (user) => user.holdings.map((holding) => inReadingOrder(holding, HOLDING_MEMBERS)),
        bestRecords: (user) => bestRecordsOf(user.bestRecords),
        lunaticBestRecords: (user) => bestRecordsOf(user.lunaticBestRecords),
        maps: () => catalogue.maps,
        tracks: () => catalogue.tracks,
        packs: () => catalogue.packs,
        products: () => PRODUCTS,
        userproducts: (user) => user.products,
        userProfile: (user) => accounts.profile(user),
        userPlaySkins: (user) => user.playSkins,
        userPlayDecos: (user) => user.playDecos,
        stickers: () => catalogue.stickers,
        achievements: NONE,
        ...missions.collections,
        ...lab.collections,
        ...zove.collections,
        userfavorites: (user) => user.favorites.map((trackPk) => ({ TrackPk: trackPk })),
        ...constellation.collections,
        gachas: () => catalogue.gachas,
        gachaGradePercentages: () => catalogue.gachaGradePercentages,
        gachaItems: () => catalogue.gachaItems,
        gachaBonusItems: () => catalogue.gachaBonusItems,
        gachaAccumulativeItems: NONE,
        gachaStepUps: () => catalogue.gachaStepUps,
        userGachas: (user) => Object.values(user.gachas),
        userGachaAccumulativeItems: NONE,
        battlePasses: () => catalogue.battlePasses,
        battlePassRewardItems: () => catalogue.battlePassRewardItems,
        userBattlePassRewardItems: (user) => Object.values(user.battlePassClaims),
        battlePassMissions: () => catalogue.battlePassMissions,
        userMemberships: (user) => activeMemberships(user),
        taskEvents: () => catalogue.taskEvents,
        productBundles: () => PRODUCT_BUNDLES,
        itemObtainConditions: () => ITEM_OBTAIN_CONDITIONS,
    };
}

// The collections that read no account: the same for every player while the catalogue is unchanged.
const SHARED_KEYS = ["items", "maps", "tracks", "packs", "products", "achievements", "missions", "labProducts", "labMissions",
    "zoveChapters", "zoveParts", "zoveStages", "constellCharacters", "characterAwakens", "characterConnections",
    "characterStories", "skills", "characterRewardSystems", "characterLevelSystems", "characterCostSystems",
    "characterFavoriteSongs", "characterFavoriteSong", "gachas", "gachaGradePercentages", "gachaItems", "gachaBonusItems",
    "gachaAccumulativeItems", "gachaStepUps", "battlePasses", "battlePassRewardItems", "battlePassMissions", "taskEvents",
    "performerLevels", "performerHurdleMissions", "productBundles", "itemObtainConditions"];

// The keys of the collections in the initial information; the rest arrive with their own requests.
const INITIAL_INFO_KEYS = ["items", "useritems", "bestRecords", "lunaticBestRecords", "maps", "tracks", "packs", "products",
    "userproducts", "userProfile", "userPlaySkins", "userPlayDecos", "stickers", "achievements", "missions", "labProducts",
    "userLabProducts", "labMissions", "userLabMissions", "zoveChapters", "userZoveChapters", "zoveParts", "userZoveParts",
    "zoveStages", "userZoveStages", "userfavorites", "constellCharacters", "characterAwakens", "characterConnections",
    "characterStories", "skills", "userConstellCharacters", "userCharacterAwakens", "characterRewardSystems",
    "characterLevelSystems", "characterCostSystems", "characterFavoriteSongs", "gachas", "gachaGradePercentages",
    "gachaItems", "gachaBonusItems", "gachaAccumulativeItems", "gachaStepUps", "userGachas", "battlePasses",
    "battlePassRewardItems", "userBattlePassRewardItems", "battlePassMissions", "userMemberships", "taskEvents",
    "performerLevels", "userPerformerLevelRewards", "performerHurdleMissions", "productBundles", "itemObtainConditions"];

// The requests that re-read collections: method GET, the path, the reply keys, and whether "data" is compressed.
const LIST_REQUESTS = [
    ["/api/item", ["items"]],
    ["/api/useritem", ["useritems"], true],
    ["/api/track", ["tracks"]],
    ["/api/map", ["maps"]],
    ["/api/pack", ["packs"]],
    ["/api/product", ["products"]],
    ["/api/userproduct", ["userproducts"]],
    ["/api/bestrecord", ["bestRecords"]],
    ["/api/achievement/raw", ["achievements"]],
    ["/api/mission", ["missions"]],
    ["/api/userfavorite", ["userfavorites"]],
    ["/api/userMembership", ["userMemberships"]],
    ["/api/lab", ["labProducts", "userLabProducts", "labMissions", "userLabMissions"]],
    ["/api/lab/userlabmission", ["userLabMissions"]],
    ["/api/zove", ["zoveChapters", "userZoveChapters", "zoveParts", "userZoveParts", "zoveStages", "userZoveStages"]],
    ["/api/constellation", ["constellCharacters", "characterAwakens", "characterConnections", "characterStories", "skills",
        "userConstellCharacters", "userCharacterAwakens", "characterRewardSystems", "characterLevelSystems",
        "characterCostSystems", "characterFavoriteSong"]],
    ["/api/gacha", ["gachas", "gachaGradePercentages", "gachaItems", "gachaBonusItems", "gachaAccumulativeItems",
        "gachaStepUps", "userGachas", "userGachaAccumulativeItems"]],
];

// `keys` of the account's collections as one object; the texts a collection has in every language in
// `column`'s.
function pick(collections, user, keys, column = "en") {
    return Object.fromEntries(keys.map((key) => [key, collections[key](user, column)]));
}

function listRoutes(collections) {
    return LIST_REQUESTS.map(([path, keys, gzip = false]) => ({
        method: "GET", path, auth: true, gzip, handler: ({ user, headers }) => pick(collections, user, keys, languageColumn(headers)),
    }));
}

module.exports = { collectionsOf, INITIAL_INFO_KEYS, SHARED_KEYS, listRoutes, pick };
