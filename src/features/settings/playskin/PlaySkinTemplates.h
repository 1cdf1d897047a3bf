#pragma once

#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlPlaySkinSetting;
}

namespace Tonvale::PlaySkin {

// Template keys of a part slot and a parts-list entry.
inline constexpr std::string_view PartsSlotTemplate = "ControlPlaySkinPartsSlot";
inline constexpr std::string_view PartsItemTemplate = "ControlPlaySkinPartsItem";

// A part slot: its picture, the category and part names, the selected frame and the touch.
void BuildPartsSlot(engine::GameObject& root);
// A parts-list entry: its picture and the used, selected and locked marks.
void BuildPartsItem(engine::GameObject& root);
// The play-skin panel's slots, list, detail area, presets, save and show/hide-all under the panel's object.
void BuildPlaySkinPanelControls(UI::ControlPlaySkinSetting& panel);
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlaySkin
