/*
 * Builds, in code, the objects of the play-skin panel and the two pieces it repeats, a part slot
 * and a parts-list entry. RegisterTemplates files the builders of these two pieces under their
 * keys, and BuildPlaySkinPanelControls later asks TemplateRegistry::Main() for them by key, so
 * they must be registered there first or the slots and the list's template entry stay unset. The
 * helpers make one child object each and return its component, and the builders store the
 * addresses in the fields of the panel, slot or entry. No click handler is attached here; this
 * code settles only structure, look and starting state.
 */
#include "features/settings/playskin/PlaySkinEditorTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/theme/Theme.h"

namespace Tonvale::PlaySkinEditor {

namespace {

// A part's slot: its picture beside the part's name over the equipped item's.
constexpr engine::Vector2 kPartsSlotSize{136, 78};

using UI::Child;
using UI::ChildText;


// The image keeps its default touch setting; a caller that lays it over a button turns
// raycastTarget off itself.
engine::Image& SkinTemplateImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    engine::Image& image = Child(name, parent, at, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A mark that takes no touches, hidden until shown: a picture of the content, tinted.
engine::RectTransform* SkinTemplateMark(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size,
                                        std::string_view picture, engine::Color color) {
    return engine::RectTransformOf(UI::ChildMark(name, parent, at, size, picture, color).GetGameObject());
}

// A button whose face is a CImage in the theme, with the text of `labelKey`; a preset's number stands as it is.
UI::CButton& SkinTemplateButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const std::string& labelKey,
                                bool number = false) {
    // Face and button sit on one object. Callers rely on this when they get the CImage back from
    // the returned button with GetComponent to swap its sprite later.
    auto& face = Child(name, parent, at, size).AddComponent<UI::CImage>();
    auto& button = face.GetGameObject().AddComponent<UI::CButton>();
    // The label is 8 units narrower than the button, 4 on either side: a button 100 wide gets a
    // label of 92.
    UI::CRichText& label = ChildText("Label", face.GetGameObject(), {0, 0}, {size.x - 8, size.y}, 18);
    UI::Theme::ApplyButton(button, face, &label, UI::ButtonStyle::Secondary);
    // A preset's "1" is text to show, not a key, so it must not go through Localized.
    if (number)
        label.SetText(labelKey);
    else
        UI::SizedToFit(UI::Localized(label, labelKey), 10);
    return button;
}

// A part's mark of a locked item: the item dimmed under its lock.
engine::RectTransform* SkinTemplateLock(engine::GameObject& parent, engine::Vector2 size) {
    // The dimming image lies over the whole entry, so it must let touches pass or a locked item
    // could not be chosen through the button beneath. The lock icon takes 0.4 of the size: 25.6 by
    // 25.6 on a 64 by 64 entry. Both start hidden, as the icon is a child of the image.
    engine::Image& locked = SkinTemplateImage("RectLocked", parent, {0, 0}, size, engine::Color::FromBytes(0, 0, 0, 140));
    locked.raycastTarget = false;
    UI::ChildIcon("Lock", locked.GetGameObject(), {0, 0}, {size.x * 0.4f, size.y * 0.4f}, "sprite/icon/lock");
    locked.GetGameObject().SetActive(false);
    return locked.GetRectTransform();
}

::AnimationController& SkinTemplateFadeGroup(engine::GameObject& object, std::string_view clipName) {
    // The clip animates the alpha of a CanvasGroup with an empty path, so the group is added to
    // the same object as the Animation. Doubled braces in the text are Format's escape for the
    // single braces of the JSON, and {0} takes the clip name. Alpha runs from 0 to 1 in 0.2
    // seconds. The controller gets the same name as its current clip, so the two must not drift
    // apart.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.2, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}}]}})",
        clipName)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clipName);
    return controller;
}

// Made with no size and then stretched over the parent, so children placed in it use the same
// coordinates as if they stood directly on the panel.
engine::GameObject& SkinTemplateStretched(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = Child(name, parent, {0, 0}, {0, 0});
    engine::RectTransformOf(object)->Stretch();
    return object;
}

