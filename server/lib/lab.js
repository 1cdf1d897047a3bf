// The research lab: the sample's lab products and missions, each account's research, mission records and
// owned products, and the requests that begin, cancel and pay research and report or buy a product. A
// mission's goal counts the cleared lab plays of its track while its pack is under research; the tracks of
// that pack may be played so without being owned.
"use strict";

const { ApiError, Reply } = require("./http");
const { daysFromStart } = require("./clock");
const { HoldingChange } = require("./holdings");

const SELLING_UNLIMITED = 2;
const PROCEEDING = 0;
const REWARD = 1;
const COMPLETED = 2;
const EMPTY = 0;
const FREE_PLAY = 3;
// PlayType of a lab play of a mission's track, and of its curation play.
const ROZEZUZ_FREE_PLAY = 3;
const ROZEZUZ_CURATION = 4;

// The sample: one product for the last pack, researched by one mission per track of that pack.
function sampleLab(catalogue) {
    // The story mode's packs are no lab products.
    const normal = catalogue.packs.filter((entry) => entry.category === 0);
    const pack = normal[normal.length - 1];
    const required = catalogue.packs[0];
    if (!pack) return { labProducts: [], labMissions: [] };
    const labProducts = [{
        pk: 1, key: pack.packItemKey, order: 0, moneyType: "fragment", price: 300, buyMoneyType: "fragment", buyPrice: 1000,
        PackPk: pack.pk, state: SELLING_UNLIMITED, openDate: daysFromStart(-1), closeDate: daysFromStart(56),
        requiredPackPk: required.pk, items: [{ key: pack.packItemKey, value: 1 }, { key: "fragment", value: 500 }], hasLinkedMelody: false,
    }];
    const labMissions = catalogue.tracks.filter((track) => track.PackPk === pack.pk).map((track, order) => ({
        pk: order + 1, PackPk: pack.pk, order, moneyType: "fragment", price: 100 + 50 * order, category0: FREE_PLAY, goal0: 1,
        category1: EMPTY, goal1: 0, storyCategory: "article", hasCuration: false,
    }));
    return { labProducts, labMissions };
}

// An account's lab: the product and mission under research (0 for none), its mission records and products.
function labOf(user) {
    if (!user.lab || typeof user.lab !== "object")
        user.lab = { onResearchLabProductPkOrZero: 0, onResearchLabMissionPkOrZero: 0, missions: [], products: [] };
    return user.lab;
}

