#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "engine/render/Color.h"
#include "features/songs/ControlPlayListReady.h"
#include "ui/kit/theme/Theme.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace Tonvale::UI {
class ControlAstralBoost;
class ControlOptionCharming;
class ControlOptionGamePatternMode;
class ControlOptionGameRestrictionMode;
class ControlOptionNoteSpeed;
class ControlPlayCustomizationShortCut;
class ControlPlayEventToggle;
class ControlPlayListDifficultyModeItem;
class ControlPopupGlobalPlayOption2UI;
class ControlUserPlaySkin;
}  // namespace Tonvale::UI

namespace Tonvale::PlayOptions {

// The pre-play option popup, its choosers and the option presets.
void RegisterTemplates(engine::TemplateRegistry& registry);

// The layout both pre-play option popups share: backdrop, the left and right halves with the slide
// animations, the lunatic icon, the character anchor, the option widgets, presets, astral boost and back.
struct OptionLayout {
    UI::ControlPopupGlobalPlayOption2UI* UI = nullptr;
    engine::GameObject* Left = nullptr;
    engine::GameObject* Right = nullptr;
    UI::ControlOptionCharming* ControlOptionCharming = nullptr;
    UI::ControlOptionNoteSpeed* ControlOptionNoteSpeed = nullptr;
    UI::ControlOptionGamePatternMode* ControlOptionPatternMode = nullptr;
    UI::ControlOptionGameRestrictionMode* ControlOptionGameRestictionMode = nullptr;
    UI::ControlUserPlaySkin* ControlUserPlaySkin = nullptr;
    UI::ControlPlayCustomizationShortCut* ControlPlayCustomizationShortCutSticker = nullptr;
    UI::ControlPlayCustomizationShortCut* ControlPlayCustomizationShortCutDetail = nullptr;
    UI::ControlAstralBoost* ControlAstralBoost = nullptr;
};
OptionLayout BuildOptionLayout(engine::GameObject& root);
// Hands the layout's parts to a popup's fields of the same names.
template <class Popup>
void TakeOptionLayout(const OptionLayout& layout, Popup& popup) {
    popup.UI = layout.UI;
    popup.ControlOptionCharming = layout.ControlOptionCharming;
    popup.ControlOptionNoteSpeed = layout.ControlOptionNoteSpeed;
    popup.ControlOptionPatternMode = layout.ControlOptionPatternMode;
    popup.ControlOptionGameRestictionMode = layout.ControlOptionGameRestictionMode;
    popup.ControlUserPlaySkin = layout.ControlUserPlaySkin;
    popup.ControlPlayCustomizationShortCutSticker = layout.ControlPlayCustomizationShortCutSticker;
    popup.ControlPlayCustomizationShortCutDetail = layout.ControlPlayCustomizationShortCutDetail;
    popup.ControlAstralBoost = layout.ControlAstralBoost;
}
// The layout's touch blocker; built last, so that it lies over every other part.
void BuildOptionBlocker(engine::GameObject& root, UI::ControlPopupGlobalPlayOption2UI& ui);
// The eight mode buttons of a difficulty selector in its thumb and multi-finger groups.
void BuildModeItems(engine::GameObject& thumb, engine::GameObject& multi, std::vector<engine::Ref<UI::ControlPlayListDifficultyModeItem>>& items);
// A ready panel's three cost slots under a hidden group, and the event toggle beside it.
engine::GameObject& BuildCostSlots(engine::GameObject& parent, std::vector<UI::ControlPlayListReady::CostSlot>& slots);
UI::ControlPlayEventToggle& BuildEventToggle(engine::GameObject& right);

// The option templates' parts.
engine::Image& OptionImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color);
engine::Text& OptionText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         int32_t fontSize);
// A button labelled with the text of `labelKey` (none when empty), shrinking to fit.
engine::Button& OptionButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                             std::string_view labelKey);
// A mark that starts hidden and takes no taps: a picture of the content by key (the lock of a fixed
// option unless another is named), tinted.
engine::GameObject& OptionMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                               std::string_view picture = "sprite/icon/lock", engine::Color color = UI::Palette::Gold);
// The clips of an object, each over one property between two values.
::AnimationController& OptionAnimated(engine::GameObject& object, const std::vector<std::string>& names, std::string_view type,
                                      std::string_view property, float from, float to);

}  // namespace Tonvale::PlayOptions
