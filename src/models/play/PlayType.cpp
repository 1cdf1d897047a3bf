/*
 * Maps a play type to the text used for it in analytics, through a switch that returns each
 * enumerator's name letter for letter.
 */
#include "models/play/PlayType.h"

namespace Tonvale::Models {

std::string PlayTypeName(PlayType playType) {
    // There is no `default`, so a compiler that checks enum switches can point out a member added
    // without a name.
    switch (playType) {
        case PlayType::FREE_PLAY: return "FREE_PLAY";
        case PlayType::MISSION_TRIAL: return "MISSION_TRIAL";
        case PlayType::ROZEZUZ_FREE_PLAY: return "ROZEZUZ_FREE_PLAY";
        case PlayType::ROZEZUZ_CURATION: return "ROZEZUZ_CURATION";
        case PlayType::ROZEZUZ_LINKED_MELODY: return "ROZEZUZ_LINKED_MELODY";
        case PlayType::ZOVE_FREE_PLAY: return "ZOVE_FREE_PLAY";
        case PlayType::ZOVE_CURATION: return "ZOVE_CURATION";
        case PlayType::DARK_AREA: return "DARK_AREA";
        case PlayType::TRIALTICKET: return "TRIALTICKET";
        case PlayType::REZI_ALBUM: return "REZI_ALBUM";
        case PlayType::PLAY_WITH_FIREND: return "PLAY_WITH_FIREND";
        case PlayType::AD_PLAY: return "AD_PLAY";
        case PlayType::DARKMOON: return "DARKMOON";
        case PlayType::ADMIN: return "ADMIN";
        case PlayType::EVENT_PLAY: return "EVENT_PLAY";
    }
    // Reached by a number without an enumerator, which the enum can still hold: 2 becomes "2".
    return std::to_string(static_cast<int32_t>(playType));
}

}  // namespace Tonvale::Models
