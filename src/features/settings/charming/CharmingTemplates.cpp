/*
 * Builds the object tree of the hit-sound chooser: an animated panel with a title, a masked
 * scrolling grid, the selected set's name and two buttons. The builder stores the parts in the
 * popup's fields, and the popup later fills the grid by cloning the one hidden entry made here.
 * Clicks, texts that depend on the selection and the marks' visibility are left to the popup and
 * the entries. RegisterTemplates ties the builder to the popup type.
 */
#include "features/settings/charming/CharmingTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/settings/charming/PopupCharming.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Charming {

namespace {

// The panel is slightly see-through at alpha 235; the other three colours are opaque.
const engine::Color kCharmingPanel = engine::Color::FromBytes(28, 30, 54, 235);
const engine::Color kCharmingEntry = engine::Color::FromBytes(60, 66, 110, 255);
const engine::Color kCharmingMark = engine::Color::FromBytes(255, 210, 110, 255);
const engine::Color kCharmingButton = engine::Color::FromBytes(80, 96, 160, 255);

engine::Image& CharmingImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                             engine::Color color) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A mark that starts hidden and takes no taps.
engine::GameObject& CharmingMark(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::Image& image = CharmingImage(name, parent, position, {18, 18}, kCharmingMark);
    // The marks lie over the entry's face, so without this a tap on a mark would miss the button
    // underneath.
    image.raycastTarget = false;
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

// One set: its preview picture as the button, with the in-use, selected and lock marks.
void BuildCharmingItem(engine::GameObject& object) {
    // Must agree with the grid's 150 by 150 cells below. The face is 140, which leaves a 10 unit
    // margin between neighbours on top of the grid spacing.
    object.AddComponent<engine::RectTransform>().SetSizeDelta({150, 150});
    auto& item = object.AddComponent<ControlCharmingItem>();
    engine::Image& face = CharmingImage("ImageSelf", object, {0, 0}, {140, 140}, kCharmingEntry);
    item.ImageSelf = &face;
    item.ButtonSelf = &face.GetGameObject().AddComponent<engine::Button>();
    // Lets the button show its state changes on the preview picture.
    item.ButtonSelf->targetGraphic = &face;
    // The marks take three different corners, so an entry that is in use, selected or locked can
    // show them together without overlap.
    item.RectUsed = &CharmingMark("RectUsed", object, {-56, 56});
    item.RectSelected = &CharmingMark("RectSelected", object, {56, 56});
    item.RectLock = &CharmingMark("RectLock", object, {56, -56});
}

void BuildPopupCharming(engine::GameObject& root, UI::PopupCharming& popup) {
    engine::GameObject& panel = CharmingImage("Panel", root, {0, 0}, {900, 600}, kCharmingPanel).GetGameObject();
    auto& animation = panel.AddComponent<engine::Animation>();
    // The doubled braces are format escapes for single ones, and {0} becomes the clip name. The
    // clip stretches the panel's height from 0 to full in 0.2 seconds. Its name comes from the
    // same constant the popup plays it by, so the two can't drift apart.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.2, "curves": [{{"path": "", "type": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.2, 1]]}}]}})",
        UI::PopupCharming::ClipName)));
    auto& controller = panel.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    popup.AnimationController = &controller;

    UI::CRichText& title = UI::ChildText("TextTitle", panel, {0, 260}, {600, 44}, 30);
    title.m_IsLocalizationEntry = true;
    title.m_LocalizationEntryKey = "setting_detail_charming";

    engine::GameObject& view = UI::Child("ScrollCharming", panel, {0, 30}, {820, 380});
    // Clips the rows that run past the 820 by 380 view.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, {820, 380});
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot sit on the view's top edge, so the content grows downwards as rows are
    // added and the first row stays at the top. The anchors span the full width, which is why the
    // width delta below is 0.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 380});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {150, 150};
    grid.spacing = {12, 12};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns need 5 x 150 + 4 x 12 = 798 units and fit the 820 wide view; a sixth would need
    // 960.
    grid.constraintCount = 5;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    // Replaces the starting height of 380 with what the rows need: 12 sets make 3 rows, 3 x 150 +
    // 2 x 12 = 474, so 94 units have to be scrolled.
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    popup.ScrollCharming = &scroll;

    engine::Ref<engine::GameObject> item = engine::Build("ControlCharmingItem", BuildCharmingItem, &panel);
    // Only a pattern for cloning, so it stays hidden and outside the grid's content; the popup
    // activates each clone itself.
    item->SetActive(false);
    popup.CharmingItemTemplate = item->GetComponent<ControlCharmingItem>();

    popup.TextSelectedName = &UI::ChildText("TextSelectedName", panel, {-200, -210}, {400, 44}, 26);
    popup.ButtonBack = &UI::ChildButton("ButtonBack", panel, {-120, -260}, {200, 60}, "word.back", kCharmingButton);
    // The OK label is set by the popup: apply, or the obtain text of a locked set.
    engine::Image& ok = CharmingImage("ButtonOK", panel, {200, -240}, {300, 70}, kCharmingButton);
    // Put together by hand, unlike ButtonBack with its fixed text key, so that the popup holds the
    // label and can change it with the selection.
    popup.ButtonOK = &ok.GetGameObject().AddComponent<UI::CButton>();
    popup.TextButtonOK = &UI::ChildText("TextButtonOK", ok.GetGameObject(), {0, 0}, {300, 70}, 24);
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupCharming>(registry, BuildPopupCharming);
}

}  // namespace Tonvale::Charming
