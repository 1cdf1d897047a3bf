#pragma once

#include <cstdint>
#include <string_view>

#include "frame/util/BuildType.h"
#include "models/catalogue/PackIDs.h"

namespace Tonvale {

// The client version, request time-outs (seconds), fixed ids, keys and game limits that the whole client shares.
class CONSTANTS {
public:
    static constexpr int32_t CLIENT_VERSION = 30224;
    static constexpr int32_t DEFAULT_GET_API_TIMEOUT = 30;
    static constexpr int32_t GET_API_USER_ME_TIMEOUT = 30;
    static constexpr int32_t GET_API_INITIALINFO_TIMEOUT = 30;
    static constexpr int32_t DEFAULT_POST_API_TIMEOUT = 30;
    static constexpr int32_t POST_API_PLAY_END_TIMEOUT = 60;
    static constexpr int32_t DEFAULT_SOCKET_CONNECT_TIMEOUT = 15;
    static constexpr int32_t DEFAULT_SOCKET_CHECK_DISCONNECT_TIMEOUT = 3;
    // The word the player types to confirm deleting the account.
    static constexpr std::string_view DELETE_USER_CHECK_STRING = "SXARLS_Ym";
    static constexpr BuildType BUILDTYPE = BuildType::PRODUCTION;

    static constexpr uint8_t COLLECTION_TYPE_TROPHY = 0x01;
    static constexpr uint8_t COLLECTION_TYPE_PROFILEICON = 0x10;
    static constexpr uint8_t COLLECTION_TYPE_ART = 0x11;
    static constexpr uint8_t COLLECTION_TYPE_MUSIC = 0x12;
    static constexpr uint8_t COLLECTION_TYPE_INGAMESKIN = 0x20;

    // The title pack (lab products, pack items).
    static constexpr int64_t ORUNA_PACK_ID = Models::ORUNA_PACK_ID;
    static constexpr int64_t ZAVUDOVIZI_PACK_ID = 17;
    // The first chapter of the story mode.
    static constexpr int64_t ZOVE_INITIUM_CHAPTER_ID = 1;
    // The pack left out of the course mode's pack choice.
    static constexpr int64_t SINGLE_PACK_ID = 59;
    static constexpr std::string_view ZAVUDOVIZI_PACK_SRING = "pack.zavudovizi";
    // The pack key word that the mission screen's shortcut to the play list selects.
    static constexpr std::string_view ORUNA = "oruna";
    static constexpr std::string_view ZOVE = "zove";
    static constexpr std::string_view ROOTCHARACTER_ORUNA = "rootcharacter.oruna";
    static constexpr int64_t FALINFALIN_LABMISSIONID = 21;

    // The default timing offset, which the sync popups reset to.
    static constexpr float SYNC_DEFAULT_VALUE = -0.1f;
    // A sync popup that closes with an offset farther from zero than this mutes the hit sounds.
    static constexpr float SYNC_CHARMING_END_ABSOLUTE_VALUE = 0.3f;

    // Course mode: packs the player may choose, stages of one course, fewest tracks the chosen packs must offer.
    static constexpr int32_t MaxSelectPackCount = 5;
    static constexpr int32_t DarkAreaMaxStageNumber = 3;
    static constexpr int32_t DarkAreaMinTrackCount = 4;
    // Season numbers below it are real seasons, with a season text and a next-season rank.
    static constexpr int32_t DarkAreaCloseSeason = 900;

    // The daily ad count when the server's constants name none.
    static constexpr int32_t AdNotCheckMaxCount = 999;

    // Seconds between refreshes of the cooperative event, of team-competition data and of team rankings.
    static constexpr int32_t AllPlayerCoopPointGatheringEventUpdateCooldown = 120;
    static constexpr int32_t TeamCompetitionEventUpdateCooldown = 120;
    static constexpr int32_t CompeititionTeamRankingUpdateCooldown = 300;

    // Tickets that one ten-draw takes.
    static constexpr int32_t GachaTenDrawTicket = 10;
};

// Lottery keys the client names.
class GACHA_CONSTANTS {
public:
    // The basic lottery.
    static constexpr std::string_view GACHA_DEFAULT = "gacha.basic";
};

}  // namespace Tonvale
