// The character collection: the sample constellation of two characters, the characters an account owns
// with their awakenings, and the requests that unlock a character, take its reverse step and dress it.
"use strict";

const { ApiError, PlainReply, Reply } = require("./http");
const { Category } = require("./catalogue");
const { HoldingChange } = require("./holdings");

const RELEASED = 1;
const REVERSE_STEPS = 6;
// The pieces a reverse step of the sample costs, and the exp thresholds of each step.
const REVERSE_COST = { key: "characterpiece.oruna", amount: 5 };
const LEVEL_EXPS = [100, 300, 600];
const SKILL_ITEM_KEY = "skill.rootcharacter.oruna.reverse.1";

// Members numbered per reverse step: "levelExps0".."levelExps5", "costs1".."costs6".
function perStep(prefix, first, valueOf) {
    return Object.fromEntries(Array.from({ length: REVERSE_STEPS }, (_, step) => [`${prefix}${step + first}`, valueOf(step)]));
}

// The catalogue side, in the members the client reads, in its reading order.
function sampleConstellation(catalogue) {
    // belong: the map space the character's star stands in.
    const character = (pk, root, skin, order, element, belong) => ({
        pk, rootCharacterKey: root, defaultCharacterKey: skin, state: RELEASED, order, belong, releasedAwaken: 0,
        unlockRewardsForShow: [], unlockRewards: [], element,
    });
    const awaken = (pk, root, characterPk, rewardPk) => ({
        pk, rootCharacterKey: root, awakenNum: 0, awakenState: RELEASED, releasedReverse: 2, ConstellCharacterPk: characterPk,
        CharacterLevelSystemPk: 1, CharacterCostSystemPk: 1, CharacterRewardSystemPk: rewardPk,
    });
    const fragment = [{ key: "fragment", value: 100 }];
    const skillReward = [{ key: SKILL_ITEM_KEY, value: 1 }];
    // The favourite tracks: the catalogue's first three.
    const favourites = catalogue.tracks.slice(0, 3).map((track) => track.pk);
    return {
        constellCharacters: [character(1, "rootcharacter.oruna", "character.oruna", 0, 2, 0), character(2, "rootcharacter.zove", "character.zove", 1, 1, 1)],
        characterAwakens: [awaken(1, "rootcharacter.oruna", 1, 1), awaken(2, "rootcharacter.zove", 2, 2)],
        characterConnections: [{
            pk: 1, order: 0, rootCharacterKey: "rootcharacter.oruna", connectionKey: "rootcharacter.zove", state: RELEASED,
            goalAwaken: 0, goalReverse: 1, ConstellCharacterPk: 1,
        }],
        characterStories: [{
            pk: 1, order: 0, rootCharacterKey: "rootcharacter.oruna", storyKey: "constellation.oruna.story.0", state: RELEASED,
            goalAwaken: 0, goalReverse: 0, ConstellCharacterPk: 1, hasStoryItem: false,
        }],
        skills: [{
            pk: 1, skillItemKey: SKILL_ITEM_KEY, isPassive: 1, sourceItemKey: "rootcharacter.oruna",
            conditionKey: "play.combo_visual_multiply", conditionObj: { combo_visual_multiply: { valueType: "multiply", value: 2 } },
        }],
        characterRewardSystems: [
            { pk: 1, ...perStep("rewardsForShow", 1, (step) => (step === 0 ? skillReward : fragment)),
                ...perStep("itemRewards", 1, (step) => (step === 0 ? skillReward : fragment)) },
            { pk: 2, ...perStep("rewardsForShow", 1, () => fragment), ...perStep("itemRewards", 1, () => fragment) },
        ],
        characterLevelSystems: [{ pk: 1, ...perStep("levelExps", 0, () => LEVEL_EXPS) }],
        characterCostSystems: [{ pk: 1, ...perStep("costs", 1, () => [REVERSE_COST]) }],
        characterFavoriteSongs: [{ pk: 1, rootCharacterKey: "rootcharacter.oruna", TrackPks: favourites }],
    };
}

// What an account owns: its characters and their awakenings. Every account starts with the character its
// profile wears, its first step's exp full so that the step can be taken.
function ownedOf(user) {
    if (!user.constellation || typeof user.constellation !== "object") {
        user.constellation = { characters: [], awakens: [] };
        addCharacter(user, { pk: 1, defaultCharacterKey: "character.oruna" }, 1, LEVEL_EXPS[LEVEL_EXPS.length - 1]);
    }
    return user.constellation;
}

function addCharacter(user, character, awakenPk, exp) {
    const owned = user.constellation;
    const entry = {
        pk: user.pk * 100 + character.pk, ConstellCharacterPk: character.pk, characterKey: character.defaultCharacterKey,
        currentAwaken: 0, currentReverse: 0,
    };
    const awaken = { pk: user.pk * 100 + awakenPk, CharacterAwakenPk: awakenPk, awakenNum: 0, ...perStep("currentExp", 0, (step) => (step === 0 ? exp : 0)) };
    owned.characters.push(entry);
    owned.awakens.push(awaken);
    return { entry, awaken };
}

