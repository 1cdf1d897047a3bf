// The initial information of "/api/initialinfo": the whole sample catalogue, the player's holdings,
// records, profile and presets, and the server constants; the player's missions and pass missions ride beside
// the envelope.
"use strict";

const { Reply } = require("./http");
const { INITIAL_INFO_KEYS, pick } = require("./lists");
const { adPlayInitialInfo } = require("./adplay");
const { eventInitialInfo } = require("./events");

function initialInfoOf({ catalogue, collections, missions, teamCompetition, albums, battlePasses }) {
    return (user, column) => {
        const data = {
            ...pick(collections, user, INITIAL_INFO_KEYS, column),
            packIconAtlasFilename: catalogue.packIconAtlasFilename,
            localizationEntryFilename: catalogue.localizationEntryFilename,
            attendanceReceived: missions.attendanceReceived(user),
            // The dark moon's boost steps: this server prices its dark moons without a boost, so one step at 1.
            darkmoonAstralBoosts: [{ costMultiplier: 1, rewardMultiplier: 1 }],
            metadata: catalogue.metadata,
            ...adPlayInitialInfo(catalogue, user),
            ...teamCompetition.initialInfo(),
            ...eventInitialInfo(),
            ...albums.initialInfo(user),
        };
        return new Reply(data, {
            usermissions: collections.usermissions(user), userBattlePassMissions: battlePasses.missionRecords(user), ...teamCompetition.topLevel(user),
        });
    };
}

module.exports = { initialInfoOf };
