// The initial information of "/api/initialinfo": the whole sample catalogue, the player's holdings,
// records, profile and presets, and the server constants.
"use strict";

const { completeBestRecord } = require("./play");

// The required lists that the sample catalogue leaves empty.
const EMPTY_REQUIRED = ["products", "userproducts", "achievements", "missions", "labProducts", "userLabProducts",
    "labMissions", "userLabMissions", "zoveChapters", "userZoveChapters", "zoveParts", "userZoveParts", "zoveStages",
    "userZoveStages", "userfavorites"];

function initialInfoOf({ catalogue, accounts }) {
    return (user) => {
        const data = {
            items: catalogue.items,
            useritems: user.holdings,
            bestRecords: user.bestRecords.map(completeBestRecord),
            lunaticBestRecords: user.lunaticBestRecords.map(completeBestRecord),
            maps: catalogue.maps,
            tracks: catalogue.tracks,
            packs: catalogue.packs,
            userProfile: accounts.profile(user),
            userPlaySkins: user.playSkins,
            userPlayDecos: user.playDecos,
            packIconAtlasFilename: catalogue.packIconAtlasFilename,
            localizationEntryFilename: catalogue.localizationEntryFilename,
            attendanceReceived: true,
            metadata: catalogue.metadata,
        };
        for (const key of EMPTY_REQUIRED) data[key] = [];
        return data;
    };
}

module.exports = { initialInfoOf };
