#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "models/items/ItemCategoryType.h"

namespace Tonvale {

namespace Models {
class Item;
}

// Which play-skin part of each category the player uses now: the current preset's part while it is owned,
// else the category's default.
class PlaySkinPartsHelper {
public:
    static constexpr std::string_view PlayNoteDefault = "playnote.default";
    static constexpr std::string_view PlayBackgroundDefault = "playbackground.default";
    static constexpr std::string_view PlayScouterDefault = "playscouter.default";
    static constexpr std::string_view PlayComboJudgeDefault = "playcombojudge.default";
    static constexpr std::string_view PlayGearDefault = "playgear.default";
    static constexpr std::string_view PlayPulseEffectDefault = "playpulseeffect.default";
    static constexpr std::string_view PlayOffsetSignDefault = "playoffsetsign.default";
    static constexpr std::string_view PlaySpeedChangeMarkerDefault = "playspeedchangemarker.default";
    static constexpr std::string_view PlayHitEffectDefault = "playhiteffect.default";

    // Part keys from a skin name.
    static constexpr std::string_view PLAY_NOTE_PATH = "playnote.{0}";
    static constexpr std::string_view PLAY_BACKGROUND_PATH = "playbackground.{0}";
    static constexpr std::string_view PLAY_SCOUTER_PATH = "playscouter.{0}";
    static constexpr std::string_view PLAY_COMBOJUDGE_PATH = "playcombojudge.{0}";
    static constexpr std::string_view PLAY_GEAR_PATH = "playgear.{0}";
    static constexpr std::string_view PLAY_PULSEEFFECT_PATH = "playpulseeffect.{0}";
    static constexpr std::string_view PLAY_OFFSETSIGN_PATH = "playoffsetsign.{0}";
    static constexpr std::string_view PLAY_SPEEDCHANGE_PATH = "playspeedchangemarker.{0}";
    static constexpr std::string_view PLAY_HITEFFECT_PATH = "playhiteffect.{0}";

    // The key the play field shows for the category: owned or a default key.
    static std::string GetSkinPartKey(Models::ItemCategoryType category);
    // "playnote.default" … "playhiteffect.default" for 451 to 459; any other logs an error and gives "".
    static std::string GetSkinDefaultKey(Models::ItemCategoryType category);
    // The current preset's key of the category if owned, else the default key. A stored preset index
    // outside the list is reset to 0; with no preset at all the default key stands.
    static std::string GetPlaySkinUserItemKey(Models::ItemCategoryType category);
    // The first catalogue item of the category with its default key; none when the catalogue lacks it.
    static const Models::Item* GetSkinDefaultItem(Models::ItemCategoryType category);
    static bool IsPlaySkinCategory(Models::ItemCategoryType category);
    // The catalogue item of the current preset's part if owned, else the default item; none (after an
    // error line) when the preset's key is not in the catalogue.
    static const Models::Item* GetPlaySkinUserItem(Models::ItemCategoryType category);
    // Only logs an error naming the item's category.
    static engine::Task<void> SetPlaySkinUserItem(Models::Item item);
};

}  // namespace Tonvale