function labFor(catalogue) {
    const sample = sampleLab(catalogue);
    const collections = {
        labProducts: () => sample.labProducts,
        labMissions: () => sample.labMissions,
        userLabProducts: (user) => labOf(user).products,
        userLabMissions: (user) => labOf(user).missions,
    };
    // The profile's research members.
    const researchOf = (user) => {
        const lab = labOf(user);
        return { onResearchLabProductPkOrZero: lab.onResearchLabProductPkOrZero, onResearchLabMissionPkOrZero: lab.onResearchLabMissionPkOrZero };
    };

    const byPk = (list, text, what) => {
        const pk = /^\d{1,15}$/.test(text) ? Number(text) : NaN;
        const found = list.find((entry) => entry.pk === pk);
        if (!found) throw new ApiError(404, `There is no such ${what}.`);
        return found;
    };
    const missionsOf = (product) => sample.labMissions.filter((mission) => mission.PackPk === product.PackPk)
        .sort((a, b) => a.order - b.order);
    const recordOf = (user, mission) => labOf(user).missions.find((record) => record.LabMissionPk === mission.pk);
    const owned = (user, product) => labOf(user).products.some((entry) => entry.LabProductPk === product.pk);
    // The first mission of the pack not yet paid, or 0.
    const nextMission = (user, product) => {
        const open = missionsOf(product).find((mission) => { const record = recordOf(user, mission); return !record || record.state !== COMPLETED; });
        return open ? open.pk : 0;
    };
    // Owns the product and takes its reward lines; the reply carries the new record and the changed items.
    const own = (user, product, change) => {
        for (const reward of product.items) change.grant(reward.key, reward.value);
        const record = { pk: user.pk * 100 + product.pk, UserPk: user.pk, LabProductPk: product.pk };
        labOf(user).products.push(record);
        return record;
    };

    const researchedPack = (user) => {
        const product = sample.labProducts.find((entry) => entry.pk === labOf(user).onResearchLabProductPkOrZero);
        return product ? product.PackPk : 0;
    };
    // A lab play of a track of the pack under research needs no holding of the track.
    const mayPlay = (user, play) => (play.playType === ROZEZUZ_FREE_PLAY || play.playType === ROZEZUZ_CURATION) &&
        play.packPk !== 0 && play.packPk === researchedPack(user);
    // A cleared lab play of a mission's track counts towards the mission's play goals; the reply's flag
    // says when that met them.
    const recordPlay = (user, play) => {
        if (play.playType !== ROZEZUZ_FREE_PLAY || play.packPk !== researchedPack(user)) return {};
        const track = catalogue.trackByPk.get(play.trackPk);
        const mission = sample.labMissions.find((entry) => entry.PackPk === play.packPk && track && entry.order === track.stageNum);
        const record = mission && recordOf(user, mission);
        if (!record || record.state !== PROCEEDING) return {};
        for (const goal of [0, 1]) {
            if (mission[`category${goal}`] === FREE_PLAY) record[`current${goal}`] = Math.min(record[`current${goal}`] + 1, mission[`goal${goal}`]);
        }
        if (record.current0 < mission.goal0 || record.current1 < mission.goal1) return {};
        record.state = REWARD;
        return { isMissionResearchable: true };
    };

    const routes = (store) => [
        {
            method: "POST", path: "/api/lab/product/{labProductID}/beginResearch", auth: true, handler: ({ user, params }) => {
                const product = byPk(sample.labProducts, params.labProductID, "lab product");
                const lab = labOf(user);
                if (owned(user, product)) throw new ApiError(400, "You own this product already.");
                if (lab.onResearchLabProductPkOrZero !== 0 && lab.onResearchLabProductPkOrZero !== product.pk)
                    throw new ApiError(400, "Another product is under research; cancel it first.");
                if (!new HoldingChange(catalogue, user).owns(catalogue.packs.find((pack) => pack.pk === product.requiredPackPk).packItemKey))
                    throw new ApiError(400, "This research needs another pack first.");
                for (const mission of missionsOf(product)) {
                    if (recordOf(user, mission)) continue;
                    lab.missions.push({ pk: user.pk * 1000 + mission.pk, state: PROCEEDING, current0: 0, current1: 0, LabMissionPk: mission.pk });
                }
                lab.onResearchLabProductPkOrZero = product.pk;
                lab.onResearchLabMissionPkOrZero = nextMission(user, product);
                store.save(user);
                return researchOf(user);
            },
        },
        {
            method: "POST", path: "/api/lab/product/{labProductID}/cancelResearch", auth: true, handler: ({ user, params }) => {
                const product = byPk(sample.labProducts, params.labProductID, "lab product");
                const lab = labOf(user);
                if (lab.onResearchLabProductPkOrZero !== product.pk) throw new ApiError(400, "This product is not under research.");
                lab.onResearchLabProductPkOrZero = 0;
                lab.onResearchLabMissionPkOrZero = 0;
                store.save(user);
                return researchOf(user);
            },
        },
        {
            method: "POST", path: "/api/lab/mission/{labMissionID}/research", auth: true, handler: ({ user, params }) => {
                const mission = byPk(sample.labMissions, params.labMissionID, "lab mission");
                const record = recordOf(user, mission);
                if (!record || record.state === PROCEEDING) throw new ApiError(400, "This mission's goals are not met yet.");
                if (record.state === COMPLETED) throw new ApiError(400, "This mission is completed already.");
                const change = new HoldingChange(catalogue, user);
                change.spend(mission.moneyType, mission.price);
                const updatedUserItems = change.commit();
                record.state = COMPLETED;
                const product = sample.labProducts.find((entry) => entry.PackPk === mission.PackPk);
                labOf(user).onResearchLabMissionPkOrZero = product ? nextMission(user, product) : 0;
                store.save(user);
                return new Reply({ onResearchLabMissionPkOrZero: labOf(user).onResearchLabMissionPkOrZero }, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/lab/product/{labProductID}/report", auth: true, handler: ({ user, params }) => {
                const product = byPk(sample.labProducts, params.labProductID, "lab product");
                if (owned(user, product)) throw new ApiError(400, "You own this product already.");
                if (missionsOf(product).some((mission) => { const record = recordOf(user, mission); return !record || record.state !== COMPLETED; }))
                    throw new ApiError(400, "Every mission must be completed first.");
                const change = new HoldingChange(catalogue, user);
                change.spend(product.moneyType, product.price);
                const userLabProduct = own(user, product, change);
                const updatedUserItems = change.commit();
                const lab = labOf(user);
                lab.onResearchLabProductPkOrZero = 0;
                lab.onResearchLabMissionPkOrZero = 0;
                store.save(user);
                return new Reply({ ...researchOf(user), userLabProduct }, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/lab/product/{labProductID}/buy", auth: true, handler: ({ user, params }) => {
                const product = byPk(sample.labProducts, params.labProductID, "lab product");
                if (owned(user, product)) throw new ApiError(400, "You own this product already.");
                const change = new HoldingChange(catalogue, user);
                change.spend(product.buyMoneyType, product.buyPrice);
                const userLabProduct = own(user, product, change);
                const updatedUserItems = change.commit();
                const lab = labOf(user);
                if (lab.onResearchLabProductPkOrZero === product.pk) lab.onResearchLabProductPkOrZero = 0;
                store.save(user);
                return new Reply({ onResearchLabProductPkOrZero: lab.onResearchLabProductPkOrZero, userLabProduct }, { updatedUserItems });
            },
        },
    ];
    return { collections, routes, researchOf, mayPlay, recordPlay };
}

module.exports = { labFor, labOf };
