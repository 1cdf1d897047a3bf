#include "frame/popups/PopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAprilFoolsDayYesNo.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupBrambulNotice.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "frame/popups/PopupYesNo.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kPanelSize{720, 400};
constexpr engine::Vector2 kButtonSize{220, 80};
constexpr float kButtonRow = -130;

// The dialog's frame in the middle of the screen; every part of a dialog is a child of it.
engine::GameObject& Panel(engine::GameObject& root) {
    engine::GameObject& panel = Child("Panel", root, {0, 0}, kPanelSize);
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 48, 240);
    return panel;
}

CRichText& Text(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& text = Child(name, parent, position, size).AddComponent<CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 28;
    return text;
}

// A button with its label from the localisation table.
CButton& Button(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey) {
    engine::GameObject& object = Child(name, parent, position, kButtonSize);
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(80, 96, 160, 255);
    auto& button = object.AddComponent<CButton>();
    CRichText& label = Text("Label", object, {0, 0}, kButtonSize);
    label.raycastTarget = false;
    SizedToFit(Localized(label, labelKey), 14);
    return button;
}

// The back button sits in the panel's top right corner.
constexpr engine::Vector2 kBackPosition{kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 50};

void BuildUseItemYesNo(engine::GameObject& root, PopupUseItemYesNo& popup) {
    BuildYesNo(root, popup);
    engine::GameObject& panel = *root.Find("Panel");
    engine::GameObject& before = Child("UseItemBefore", panel, {-160, -40}, {200, 60});
    engine::GameObject& after = Child("UseItemAfter", panel, {160, -40}, {200, 60});
    popup.ImageUseItemBefore = &Child("ImageUseItem", before, {-70, 0}, {56, 56}).AddComponent<engine::Image>();
    popup.ImageUseItemAfter = &Child("ImageUseItem", after, {-70, 0}, {56, 56}).AddComponent<engine::Image>();
    // Two texts a side: the count, and its shadow drawn under it.
    popup.TxtUseItemBefore2 = &Text("TxtCountShadow", before, {32, -2}, {140, 56});
    popup.TxtUseItemBefore = &Text("TxtCount", before, {30, 0}, {140, 56});
    popup.TxtUseItemAfter2 = &Text("TxtCountShadow", after, {32, -2}, {140, 56});
    popup.TxtUseItemAfter = &Text("TxtCount", after, {30, 0}, {140, 56});
    popup.TxtUseItemBefore2->color = popup.TxtUseItemAfter2->color = engine::Color::FromBytes(0, 0, 0, 160);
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
    popup.ButtonBack = &Button("ButtonBack", panel, kBackPosition, "word.close");
    engine::RectTransformOf(popup.ButtonBack->GetGameObject())->SetSizeDelta({80, 80});
}

void BuildBigAlert(engine::GameObject& root, PopupBigAlert& popup) {
    engine::GameObject& panel = Panel(root);
    engine::RectTransformOf(panel)->SetSizeDelta({960, 600});
    popup.TxtTitle = &Text("TxtTitle", panel, {0, 240}, {880, 70});
    popup.TxtContent = &Text("TxtContent", panel, {0, 20}, {880, 340});
    popup.ButtonClose = &Button("ButtonClose", panel, {0, -230}, "word.close");
}

}  // namespace

void BuildYesNo(engine::GameObject& root, PopupYesNo& popup) {
    engine::GameObject& panel = Panel(root);
    popup.TxtContent = &Text("TxtContent", panel, {0, 40}, {640, 220});
    popup.ButtonYes = &Button("ButtonYes", panel, {-130, kButtonRow}, "word.yes");
    popup.ButtonNo = &Button("ButtonNo", panel, {130, kButtonRow}, "word.no");
    popup.ButtonBack = &Button("ButtonBack", panel, kBackPosition, "word.close");
    engine::RectTransformOf(popup.ButtonBack->GetGameObject())->SetSizeDelta({80, 80});
}

void RegisterPopupTemplates(engine::TemplateRegistry& registry) {
    registry.Register(PopupManager::TemplateKey, PopupManager::BuildTemplate);
    PopupManager::RegisterPopupTemplate<PopupAlert>(registry, BuildAlert);
    PopupManager::RegisterPopupTemplate<PopupYesNo>(registry, BuildYesNo);
    PopupManager::RegisterPopupTemplate<PopupBigAlert>(registry, BuildBigAlert);
    PopupManager::RegisterPopupTemplate<PopupUseItemYesNo>(registry, BuildUseItemYesNo);
    PopupManager::RegisterPopupTemplate<PopupAprilFoolsDayYesNo>(registry, BuildYesNo);
    PopupManager::RegisterPopupTemplate<PopupBrambulNotice>(registry, BuildBrambulNotice);
}

}  // namespace Tonvale::UI