// The table holds pointers to members of the panel, so one loop can both place a slot and store it
// in its own field. The position in the table decides the place on screen: reordering the lines
// moves the slots.
void BuildSkinTemplateSlots(UI::ControlPlaySkinSetting& panel, engine::GameObject& group) {
    using Slot = engine::Ref<::ControlPlaySkinPartsSlot> UI::ControlPlaySkinSetting::*;
    // Three rows of three, in the slots' set-up order.
    const Slot slots[] = {&UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayScouter,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayComboJudge,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayGear,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayNote,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayBackground,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayPulseEffect,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlayOffsetSign,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsSlotPlaySpeedChangeMarker,
                          &UI::ControlPlaySkinSetting::PlaySkinPartsHitEffect};
    // Column is i % 3 and row is i / 3. Columns stand at x -142, 0 and 142, which leaves 6 between
    // slots 136 wide; rows go down by 78 + 6 = 84, to y 181, 97 and 13. The pulse effect, i = 5,
    // lands in column 2 of row 1, at (142, 97).
    for (size_t i = 0; i < std::size(slots); ++i) {
        engine::Ref<engine::GameObject> object = engine::TemplateRegistry::Main().Instantiate(PartsSlotTemplate, &group);
        // A slot that could not be made leaves its field untouched and a gap in the grid; the
        // others keep their places, since these come from i alone.
        if (!object) continue;
        const float x = -142.0f + 142.0f * static_cast<float>(i % 3);
        const float y = 181.0f - (kPartsSlotSize.y + 6.0f) * static_cast<float>(i / 3);
        engine::RectTransformOf(*object)->SetAnchoredPosition({x, y});
        panel.*(slots[i]) = object->GetComponent<::ControlPlaySkinPartsSlot>();
    }
}

void BuildSkinTemplateList(UI::ControlPlaySkinSetting& panel, engine::GameObject& group) {
    panel.LabelPartsTitle = &ChildText("LabelPartsTitle", group, {-100, -36}, {220, 30}, 20);
    engine::ScrollRect& list = UI::ChildScrollView("ScrollPlaySkinParts", group, {0, -100}, {420, 76});
    // Six cells of 64 with five gaps of 6 take 414 of the view's 420 units, so a seventh column or
    // a wider gap would not fit. The view is 76 high, enough for one row; further rows are reached
    // by scrolling.
    auto& grid = list.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {64, 64};
    grid.spacing = {6, 6};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 6;
    panel.ScrollPlaySkinParts = &list;

    panel.LabelItemTitle = &UI::SizedToFit(ChildText("LabelItemTitle", group, {-80, -172}, {260, 30}, 20), 12);
    engine::ScrollRect& description = UI::ChildScrollView("ScrollDescription", group, {-60, -222}, {300, 64});
    panel.ScrollDescription = &description;
    panel.LabelDescription = &ChildText("LabelDescription", description.content->GetGameObject(), {0, -32}, {290, 60}, 15);
    auto& rebuild = description.content->GetGameObject().AddComponent<UI::RectRebuildLayout>();
    panel.RebuildDescription = &rebuild;
    panel.LabelObtain = &ChildText("LabelObtain", group, {-60, -270}, {300, 26}, 15);
    UI::CButton& obtain = SkinTemplateButton("ButtonObtain", group, {160, -222}, {100, 44}, "popup.playskin.obtain");
    panel.ButtonObtain = &obtain;
    // The face is stored beside the button so that its sprite can be changed without looking it up
    // again. The button itself starts hidden.
    panel.ImageButtonObtain = obtain.GetGameObject().GetComponent<UI::CImage>();
    obtain.GetGameObject().SetActive(false);
    panel.ButtonHideAllUI = &SkinTemplateButton("ButtonHideAllUI", group, {170, -270}, {80, 32}, "popup.livecontrol.hideui");
}

}  // namespace

// Makes one slot on a bare object. The RectTransform is added first because the size is set on it
// and RectMain is read back from it further down.
void BuildPartsSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kPartsSlotSize);
    UI::Theme::ApplyPanel(root.AddComponent<engine::Image>(), UI::PanelStyle::Card);
    auto& slot = root.AddComponent<::ControlPlaySkinPartsSlot>();
    slot.ButtonSlot = &root.AddComponent<UI::CButton>();
    slot.RectMain = engine::RectTransformOf(root);
    const UI::ControlLook ring = UI::Theme::Look(UI::ControlPart::RowSelected);
    slot.RectSelected = SkinTemplateMark("RectSelected", root, {0, 0}, kPartsSlotSize, ring.frame, ring.fill);
    engine::Image& picture = SkinTemplateImage("ImageSlotItem", root, {-46, 0}, {40, 40}, engine::Color::White());
    // The picture lies on top of the slot's own button, so it must not catch the touch meant for
    // that button.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    slot.ImageSlotItem = &picture;
    // Two lines each at most, the part's name over the equipped item's.
    slot.LabelSlotTitle = &UI::SizedToFit(ChildText("LabelSlotTitle", root, {21, 19}, {90, 36}, 13), 10);
    slot.LabelSlotItemTitle = &UI::SizedToFit(ChildText("LabelSlotItemTitle", root, {21, -17}, {90, 36}, 14), 10);
}

