// The sample catalogue as the game's records: items, packs, tracks, charts, lotteries, battle passes and the
// server constants, built from sample/catalogue.json, whose files content-tool writes.
"use strict";

const fs = require("fs");
const path = require("path");
const { daysFromStart } = require("./clock");

// Item categories of the catalogue.
const Category = {
    STAR_FRAGMENT: 0, PACK: 50, TRACK: 51, MAP: 52, BUFF: 100, ENERGY: 101, TASKEVENT_GAUGE: 104,
    PERIODICCLEARTICKET_DAILY: 105, PERIODICCLEARTICKET_WEEKLY: 106, BATTLEPASS_EXP: 111, UNLOCK_TICKET: 200,
    INGAME_CHARMING: 303, CHARACTER_PIECE: 405, ROOTCHARACTER_PIECE: 411, BATTLEPASS_ROYALTICKET: 800,
    PROFILE_TITLE: 400, PROFILE_ICON: 401, PROFILE_BORDER: 402, PROFILE_BACKGROUND: 403, CHARACTER_SKIN: 404, ROOT_CHARACTER: 410,
    STICKER: 450, PLAY_NOTE: 451, PLAY_BACKGROUND: 452, PLAY_SCOUTER: 453, PLAY_COMBOJUDGE: 454, PLAY_GEAR: 455,
    PLAY_PULSEEFFECT: 456, PLAY_OFFSETSIGN: 457, PLAY_SPEEDCHANGEMARKER: 458, PLAY_HITEFFECT: 459,
};

// The play energy: every account holds it full.
const ENERGY_KEY = "veziradovova";
const ENERGY_MAX = 30;
const ENERGY_REGEN_SECONDS = 600;
// What each player of a friend play pays, in play energy.
const FRIEND_PLAY_COST = { key: ENERGY_KEY, price: 5 };

// What every account starts with and shows: the profile's and the play skin's default parts.
const PROFILE_DEFAULTS = {
    iconKey: "icon.default", titleKey: "title.default", iconBorderKey: "iconborder.default",
    backgroundKey: "background.default", characterKey: "character.oruna",
};
const PLAY_SKIN_DEFAULTS = {
    noteItemKey: "playnote.default", backgroundItemKey: "playbackground.default", scouterItemKey: "playscouter.default",
    comboJudgeItemKey: "playcombojudge.default", gearItemKey: "playgear.default", pulseEffectItemKey: "playpulseeffect.default",
    offsetSignItemKey: "playoffsetsign.default", speedChangeMarkerItemKey: "playspeedchangemarker.default",
    hitEffectItemKey: "playhiteffect.default",
};
const PLAY_SKIN_PRESETS = 3;

// Fixed item ids, so that the holdings of a stored account keep pointing at the same items.
const BASE_ITEMS = [
    [1, ENERGY_KEY, Category.ENERGY],
    [2, "fragment", Category.STAR_FRAGMENT],
    [3, "sfx.default", Category.INGAME_CHARMING],
    [10, PROFILE_DEFAULTS.iconKey, Category.PROFILE_ICON],
    [11, PROFILE_DEFAULTS.titleKey, Category.PROFILE_TITLE],
    [12, PROFILE_DEFAULTS.iconBorderKey, Category.PROFILE_BORDER],
    [13, PROFILE_DEFAULTS.backgroundKey, Category.PROFILE_BACKGROUND],
    [14, PROFILE_DEFAULTS.characterKey, Category.CHARACTER_SKIN, "rootcharacter.oruna"],
    [20, PLAY_SKIN_DEFAULTS.noteItemKey, Category.PLAY_NOTE],
    [21, PLAY_SKIN_DEFAULTS.backgroundItemKey, Category.PLAY_BACKGROUND],
    [22, PLAY_SKIN_DEFAULTS.scouterItemKey, Category.PLAY_SCOUTER],
    [23, PLAY_SKIN_DEFAULTS.comboJudgeItemKey, Category.PLAY_COMBOJUDGE],
    [24, PLAY_SKIN_DEFAULTS.gearItemKey, Category.PLAY_GEAR],
    [25, PLAY_SKIN_DEFAULTS.pulseEffectItemKey, Category.PLAY_PULSEEFFECT],
    [26, PLAY_SKIN_DEFAULTS.offsetSignItemKey, Category.PLAY_OFFSETSIGN],
    [27, PLAY_SKIN_DEFAULTS.speedChangeMarkerItemKey, Category.PLAY_SPEEDCHANGEMARKER],
    [28, PLAY_SKIN_DEFAULTS.hitEffectItemKey, Category.PLAY_HITEFFECT],
];
// Pack, track and chart items take their record's id above these.
const PACK_ITEM_BASE = 1000;
const TRACK_ITEM_BASE = 2000;
const MAP_ITEM_BASE = 3000;

