// The initial information of "/api/initialinfo": the whole sample catalogue, the player's holdings,
// records, profile and presets, and the server constants; the player's missions and pass missions ride beside
// the envelope. The members the same for every player are packed once a catalogue revision.
"use strict";

const { PackedData, Reply } = require("./http");
const { SharedPacking } = require("./gzipparts");
const { INITIAL_INFO_KEYS, SHARED_KEYS, pick } = require("./lists");
const { adPlayInitialInfo } = require("./adplay");
const { eventInitialInfo } = require("./events");

// The members beside the collections that read no account and no clock: the constants, the team
// competition's lists and the albums'.
const SHARED_MEMBERS = [...SHARED_KEYS, "packIconAtlasFilename", "localizationEntryFilename", "darkmoonAstralBoosts", "metadata",
    "teamCompetitionEvent", "competitionTeams", "competitionTeamPointRewards", "competitionTeamMissions", "competitionTeamRankingRewards",
    "teamCompetitionEventMissions", "albums", "albumOpenConditions", "albumPlayConstraints", "albumLampConditions"];

function initialInfoOf({ catalogue, collections, missions, teamCompetition, albums, battlePasses }) {
    const packing = new SharedPacking(SHARED_MEMBERS);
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
        return new Reply(new PackedData(packing.pack(data, catalogue.revision, column)), {
            usermissions: collections.usermissions(user), userBattlePassMissions: battlePasses.missionRecords(user), ...teamCompetition.topLevel(user),
        });
    };
}

module.exports = { initialInfoOf, SHARED_MEMBERS };
