/*
 * Names the words that say where an item is obtained, so that code compares against one constant
 * instead of repeating the text. ItemObtainCondition keeps such a word in its Place field. The
 * class has no state and is used only for its constants.
 */
#pragma once

#include <string_view>

namespace Tonvale::Models {

// The place words of the ways of obtaining an item, compared exactly.
class ItemObtain {
public:
    // A static constexpr member is implicitly inline, so the header can be included in many
    // sources without a separate definition. Each view points at a string literal, which lives as
    // long as the program.
    static constexpr std::string_view ITEM_OBTAIN_NONE = "None";
    static constexpr std::string_view ITEM_OBTAIN_DEFAULT_GIVEN = "DefaultGiven";
    static constexpr std::string_view ITEM_OBTAIN_FRAGMENT_HARD = "FragmentHard";
    static constexpr std::string_view ITEM_OBTAIN_DIRODIVO_SHOP = "DirodivoShop";
    // The word and the constant's name differ here; the word is what gets compared.
    static constexpr std::string_view ITEM_OBTAIN_ROZEZUZ = "ZuzuLab";
    static constexpr std::string_view ITEM_OBTAIN_ZOVE = "Zove";
    static constexpr std::string_view ITEM_OBTAIN_CONSTELLATION = "Constellation";
    static constexpr std::string_view ITEM_OBTAIN_PROFILE = "Profile";
    static constexpr std::string_view ITEM_OBTAIN_ACHIEVEMENT = "Achievement";
    static constexpr std::string_view ITEM_OBTAIN_BATTLEPASS = "BattlePass";
    static constexpr std::string_view ITEM_OBTAIN_GACHA = "Gacha";
    static constexpr std::string_view ITEM_OBTAIN_TRADESHOP = "TradeShop";
    static constexpr std::string_view ITEM_OBATIN_BANNEREVENT = "BannerEvent";
    static constexpr std::string_view ITEM_OBTAIN_TASKEVENT = "TaskEvent";
    // The word is all capitals, unlike "None" or "Profile", and an exact comparison with "Etc"
    // fails.
    static constexpr std::string_view ITEM_OBATIN_ETC = "ETC";
    static constexpr std::string_view ITEM_OBTAIN_REZI_ALBUM = "ReziAlbum";
    static constexpr std::string_view ITEM_OBTAIN_ALLPLAYERCOOPPOINTGATHERINGEVENT = "AllPlayerCoopPointGatheringEvent";
    static constexpr std::string_view ITEM_OBTAIN_SUBSCRIPTION = "Subscription";
    // The word ends in "Event", which the constant's name does not show.
    static constexpr std::string_view ITEM_OBTAIN_TEAMCOMPETITION = "TeamCompetitionEvent";
    static constexpr std::string_view ITEM_OBTAIN_TIMELIMITSHOP = "TimeLimitShop";
    static constexpr std::string_view ITEM_OBTAIN_PERFORMERLEVEL = "PerformerLevel";
    static constexpr std::string_view ITEM_OBTAIN_DARKMOON = "DarkMoon";
};

}  // namespace Tonvale::Models