// The columns of a track record: the sample's "columns" are set to 1, the rest 0.
const TRACK_COLUMNS = ["new", "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic", "dreamy",
    "comics", "bms", "classics", "original", "collaboration"];

// Categories held as a count (currencies, tickets, experience); every other item is owned once.
const COUNTED_CATEGORIES = new Set([Category.STAR_FRAGMENT, Category.BUFF, Category.ENERGY, Category.TASKEVENT_GAUGE,
    Category.PERIODICCLEARTICKET_DAILY, Category.PERIODICCLEARTICKET_WEEKLY, Category.BATTLEPASS_EXP,
    Category.UNLOCK_TICKET, Category.CHARACTER_PIECE, Category.ROOTCHARACTER_PIECE]);

const RELEASED = 1;
const PackCategory = { NORMAL: 0, ZOVE: 2, SINGLE: 6 };
// The dark moons' constants, as the client reads them from the server constants.
const DARK_MOON_METADATA = {
    darkmoonRequiredRate: 950000,
    darkmoonRerunPurchaseCostKey: "fragment", darkmoonRerunPurchaseCostValue: 100,
    darkmoonRandomPlayCostKey: "fragment", darkmoonRandomPlayCostValue: 30,
};
const GACHA_GRADES = [1, 2, 3, 4];
const GACHA_GENERAL = 0;
const GACHA_STEPUP = 1;

// `start`: the amount every account holds from the start; null for an item won or bought only. A skin names
// its character (`rootCharacterKey`).
function item(pk, key, category, order, start = 1, rootCharacterKey = undefined) {
    const record = { pk, key, category, isHidden: false, order, state: RELEASED, provideType: 0, start };
    if (rootCharacterKey !== undefined) record.rootCharacterKey = rootCharacterKey;
    return record;
}

// The item's record as the client reads it, without the server's own members.
function itemRecord({ start, ...record }) {
    return record;
}

function catalogueError(text) {
    throw new Error(`sample catalogue: ${text}`);
}

