/*
 * Builds the object trees of the common dialogs and registers each builder under its popup type. A
 * builder creates the panel first, hangs texts and buttons on it, and stores them in the popup's
 * fields, which the popup's own code then reads. The dialogs derived from the yes/no question
 * start from BuildYesNo and add to its panel or adjust it. Positions are offsets from the panel's
 * centre, with y growing upwards.
 */
#include "frame/popups/PopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/popups/InputPopupTemplates.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAprilFoolsDayYesNo.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupBrambulNotice.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "frame/popups/PopupYesNo.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kPanelSize{720, 400};
constexpr engine::Vector2 kButtonSize{220, 72};
// With a height of 72 the buttons span y -166 to -94, which leaves 34 units above the panel's
// bottom edge at -200.
constexpr float kButtonRow = -130;

// The dialog's frame in the middle of the screen; every part of a dialog is a child of it.
engine::GameObject& Panel(engine::GameObject& root) {
    return ChildPanel("Panel", root, {0, 0}, kPanelSize, PanelStyle::Popup).GetGameObject();
}

CRichText& Text(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& text = Child(name, parent, position, size).AddComponent<CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    Theme::ApplyText(text, TextRole::Body);
    // Set after the theme's style so that this size holds whatever the body role brings.
    text.fontSize = 26;
    return text;
}

// A button in a style of the theme with its label from the localisation table.
CButton& Button(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey,
                ButtonStyle style = ButtonStyle::Primary) {
    return ChildButton(name, parent, position, kButtonSize, labelKey, style);
}

// The close button in the panel's top right corner: a cross.
CButton& CloseButton(engine::GameObject& panel, engine::Vector2 position) {
    // Centred 50 units in from both edges, the 60 unit square keeps a margin of 20 to the panel's
    // corner.
    return ChildIconButton("ButtonBack", panel, position, {60, 60}, "sprite/icon/close", ButtonStyle::Quiet);
}

// The back button sits in the panel's top right corner.
constexpr engine::Vector2 kBackPosition{kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 50};

void BuildUseItemYesNo(engine::GameObject& root, PopupUseItemYesNo& popup) {
    BuildYesNo(root, popup);
    // Relies on BuildYesNo having just created a child with exactly this name; the result is
    // dereferenced unchecked, so renaming the panel there must be matched here.
    engine::GameObject& panel = *root.Find("Panel");
    // The two sides span x -260 to -60 and 60 to 260, and y -70 to -10, so they stay clear of the
    // buttons, whose top is at -94.
    engine::GameObject& before = Child("UseItemBefore", panel, {-160, -40}, {200, 60});
    engine::GameObject& after = Child("UseItemAfter", panel, {160, -40}, {200, 60});
    popup.ImageUseItemBefore = &Child("ImageUseItem", before, {-70, 0}, {56, 56}).AddComponent<engine::Image>();
    popup.ImageUseItemAfter = &Child("ImageUseItem", after, {-70, 0}, {56, 56}).AddComponent<engine::Image>();
    // Two texts a side: the count, and its shadow drawn under it.
    popup.TxtUseItemBefore2 = &Text("TxtCountShadow", before, {32, -2}, {140, 56});
    // Created after its shadow so that it lies on top; the shadow shows 2 units to the right and
    // below.
    popup.TxtUseItemBefore = &Text("TxtCount", before, {30, 0}, {140, 56});
    popup.TxtUseItemAfter2 = &Text("TxtCountShadow", after, {32, -2}, {140, 56});
    popup.TxtUseItemAfter = &Text("TxtCount", after, {30, 0}, {140, 56});
    // Comes after Text has applied the theme, so the shadows keep this colour.
    popup.TxtUseItemBefore2->color = popup.TxtUseItemAfter2->color = Palette::Ink.WithAlpha(0.6f);
    // Moves the question up by 60: its 220 high box then ends at y -10, just where the counts
    // begin, instead of reaching down to -70 across them.
    engine::RectTransformOf(popup.TxtContent->GetGameObject())->SetAnchoredPosition({0, 100});
}

void BuildBrambulNotice(engine::GameObject& root, PopupBrambulNotice& popup) {
    BuildYesNo(root, popup);
    popup.RectMain = engine::RectTransformOf(*root.Find("Panel"));
}

void BuildAlert(engine::GameObject& root, PopupAlert& popup) {
    engine::GameObject& panel = Panel(root);
    popup.TxtContent = &Text("TxtContent", panel, {0, 40}, {640, 220});
    popup.ButtonOk = &Button("ButtonOk", panel, {0, kButtonRow}, "word.ok");
    popup.ButtonBack = &CloseButton(panel, kBackPosition);
}

void BuildBigAlert(engine::GameObject& root, PopupBigAlert& popup) {
    engine::GameObject& panel = Panel(root);
    // Replaces the standard 720 by 400 size, so the positions below are measured against a half
    // height of 300. The title covers y 205 to 275, the content -150 to 190 and the button -266 to
    // -194, without overlap.
    engine::RectTransformOf(panel)->SetSizeDelta({960, 600});
    popup.TxtTitle = &Text("TxtTitle", panel, {0, 240}, {880, 70});
    Theme::ApplyText(*popup.TxtTitle, TextRole::Title);
    popup.TxtContent = &Text("TxtContent", panel, {0, 20}, {880, 340});
    popup.ButtonClose = &Button("ButtonClose", panel, {0, -230}, "word.close", ButtonStyle::Secondary);
}

}  // namespace

void BuildYesNo(engine::GameObject& root, PopupYesNo& popup) {
    engine::GameObject& panel = Panel(root);
    popup.TxtContent = &Text("TxtContent", panel, {0, 40}, {640, 220});
    // The two 220 wide buttons at -130 and 130 leave a gap of 40 between them.
    popup.ButtonYes = &Button("ButtonYes", panel, {-130, kButtonRow}, "word.yes");
    popup.ButtonNo = &Button("ButtonNo", panel, {130, kButtonRow}, "word.no", ButtonStyle::Secondary);
    popup.ButtonBack = &CloseButton(panel, kBackPosition);
}

void RegisterPopupTemplates(engine::TemplateRegistry& registry) {
    registry.Register(PopupManager::TemplateKey, PopupManager::BuildTemplate);
    PopupManager::RegisterPopupTemplate<PopupAlert>(registry, BuildAlert);
    PopupManager::RegisterPopupTemplate<PopupYesNo>(registry, BuildYesNo);
    PopupManager::RegisterPopupTemplate<PopupBigAlert>(registry, BuildBigAlert);
    PopupManager::RegisterPopupTemplate<PopupUseItemYesNo>(registry, BuildUseItemYesNo);
    // Needs no builder of its own: BuildYesNo fills the fields it inherits from PopupYesNo.
    PopupManager::RegisterPopupTemplate<PopupAprilFoolsDayYesNo>(registry, BuildYesNo);
    PopupManager::RegisterPopupTemplate<PopupBrambulNotice>(registry, BuildBrambulNotice);
    RegisterInputPopupTemplates(registry);
}

}  // namespace Tonvale::UI