function constellationOf(catalogue) {
    const sample = sampleConstellation(catalogue);
    const collections = {
        ...Object.fromEntries(Object.entries(sample).map(([key, list]) => [key, () => list])),
        // The constellation request names the favourite tracks in the singular.
        characterFavoriteSong: () => sample.characterFavoriteSongs,
        userConstellCharacters: (user) => ownedOf(user).characters,
        userCharacterAwakens: (user) => ownedOf(user).awakens,
    };

    const characterOf = (params) => {
        const pk = /^\d+$/.test(params.characterID) ? Number(params.characterID) : NaN;
        const character = sample.constellCharacters.find((entry) => entry.pk === pk);
        if (!character) throw new ApiError(404, "There is no such character.");
        return character;
    };
    const ownedEntry = (user, character) => {
        const entry = ownedOf(user).characters.find((owned) => owned.ConstellCharacterPk === character.pk);
        if (!entry) throw new ApiError(400, "You have not unlocked this character.");
        return entry;
    };
    const skinsOf = (character) => new Set([character.defaultCharacterKey, ...catalogue.items
        .filter((entry) => entry.category === Category.CHARACTER_SKIN && entry.rootCharacterKey === character.rootCharacterKey)
        .map((entry) => entry.key)]);

    const routes = (store) => [
        {
            method: "POST", path: "/api/constellation/{characterID}/unlock", auth: true, handler: ({ user, params }) => {
                const character = characterOf(params);
                if (ownedOf(user).characters.some((owned) => owned.ConstellCharacterPk === character.pk))
                    throw new ApiError(400, "You have unlocked this character already.");
                if (!new HoldingChange(catalogue, user).owns(character.rootCharacterKey))
                    throw new ApiError(400, "You need this character's item to unlock it.");
                const first = sample.characterAwakens.find((entry) => entry.ConstellCharacterPk === character.pk && entry.awakenNum === 0);
                const { entry, awaken } = addCharacter(user, character, first.pk, 0);
                store.save(user);
                return { userConstellCharacter: entry, userCharacterAwaken: awaken };
            },
        },
        {
            method: "POST", path: "/api/constellation/{characterID}/reverse", auth: true, handler: ({ user, params }) => {
                const character = characterOf(params);
                const entry = ownedEntry(user, character);
                const awaken = sample.characterAwakens.find((stage) =>
                    stage.ConstellCharacterPk === character.pk && stage.awakenNum === entry.currentAwaken);
                if (!awaken || entry.currentReverse >= awaken.releasedReverse) throw new ApiError(400, "No further reverse step is open.");
                const reached = ownedOf(user).awakens.find((owned) => owned.CharacterAwakenPk === awaken.pk);
                const step = entry.currentReverse;
                const levels = sample.characterLevelSystems.find((system) => system.pk === awaken.CharacterLevelSystemPk)[`levelExps${step}`];
                if (!reached || reached[`currentExp${step}`] < levels[levels.length - 1])
                    throw new ApiError(400, "This reverse step needs more experience.");
                const change = new HoldingChange(catalogue, user);
                const costs = sample.characterCostSystems.find((system) => system.pk === awaken.CharacterCostSystemPk)[`costs${step + 1}`];
                for (const cost of costs) change.spend(cost.key, cost.amount);
                const rewards = sample.characterRewardSystems.find((system) => system.pk === awaken.CharacterRewardSystemPk)[`itemRewards${step + 1}`];
                for (const reward of rewards) change.grant(reward.key, reward.value);
                const updatedUserItems = change.commit();
                entry.currentReverse += 1;
                store.save(user);
                return new Reply({ userConstellCharacter: entry }, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/constellation/{characterID}/skin/dress", auth: true, handler: ({ user, params, fields }) => {
                const character = characterOf(params);
                const entry = ownedEntry(user, character);
                const key = fields.characterKey;
                if (typeof key !== "string") throw new ApiError(400, "The field \"characterKey\" is missing.");
                if (!skinsOf(character).has(key)) throw new ApiError(400, "That is not a skin of this character.");
                if (key !== character.defaultCharacterKey && !new HoldingChange(catalogue, user).owns(key))
                    throw new ApiError(400, `You do not have "${key}".`);
                entry.characterKey = key;
                // The profile follows when it wears this character.
                const isProfileChanged = skinsOf(character).has(user.profile.characterKey);
                if (isProfileChanged) user.profile.characterKey = key;
                store.save(user);
                return { isProfileChanged, userConstellCharacter: entry };
            },
        },
        {
            // The collection's items: the characters and their skins, as the whole body.
            method: "GET", path: "/api/collection/item", auth: true, handler: () => new PlainReply(catalogue.itemRecords
                .filter((record) => record.category === Category.CHARACTER_SKIN || record.category === Category.ROOT_CHARACTER)),
        },
    ];
    return { collections, routes };
}

module.exports = { constellationOf };