function durationText(seconds) {
    const whole = Math.round(seconds);
    return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

// The sample course season: number 1, from a day before the server's start to four weeks after it. Its
// rewards by final standing, the same for the three rankings: each of the first three places, the rest of the
// top 100, and the top half.
const COURSE_SEASON = { value: 1, openDays: -1, closeDays: 28 };
const RANK_BAND = 0;
const TOP_RATE_BAND = 1;
const COURSE_SEASON_BANDS = [
    [RANK_BAND, 1, 1, 500, 300], [RANK_BAND, 2, 2, 300, 200], [RANK_BAND, 3, 3, 200, 150], [RANK_BAND, 4, 100, 100, 100],
    [TOP_RATE_BAND, 0, 50, 50, 50],
];

function courseSeasons() {
    const bands = COURSE_SEASON_BANDS.map(([formatType, startPosition, endPosition, fragments, stardust]) => ({
        formatType, startPosition, endPosition, rewards: [{ key: "fragment", value: fragments }, { key: "stardust.default", value: stardust }],
    }));
    return [{
        value: COURSE_SEASON.value, startDate: dateOf(COURSE_SEASON, "open"), endDate: dateOf(COURSE_SEASON, "close"),
        rewardListV3: { acc: bands, thumb: bands, multi: bands },
    }];
}

// Friend play is open unless its setting closes it (TONVALE_SAMPLE_FRIEND_PLAY=0).
function metadata(settings = process.env) {
    const levels = (count) => Array.from({ length: count }, (_, i) => i + 1);
    return {
        darkArea: {
            drawMoneyType: "fragment", redrawMoneyType: "fragment", redrawPrice: 0, drawPriceByPlayCount: [0],
            drawPriceAfterOver: 0, astralThreshold: 0, cumulativeScorePercentageByPlayCount: [100],
            cumulativeScorePercentageAfterOver: 100, cumulativeScorePercentageThreshold: 0,
        },
        nicknameChangeFragmentCost: 0,
        linkedMelodyPrice: 0,
        musicListCategories: {
            difficulties: { values: { thumb: levels(15), multi: levels(16) } },
            recommends: { values: ["new", "hot", "beginners"] },
            styles: { values: ["aggressive", "energetic", "acoustic", "pop", "majestic", "dreamy"] },
            brands: { values: ["comics", "bms", "classics", "original", "collaboration"] },
        },
        heart: { [ENERGY_KEY]: { max: ENERGY_MAX, regenTime: ENERGY_REGEN_SECONDS } },
        bossDifficulties: { thumb: 15, multi: 16 },
        darkAreaSeasons: courseSeasons(),
        ...DARK_MOON_METADATA,
        maxFriends: 50,
        friendPlayCostKey: FRIEND_PLAY_COST.key,
        friendPlayCostValue: FRIEND_PLAY_COST.price,
        isFriendPlayCheck: settings.TONVALE_SAMPLE_FRIEND_PLAY === "0",
        adMaxCount: 999,
        // The seasonal look of a free play: its window (a past April, so the sample plays plainly) and
        // the share of starts in it that are not asked.
        aprilFoolEventOpenTime: "2025-04-01T00:00:00Z", aprilFoolEventCloseTime: "2025-04-02T00:00:00Z",
        aprilFoolEventPercentage: 30,
    };
}

// Reads the catalogue description; `contentFolder` is where content-tool wrote its files (each file the
// catalogue names must be there, or the server warns at start-up).
function loadCatalogue(descriptionFile, contentFolder, warn) {
    const description = JSON.parse(fs.readFileSync(descriptionFile, "utf8"));
    const startAmounts = description.startAmounts || {};
    const items = BASE_ITEMS.map(([pk, key, category, rootCharacterKey], order) =>
        item(pk, key, category, order, key === ENERGY_KEY ? ENERGY_MAX : (startAmounts[key] ?? 1), rootCharacterKey));
    for (const entry of description.items || [])
        items.push(item(entry.pk, entry.key, entry.category, items.length, entry.start, entry.rootCharacterKey));
    // A starter pack is held with its tracks and charts from the start; a singles pack is held so that each of
    // its tracks opens once bought; every other pack is sold.
    const starterPacks = new Set(description.packs.filter((pack) => pack.starter === true).map((pack) => pack.pk));
    const packs = description.packs.map((pack) => {
        const held = starterPacks.has(pack.pk) || pack.category === PackCategory.SINGLE;
        items.push(item(PACK_ITEM_BASE + pack.pk, pack.key, Category.PACK, items.length, held ? 1 : null));
        return {
            pk: pack.pk, title: pack.title, packItemKey: pack.key, state: RELEASED, category: pack.category ?? 0, order: pack.order,
            packLabelColor: pack.color, packCategory: pack.filter, releaseDate: pack.releaseDate,
            iconAtlasPositionID: pack.icon,
        };
    });
    const tracks = [];
    const maps = [];
    const files = [["iconfiles", description.iconAtlas], ["asset/text", description.textPatch]];
    // A track's stage number is its place in its pack, from 0 (the lab's missions count the same way).
    const placesInPack = new Map();
    for (const track of description.tracks) {
        const stageNum = placesInPack.get(track.pack) || 0;
        placesInPack.set(track.pack, stageNum + 1);
        const start = starterPacks.has(track.pack) ? 1 : null;
        items.push(item(TRACK_ITEM_BASE + track.pk, track.key, Category.TRACK, items.length, start));
        const record = {
            pk: track.pk, title: track.title, Artist: { pk: track.artist.pk, name: track.artist.name },
            trackItemKey: track.key, PackPk: track.pack, state: RELEASED, stageNum,
            coverFileName: track.coverFile, thumbnailFileName: track.thumbnailFile, audioFileName: track.audio,
            audioPreviewFileName: track.preview, midiFileName: track.chartName, duration: durationText(track.seconds),
        };
        for (const column of TRACK_COLUMNS) record[column] = track.columns.includes(column) ? 1 : 0;
        tracks.push(record);
        files.push(["audfiles", track.audio], ["audfiles", track.preview], ["covfiles", track.coverFile],
            ["covfiles", track.thumbnailFile]);
        for (const chart of track.charts) {
            const mapItemKey = `map.${chart.pk}`;
            items.push(item(MAP_ITEM_BASE + chart.pk, mapItemKey, Category.MAP, items.length, start));
            maps.push({
                pk: chart.pk, TrackPk: track.pk, mapFileName: chart.file, mode: chart.mode, difficulty: chart.level,
                mapItemKey, isSpeedChange: track.speed.length > 0 || track.stops.length > 0, isDarkmoonChart: false,
                state: RELEASED,
            });
            files.push(["mapfiles", chart.file]);
        }
    }
    const missing = files.filter(([folder, name]) => !fs.existsSync(path.join(contentFolder, folder, name)));
    if (missing.length > 0) {
        warn(`${missing.length} sample files are missing from ${contentFolder} (build the sample_content target): ` +
            missing.slice(0, 3).map(([folder, name]) => `${folder}/${name}`).join(", "));
    }
    // The sticker records of the sticker list: each sticker item with the filter groups it belongs to.
    const stickers = (description.items || []).filter((entry) => entry.category === Category.STICKER)
        .map((entry) => ({ stickerItemKey: entry.key, belongs: entry.belongs || [] }));
    const itemByKey = new Map(items.map((entry) => [entry.key, entry]));
    if (itemByKey.size !== items.length || new Set(items.map((entry) => entry.pk)).size !== items.length)
        catalogueError("two items share a key or an id");
    const contents = contentsOf(description, packs, tracks, maps, itemByKey);
    const gachas = loadGachas(description.gachas || [], itemByKey);
    const battlePasses = loadBattlePasses(description.battlePasses || [], itemByKey);
    const taskEvents = require("./taskevent").loadTaskEvents(description.taskEvents, itemByKey);
    // Loaded here, not at the top: the event's module reads the holdings, which read this one.
    const teamCompetition = require("./teamcompetition").loadTeamCompetition(description.teamCompetition, itemByKey);
    return {
        // Counts the editor's changes, so that what is kept built from the catalogue knows when it is out of date.
        revision: 0,
        items, itemRecords: items.map(itemRecord), packs, tracks, maps, metadata: metadata(), ...gachas, ...battlePasses, ...taskEvents,
        buffs: loadBuffs(description.buffs || [], itemByKey), teamCompetition, stickers,
        storyParts: description.storyParts || [], trackNames: new Map(description.tracks.map((track) => [track.pk, track.names])),
        packIconAtlasFilename: description.iconAtlas, localizationEntryFilename: description.textPatch,
        itemByKey, contents,
        mapByPk: new Map(maps.map((entry) => [entry.pk, entry])),
        trackByPk: new Map(tracks.map((entry) => [entry.pk, entry])),
    };
}

// What an item brings with it when granted: a pack its tracks and its character (with the character's
// own item), a track its charts. Item key -> the keys granted with it.
function contentsOf(description, packs, tracks, maps, itemByKey) {
    const contents = new Map();
    for (const track of tracks)
        contents.set(track.trackItemKey, maps.filter((map) => map.TrackPk === track.pk).map((map) => map.mapItemKey));
    for (const pack of description.packs) {
        const keys = tracks.filter((track) => track.PackPk === pack.pk).map((track) => track.trackItemKey);
        if (pack.character) {
            const skin = itemByKey.get(checkItem(itemByKey, pack.character, `pack ${pack.key}`));
            keys.push(skin.key);
            if (skin.rootCharacterKey) keys.push(checkItem(itemByKey, skin.rootCharacterKey, `pack ${pack.key}`));
        }
        contents.set(pack.key, keys);
    }
    return contents;
}

function checkItem(itemByKey, key, where) {
    if (!itemByKey.has(key)) catalogueError(`${where} names the item "${key}", which is not in the catalogue`);
    return key;
}

// The lotteries: their records, their prizes by grade and the steps of a step-up lottery.
function loadGachas(list, itemByKey) {
    const gachas = [];
    const gachaGradePercentages = [];
    const gachaItems = [];
    const gachaBonusItems = [];
    const gachaStepUps = [];
    const gachaByPk = new Map();
    for (const entry of list) {
        const where = `lottery ${entry.key}`;
        if (entry.type !== GACHA_GENERAL && entry.type !== GACHA_STEPUP) catalogueError(`${where} has an unknown type`);
        const record = {
            pk: entry.pk, key: entry.key, order: entry.order, state: RELEASED, gachaType: entry.type,
            drawTicketKey: entry.ticket ? checkItem(itemByKey, entry.ticket, where) : null,
            drawMoneyKey: checkItem(itemByKey, entry.money, where), drawOncePrice: entry.oncePrice,
            drawTenInOncePrice: entry.tenPrice, starBitItemKey: checkItem(itemByKey, entry.starBit, where),
            isTemporary: typeof entry.closeDays === "number", defaultStarbitAmount: entry.starBitAmount,
            stardustItemKey: checkItem(itemByKey, entry.stardust, where), defaultStardustAmount: entry.stardustAmount,
            ...(typeof entry.closeDays === "number" ? { openDate: dateOf(entry, "open"), closeDate: dateOf(entry, "close") } : {}),
        };
        gachas.push(record);
        const prizesByGrade = new Map(GACHA_GRADES.map((grade) => [grade, []]));
        const grades = GACHA_GRADES.map((grade) => ({ grade, percentage: Number(entry.grades[String(grade)] || 0) }));
        for (const { grade, percentage } of grades) {
            gachaGradePercentages.push({ pk: entry.pk * 10 + grade, grade, percentage, GachaPk: entry.pk });
        }
        for (const [order, prize] of entry.prizes.entries()) {
            if (!prizesByGrade.has(prize.grade) || !(prize.weight > 0)) catalogueError(`${where}: prize ${prize.key} has no grade or weight`);
            prizesByGrade.get(prize.grade).push(prize);
            for (const bonus of prize.bonuses || []) {
                gachaBonusItems.push({ pk: bonus.pk, itemKey: checkItem(itemByKey, bonus.item, where), itemAmount: bonus.amount, GachaItemPk: prize.pk });
            }
            gachaItems.push({
                pk: prize.pk, key: prize.key, grade: prize.grade, itemKey: checkItem(itemByKey, prize.item, where),
                itemAmount: prize.amount, itemAmountOffset: 0, starBitItemAmount: prize.starBit, appearProportion: 0,
                GachaPk: entry.pk, order,
            });
        }
        // A prize's chance in percent: its grade's share times its weight's share within the grade.
        for (const prize of gachaItems.filter((candidate) => candidate.GachaPk === entry.pk)) {
            const inGrade = prizesByGrade.get(prize.grade);
            const weights = inGrade.reduce((sum, candidate) => sum + candidate.weight, 0);
            const weight = inGrade.find((candidate) => candidate.pk === prize.pk).weight;
            const share = grades.find((candidate) => candidate.grade === prize.grade).percentage;
            prize.appearProportion = Math.round(share * (weight / weights) * 100 * 10000) / 10000;
        }
        const total = grades.reduce((sum, { percentage }) => sum + percentage, 0);
        if (Math.abs(total - 1) > 1e-9) catalogueError(`${where}: the grade shares add up to ${total}, not 1`);
        for (const { grade, percentage } of grades) {
            if (percentage > 0 && prizesByGrade.get(grade).length === 0) catalogueError(`${where}: grade ${grade} has no prize`);
        }
        const steps = (entry.steps || []).map((step) => ({
            pk: step.pk, order: step.order, key: step.key, stepUpType: step.type, gradePercentageCase: step.case || null,
            discountPercentage: step.discount, GachaPk: entry.pk,
        }));
        if (entry.type === GACHA_STEPUP && steps.length === 0) catalogueError(`${where} is a step-up lottery without steps`);
        gachaStepUps.push(...steps);
        gachaByPk.set(entry.pk, {
            record, grades, prizesByGrade, steps: [...steps].sort((a, b) => a.order - b.order),
            bonusesByPrize: new Map(entry.prizes.map((prize) => [prize.pk, prize.bonuses || []])),
        });
    }
    return { gachas, gachaGradePercentages, gachaItems, gachaBonusItems, gachaStepUps, gachaByPk };
}

// An entry's date `name` ("open" gives "openDate"), or its "openDays": days from the server's start.
function dateOf(entry, name) {
    const days = entry[`${name}Days`];
    return typeof days === "number" ? daysFromStart(days) : entry[`${name}Date`];
}

// The battle passes: the season records, the rewards of each level and the pass missions, whose
// experience goes to the pass's experience item.
function loadBattlePasses(list, itemByKey) {
    const battlePasses = [];
    const battlePassRewardItems = [];
    const battlePassMissions = [];
    const battlePassByPk = new Map();
    const reward = (line, where) => line ? { key: checkItem(itemByKey, line[0], where), value: line[1] } : undefined;
    for (const entry of list) {
        const where = `battle pass ${entry.key}`;
        checkItem(itemByKey, entry.expItem, where);
        checkItem(itemByKey, entry.royalPassItem, where);
        const record = {
            pk: entry.pk, key: entry.key, state: RELEASED, royalPassItemKey: entry.royalPassItem, expItemKey: entry.expItem,
            requiredExpList: entry.requiredExp, topRewardItemIndexList: entry.topRewards, openDate: dateOf(entry, "open"),
            closeDate: dateOf(entry, "close"), royalBonusEXP: entry.royalBonusExp,
        };
        if (entry.levels.length !== entry.requiredExp.length) catalogueError(`${where}: one level a threshold`);
        const levels = entry.levels.map((level) => {
            const rewardItem = {
                pk: level.pk, key: `${entry.key}.level${level.level}`, passLevel: level.level, BattlePassPk: entry.pk,
                isFree: Boolean(level.free), isRoyal: Boolean(level.royal), isRoyal2: Boolean(level.royal2),
                freeItem: reward(level.free, where), royalItem: reward(level.royal, where), royalItem2: reward(level.royal2, where),
                royalItemOrder: 0,
            };
            battlePassRewardItems.push(rewardItem);
            return rewardItem;
        });
        battlePasses.push(record);
        battlePassByPk.set(entry.pk, { record, levels });
        for (const [order, mission] of (entry.missions || []).entries()) {
            battlePassMissions.push({
                pk: mission.pk, state: RELEASED, category: mission.category, goal: mission.goal, targetPk: 0,
                rewardEXP: mission.exp, order, BattlePassPk: entry.pk,
            });
        }
    }
    return { battlePasses, battlePassRewardItems, battlePassMissions, battlePassByPk };
}

// The timed buffs: the item one start spends and how long it lasts.
function loadBuffs(list, itemByKey) {
    return new Map(list.map((entry) => [entry.type, { itemKey: checkItem(itemByKey, entry.item, `buff ${entry.type}`), minutes: entry.minutes }]));
}

module.exports = {
    DARK_MOON_METADATA, dateOf,
    COUNTED_CATEGORIES, PackCategory, GACHA_GENERAL, GACHA_STEPUP, Category, ENERGY_KEY, ENERGY_MAX, FRIEND_PLAY_COST, PROFILE_DEFAULTS, PLAY_SKIN_DEFAULTS, PLAY_SKIN_PRESETS, loadCatalogue,
    metadata,
};
