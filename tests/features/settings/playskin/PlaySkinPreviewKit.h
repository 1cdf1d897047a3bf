#pragma once

// The play-skin screens over a signed-in player: a catalogue of three parts in every category
// ("{word}.default", ".neon", ".dusk") and a sticker, every ".default" and ".neon" part owned, preset 0 naming them,
// and part templates that mark their object with the key they were built for.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/lobby/AccountPopupKit.h"
#include "models/items/ItemCategoryType.h"

namespace Tonvale::UI {
class ControlIngamePanel;
}

namespace playskintest {

using Tonvale::Models::ItemCategoryType;

inline constexpr ItemCategoryType kPlaySkinCategories[] = {
    ItemCategoryType::PLAY_NOTE,       ItemCategoryType::PLAY_BACKGROUND,        ItemCategoryType::PLAY_SCOUTER,
    ItemCategoryType::PLAY_COMBOJUDGE, ItemCategoryType::PLAY_GEAR,              ItemCategoryType::PLAY_PULSEEFFECT,
    ItemCategoryType::PLAY_OFFSETSIGN, ItemCategoryType::PLAY_SPEEDCHANGEMARKER, ItemCategoryType::PLAY_HITEFFECT,
};

// "playnote" for PLAY_NOTE, and so on.
std::string PartWord(ItemCategoryType category);
std::string PartKey(ItemCategoryType category, const std::string& name);
// The key the loaded part of the category was built for; "(none)" when none is loaded.
std::string ShownKey(const Tonvale::UI::ControlIngamePanel& preview, ItemCategoryType category);
// The object id of the loaded part of the category (0: none); a reload gives a new one.
int32_t ShownPartId(const Tonvale::UI::ControlIngamePanel& preview, ItemCategoryType category);

// The server's preset 0 with the part `name` in every category, `note` for the note.
nlohmann::json PresetNode(const std::string& name, const std::string& note);

class PlaySkinScreenTest : public accounttest::AccountPopupTest {
protected:
    void SetUp() override;
    // Preset 0 with the part `name` in every category, `note` for the note.
    void SetPreset(const std::string& name, const std::string& note);
    // The shown key of every category, in kPlaySkinCategories order.
    static std::vector<std::string> ShownKeys(const Tonvale::UI::ControlIngamePanel& preview);
    // Every category's "{word}.{name}", with the exceptions given as full keys.
    static std::vector<std::string> Keys(const std::string& name, std::initializer_list<std::string> exceptions = {});
};

}  // namespace playskintest
