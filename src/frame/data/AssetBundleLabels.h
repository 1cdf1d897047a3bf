#pragma once

#include <array>
#include <string_view>

namespace Tonvale {

// The labels of the addressable content groups.
class AssetBundleLabels {
public:
    static constexpr std::string_view PROFILE_ICON = "profileicon";
    static constexpr std::string_view PROFILE_CHARACTER = "profilecharacter";
    static constexpr std::string_view PROFILE_BACKGROUND = "profilebackground";
    static constexpr std::string_view PROFILE_TITLE = "profiletitle";
    static constexpr std::string_view PROFILE_BORDER = "profileborder";
    static constexpr std::string_view CHARACTER = "character";
    static constexpr std::string_view DARK_AREA = "darkarea";
    static constexpr std::string_view ACHIEVEMENT = "achievement";
    static constexpr std::string_view DIRODIVO_PACK = "dirodivopack";
    static constexpr std::string_view DIRODIVO_PACKAGE = "dirodivopackage";
    static constexpr std::string_view LAB_PRODUCT = "labproduct";
    static constexpr std::string_view STORY_ASSET = "storyasset";
    static constexpr std::string_view DIRODIVO_CHARACTER_SKIN = "dirodivocharacterskin";

    // Every label in order; "darkarea" stands twice, so there are 14 entries.
    static constexpr std::array<std::string_view, 14> labelList = {
        PROFILE_ICON, PROFILE_CHARACTER, PROFILE_BACKGROUND, PROFILE_TITLE, PROFILE_BORDER, CHARACTER, DARK_AREA,
        DARK_AREA, ACHIEVEMENT, DIRODIVO_PACK, DIRODIVO_PACKAGE, LAB_PRODUCT, STORY_ASSET, DIRODIVO_CHARACTER_SKIN,
    };
};

}  // namespace Tonvale
