#pragma once

#include <string_view>

namespace Tonvale::Models {

// The place words of the ways of obtaining an item.
class ItemObtain {
public:
    static constexpr std::string_view None = "None";
    static constexpr std::string_view DefaultGiven = "DefaultGiven";
    static constexpr std::string_view FragmentHard = "FragmentHard";
    static constexpr std::string_view DirodivoShop = "DirodivoShop";
    static constexpr std::string_view ZuzuLab = "ZuzuLab";
    static constexpr std::string_view Zove = "Zove";
    static constexpr std::string_view Constellation = "Constellation";
    static constexpr std::string_view Profile = "Profile";
    static constexpr std::string_view Achievement = "Achievement";
    static constexpr std::string_view BattlePass = "BattlePass";
    static constexpr std::string_view Gacha = "Gacha";
    static constexpr std::string_view TradeShop = "TradeShop";
    static constexpr std::string_view BannerEvent = "BannerEvent";
    static constexpr std::string_view TaskEvent = "TaskEvent";
    static constexpr std::string_view ETC = "ETC";
    static constexpr std::string_view ReziAlbum = "ReziAlbum";
    static constexpr std::string_view AllPlayerCoopPointGatheringEvent = "AllPlayerCoopPointGatheringEvent";
    static constexpr std::string_view Subscription = "Subscription";
    static constexpr std::string_view TeamCompetitionEvent = "TeamCompetitionEvent";
    static constexpr std::string_view TimeLimitShop = "TimeLimitShop";
    static constexpr std::string_view PerformerLevel = "PerformerLevel";
    static constexpr std::string_view DarkMoon = "DarkMoon";
};

}  // namespace Tonvale::Models
