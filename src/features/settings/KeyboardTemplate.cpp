/*
 * Builds the keyboard settings popup in code: a frame with a title, five lane rows, the Reset all
 * and Save buttons, and an overlay for the time a key is awaited. BuildLaneRow gives each row its
 * own chip template, which ControlLaneInput copies when it has keys to show. The parts are handed
 * over through the fields of the popup and the lane controls, and no clicks are wired here. Rows
 * join CTR_LaneInputList in lane order, so the index there is the lane.
 */
#include "features/settings/KeyboardTemplate.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/settings/KeyboardLaneControls.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The step from one row's centre to the next, not the height of a row: rows are 64 high, which
// leaves 8 between them.
constexpr float KeyboardRowHeight = 72.0f;
// A full lane of three chips needs 3 * 96 + 2 * 12 = 312 of the grid's 420, so there is room to
// spare.
constexpr engine::Vector2 KeyChipSize = {96.0f, 56.0f};

CRichText& KeyboardLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                         const char* key) {
    CRichText& text = ChildText(name, parent, position, size, fontSize);
    // No text is set here; the label is marked as a localisation entry and carries the key to look
    // up.
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = key;
    return text;
}

// One key chip: a light face with its label; the selection mark is a frame behind it.
void BuildKeyChip(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // The row's layout does not size its children, so the chip has to bring its own size.
    rect.SetSizeDelta(KeyChipSize);
    auto& chip = root.AddComponent<ControlKeyCode>();
    // At 104 by 64 the mark shows 4 units around the face. It is made before the face because
    // later siblings are drawn over earlier ones.
    engine::GameObject& selected = Child("RectSelected", root, {0, 0}, {KeyChipSize.x + 8, KeyChipSize.y + 8});
    selected.AddComponent<engine::Image>().color = engine::Color::FromBytes(255, 210, 80, 255);
    selected.SetActive(false);
    chip.RectSelected = &selected;
    engine::GameObject& face = Child("ImageSelf", root, {0, 0}, KeyChipSize);
    chip.ImageSelf = &face.AddComponent<engine::Image>();
    chip.ImageSelf->color = engine::Color::FromBytes(226, 230, 244, 255);
    chip.ButtonSelf = &face.AddComponent<CButton>();
    chip.TextKey = &ChildText("TextKey", face, {0, 0}, KeyChipSize, 28);
    chip.TextKey->color = engine::Color::FromBytes(30, 34, 52, 255);
}

ControlLaneInput& BuildLaneRow(engine::GameObject& parent, PopupSettingKeyboard& popup, int lane, engine::Key resetKey,
                               engine::GameObject& templates) {
    const std::string name = "ControlLaneInput" + std::to_string(lane);
    // Rows go down from y 150: lane 0 is at 150 and lane 4 at 150 - 72 * 4 = -138.
    engine::GameObject& row = Child(name.c_str(), parent, {0, 150.0f - KeyboardRowHeight * static_cast<float>(lane)}, {820, 64});
    row.AddComponent<engine::Image>().color = engine::Color::FromBytes(44, 50, 76, 255);
    auto& laneInput = row.AddComponent<ControlLaneInput>();
    laneInput.SettingKeyboard = &popup;
    laneInput.KeyCodeDefault = resetKey;
    // Lanes count from 0 in the code and from 1 on screen.
    ChildText("TextLane", row, {-370, 0}, {60, 56}, 28).SetText(std::to_string(lane + 1));
    engine::GameObject& grid = Child("RectGridKeyCode", row, {-70, 0}, {420, 56});
    auto& layout = grid.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // With size control and forced expansion off, a lone chip keeps its width of 96 at the left
    // instead of being stretched across the grid.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    laneInput.RectGridKeyCode = engine::RectTransformOf(grid);
    // The template stays under the inactive templates object and is not shown itself; SetKeyCodeUi
    // puts its copies into the grid and switches them on.
    auto chip = engine::Build("ControlKeyCode", BuildKeyChip, &templates);
    laneInput.KeyCodeTemplate = chip->GetComponent<ControlKeyCode>();
    laneInput.ButtonAddInput = &ChildButton("ButtonAddInput", row, {210, 0}, {64, 56}, "popup.settingkeyboard.add",
                                            engine::Color::FromBytes(80, 150, 110, 255));
    laneInput.ButtonResetInput = &ChildButton("ButtonResetInput", row, {330, 0}, {150, 56}, "popup.settingkeyboard.reset",
                                              engine::Color::FromBytes(96, 90, 140, 255));
    return laneInput;
}

}  // namespace

void BuildPopupSettingKeyboard(engine::GameObject& root, PopupSettingKeyboard& popup) {
    engine::GameObject& frame = Child("Frame", root, {0, 0}, {900, 600});
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 240);
    engine::GameObject& templates = Child("Templates", frame, {0, 0}, {1, 1});
    // Switched off before the rows are built, so no template chip is on view at any point.
    templates.SetActive(false);
    KeyboardLabel("Title", frame, {0, 250}, {800, 56}, 32, "setting_keybord");
    // The rows reset to the normal layout's keys.
    const std::array<engine::Key, 5> resetKeys = {engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K, engine::Key::L};
    // The lane picks its reset key by index, so lane 2 goes back to J. More lanes need more
    // entries in resetKeys and more height in the frame.
    for (int lane = 0; lane < 5; ++lane)
        popup.CTR_LaneInputList.emplace_back(&BuildLaneRow(frame, popup, lane, resetKeys[static_cast<std::size_t>(lane)], templates));
    popup.ButtonResetAll = &ChildButton("ButtonResetAll", frame, {-160, -240}, {260, 64}, "popup.settingkeyboard.resetall",
                                        engine::Color::FromBytes(96, 90, 140, 255));
    popup.ButtonSave = &ChildButton("ButtonSave", frame, {160, -240}, {260, 64}, "word.save", engine::Color::FromBytes(80, 96, 160, 255));
    // Over the rows while a key is awaited, clear of Save and Reset all; a tap on it gives up the wait.
    engine::GameObject& overlay = Child("RectGetInputKeyEvent", frame, {0, 6}, {900, 376});
    // Made after the rows, the overlay is drawn over them. It covers y -182 to 194, while the rows
    // reach from -170 to 182 and the two buttons below begin at -208.
    overlay.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 190);
    popup.ButtonCancelInput = &overlay.AddComponent<CButton>();
    KeyboardLabel("TextPressKey", overlay, {0, 0}, {800, 80}, 36, "popup.settingkeyboard.pressakey");
    // Starts hidden; the popup reaches it through RectGetInputKeyEvent when a key is to be
    // entered.
    overlay.SetActive(false);
    popup.RectGetInputKeyEvent = &overlay;
}

}  // namespace Tonvale::UI
