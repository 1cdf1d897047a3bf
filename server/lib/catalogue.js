// The sample catalogue as the game's records: items, packs, tracks, charts and the server constants, built
// from sample/catalogue.json, whose files content-tool writes.
"use strict";

const fs = require("fs");
const path = require("path");

// Item categories of the catalogue.
const Category = {
    STAR_FRAGMENT: 0, PACK: 50, TRACK: 51, MAP: 52, ENERGY: 101, INGAME_CHARMING: 303,
    PROFILE_TITLE: 400, PROFILE_ICON: 401, PROFILE_BORDER: 402, PROFILE_BACKGROUND: 403, CHARACTER_SKIN: 404,
    PLAY_NOTE: 451, PLAY_BACKGROUND: 452, PLAY_SCOUTER: 453, PLAY_COMBOJUDGE: 454, PLAY_GEAR: 455,
    PLAY_PULSEEFFECT: 456, PLAY_OFFSETSIGN: 457, PLAY_SPEEDCHANGEMARKER: 458, PLAY_HITEFFECT: 459,
};

// The play energy: every account holds it full.
const ENERGY_KEY = "veziradovova";
const ENERGY_MAX = 30;
const ENERGY_REGEN_SECONDS = 600;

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
    [14, PROFILE_DEFAULTS.characterKey, Category.CHARACTER_SKIN],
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

const RELEASED = 1;

function item(pk, key, category, order) {
    return { pk, key, category, isHidden: false, order, state: RELEASED, provideType: 0 };
}

function durationText(seconds) {
    const whole = Math.round(seconds);
    return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

function metadata() {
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
        darkAreaSeasons: [],
        maxFriends: 50,
        isFriendPlayCheck: true,
        adMaxCount: 999,
    };
}

// Reads the catalogue description; `contentFolder` is where content-tool wrote its files (each file the
// catalogue names must be there, or the server warns at start-up).
function loadCatalogue(descriptionFile, contentFolder, warn) {
    const description = JSON.parse(fs.readFileSync(descriptionFile, "utf8"));
    const items = BASE_ITEMS.map(([pk, key, category], order) => item(pk, key, category, order));
    const packs = description.packs.map((pack) => {
        items.push(item(PACK_ITEM_BASE + pack.pk, pack.key, Category.PACK, items.length));
        return {
            pk: pack.pk, title: pack.title, packItemKey: pack.key, state: RELEASED, category: 0, order: pack.order,
            packLabelColor: pack.color, packCategory: pack.filter, releaseDate: pack.releaseDate,
            iconAtlasPositionID: pack.icon,
        };
    });
    const tracks = [];
    const maps = [];
    const files = [["iconfiles", description.iconAtlas], ["asset/text", description.textPatch]];
    for (const track of description.tracks) {
        items.push(item(TRACK_ITEM_BASE + track.pk, track.key, Category.TRACK, items.length));
        const record = {
            pk: track.pk, title: track.title, Artist: { pk: track.artist.pk, name: track.artist.name },
            trackItemKey: track.key, PackPk: track.pack, state: RELEASED, stageNum: track.pk,
            coverFileName: track.coverFile, thumbnailFileName: track.thumbnailFile, audioFileName: track.audio,
            audioPreviewFileName: track.preview, midiFileName: track.chartName, duration: durationText(track.seconds),
        };
        for (const column of TRACK_COLUMNS) record[column] = track.columns.includes(column) ? 1 : 0;
        tracks.push(record);
        files.push(["audfiles", track.audio], ["audfiles", track.preview], ["covfiles", track.coverFile],
            ["covfiles", track.thumbnailFile]);
        for (const chart of track.charts) {
            const mapItemKey = `map.${chart.pk}`;
            items.push(item(MAP_ITEM_BASE + chart.pk, mapItemKey, Category.MAP, items.length));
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
    return {
        items, packs, tracks, maps, metadata: metadata(),
        packIconAtlasFilename: description.iconAtlas, localizationEntryFilename: description.textPatch,
        itemByKey: new Map(items.map((entry) => [entry.key, entry])),
        mapByPk: new Map(maps.map((entry) => [entry.pk, entry])),
        trackByPk: new Map(tracks.map((entry) => [entry.pk, entry])),
    };
}

module.exports = {
    Category, ENERGY_KEY, ENERGY_MAX, PROFILE_DEFAULTS, PLAY_SKIN_DEFAULTS, PLAY_SKIN_PRESETS, loadCatalogue,
};