// Makes one list entry of 64 by 64, the same size as the grid cells of both lists that hold such
// entries. The three marks are made after the picture, and their fields let the entry switch them
// one by one.
void BuildPartsItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({64, 64});
    UI::Theme::ApplyItemSlot(root.AddComponent<engine::Image>());
    auto& entry = root.AddComponent<::ControlPlaySkinPartsItem>();
    entry.ButtonSelf = &root.AddComponent<UI::CButton>();
    engine::Image& picture = SkinTemplateImage("ImageItem", root, {0, 0}, {56, 56}, engine::Color::White());
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    entry.ImageItem = &picture;
    entry.RectLocked = SkinTemplateLock(root, {64, 64});
    entry.RectUsed = SkinTemplateMark("RectUsed", root, {22, 22}, {18, 18}, "sprite/icon/ok", UI::Palette::Gold);
    entry.RectSelected = SkinTemplateMark("RectSelected", root, {0, -30}, {54, 5}, "sprite/ui/frame_pill", UI::Palette::Bloom);
}

// Fills an existing panel, sprites first, because the save button takes SpriteBtnDisable while it
// is being built. The two groups are then added to AnimationList in the order of
// AnimationUiTypeNames, slots at 0 and parts at 1; index and name must stay in step.
void BuildPlaySkinPanelControls(UI::ControlPlaySkinSetting& panel) {
    engine::GameObject& root = panel.GetGameObject();
    // An action that can be taken wears the accent chip, one that cannot the card's; the chosen preset
    // the accent too.
    panel.SpriteBtnPurple = UI::Theme::Picture("sprite/ui/chip_on");
    panel.SpriteBtnRed = UI::Theme::Picture("sprite/ui/chip_on");
    panel.SpriteBtnDisable = UI::Theme::Picture("sprite/ui/chip_off");
    panel.SpritePresetSelected = UI::Theme::Picture("sprite/ui/chip_on");
    panel.SpritePresetUnSelected = UI::Theme::Picture("sprite/ui/chip_off");

    engine::GameObject& slots = SkinTemplateStretched(root, "CTR_PLAYSKINPART_SLOT");
    panel.AnimationList.emplace_back(&SkinTemplateFadeGroup(slots, UI::ControlPlaySkinSetting::AnimationUiTypeNames[0]));
    for (int i = 0; i < 3; ++i) {
        // Buttons 64 wide stand 74 apart, at x -170, -96 and -22, and show 1, 2 and 3 for the
        // indices 0, 1 and 2. The string made by Format lives until the whole call has ended, so
        // handing over its c_str() is sound here as long as the name is not kept as a bare
        // pointer.
        UI::CButton& preset = SkinTemplateButton(engine::Format("ButtonPreset{0}", i).c_str(), slots, {-170.0f + 74.0f * static_cast<float>(i), 255},
                                             {64, 44}, std::to_string(i + 1), true);
        panel.ButtonPresetList.emplace_back(&preset);
        panel.ImageButtonPresetList.emplace_back(preset.GetGameObject().GetComponent<UI::CImage>());
    }
    UI::CButton& save = SkinTemplateButton("ButtonSavePreset", slots, {160, 255}, {100, 44}, "popup.playskin.save");
    panel.ButtonSavePreset = &save;
    panel.ImageButtonSavePreset = save.GetGameObject().GetComponent<UI::CImage>();
    panel.ImageButtonSavePreset->SetSprite(panel.SpriteBtnDisable);
    BuildSkinTemplateSlots(panel, slots);

    engine::GameObject& parts = SkinTemplateStretched(root, "CTR_PLAYSKINPART_PARTS");
    panel.AnimationList.emplace_back(&SkinTemplateFadeGroup(parts, UI::ControlPlaySkinSetting::AnimationUiTypeNames[1]));
    BuildSkinTemplateList(panel, parts);
    // Marks the place of the hide button inside the parts group, with the same position and size.
    // The show button has that place too but hangs on the root, outside both fading groups, so it
    // does not fade with them.
    panel.RectShowHideParts = engine::RectTransformOf(Child("RectShowHideParts", parts, {170, -270}, {80, 32}));
    panel.ButtonShowAllUI = &SkinTemplateButton("ButtonShowAllUI", root, {170, -270}, {80, 32}, "popup.livecontrol.showui");

    engine::Ref<engine::GameObject> entry = engine::TemplateRegistry::Main().Instantiate(PartsItemTemplate, &root);
    if (entry) {
        // Kept inactive, as this entry serves as a pattern and is not a part in the list.
        entry->SetActive(false);
        panel.TemplatePlaySkinPartsItem = entry->GetComponent<::ControlPlaySkinPartsItem>();
    }
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.Register(PartsSlotTemplate, BuildPartsSlot);
    registry.Register(PartsItemTemplate, BuildPartsItem);
}

}  // namespace Tonvale::PlaySkinEditor
