#include "features/settings/PlayCustomizeTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/lobby/tutorials/StepTutorialTemplates.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "features/settings/playskin/PlaySkinEditorTemplates.h"
#include "features/settings/DetailPanelTemplate.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

using AnimationUiType = PopupPlayCustomize::AnimationUiType;
using AnimationPanelUiType = PopupPlayCustomize::AnimationPanelUiType;

constexpr float kCustomizeClipSeconds = 0.25f;
const engine::Color kCustomizePanelColour = engine::Color::FromBytes(24, 26, 44, 230);
const engine::Color kCustomizeTabColour = engine::Color::FromBytes(70, 84, 150, 255);
const engine::Color kCustomizeTabChosenColour = engine::Color::FromBytes(120, 170, 255, 255);

engine::RectTransform& CustomizeStretched(engine::GameObject& parent, std::string name) {
    engine::Ref<engine::GameObject> child = engine::GameObject::CreateUI(std::move(name), &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(*child);
    rect.Stretch();
    return rect;
}

engine::Image& CustomizeImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    engine::Image& image = Child(name, parent, at, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A button with a plain label.
CButton& CustomizeButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view labelKey,
                         engine::Color color) {
    engine::Image& image = CustomizeImage(name, parent, at, size, color);
    auto& button = image.GetGameObject().AddComponent<CButton>();
    button.targetGraphic = &image;
    SizedToFit(Localized(ChildText("Label", image.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 22), labelKey), 12);
    return button;
}

// A fade of the object's canvas group, played forward to show and backward to hide.
std::shared_ptr<engine::AnimationClip> CustomizeFadeClip(std::string_view name, float seconds) {
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        name, seconds));
}

::AnimationController& CustomizeAnimated(engine::GameObject& object, const std::vector<std::string_view>& clips) {
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    for (std::string_view clip : clips) animation.AddClip(CustomizeFadeClip(clip, kCustomizeClipSeconds));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clips.front());
    return controller;
}

// The preview field: the play field's containers, the lanes' panel image and the two grade lines.
ControlIngamePanel& BuildCustomizePreview(engine::GameObject& root) {
    engine::GameObject& field = CustomizeStretched(root, "ControlIngamePanelBase").GetGameObject();
    auto& panel = field.AddComponent<ControlIngamePanel>();
    auto& ui = field.AddComponent<ControlIngamePanelUI>();
    panel.UI = &ui;
    ui.RectViewportBack = &CustomizeStretched(field, "RectViewportBack");
    engine::RectTransform& viewport = CustomizeStretched(field, "RectViewPort");
    ui.RectViewPort = &viewport;
    auto& panelImage = viewport.GetGameObject().AddComponent<engine::Image>();
    panelImage.color = engine::Color::FromBytes(12, 14, 30, 255);
    ui.ImageNotePanel = &panelImage;
    engine::RectTransform& parent = CustomizeStretched(field, "RectParent");
    parent.SetPivot({0.5f, 0.0f});
    ui.RectParent = &parent;
    engine::GameObject& inner = parent.GetGameObject();
    const std::pair<const char*, engine::Ref<engine::RectTransform> ControlIngamePanelUI::*> containers[] = {
        {"RectLanes", &ControlIngamePanelUI::RectLanes},       {"RectNoteParent", &ControlIngamePanelUI::RectNoteParent},
        {"RectPlusMinus", &ControlIngamePanelUI::RectPlusMinus}, {"RectVfxs", &ControlIngamePanelUI::RectVfxs},
        {"RectHitEffect", &ControlIngamePanelUI::RectHitEffect}, {"RectCircle", &ControlIngamePanelUI::RectCircle}};
    for (const auto& [name, member] : containers) ui.*member = &CustomizeStretched(inner, name);
    ui.RectNoteParent->SetPivot({0.5f, 0.0f});
    // The visual grade line at the inner field's bottom, and the judging line that only this popup shows.
    for (const auto& [name, member, colour] :
         {std::tuple{"RectGradeLine", &ControlIngamePanelUI::RectGradeLine, engine::Color::FromBytes(230, 230, 255, 255)},
          std::tuple{"RectSystemGradeLine", &ControlIngamePanelUI::RectSystemGradeLine, engine::Color::FromBytes(255, 90, 110, 255)}}) {
        engine::RectTransform& line = CustomizeStretched(inner, name);
        line.SetAnchorMin({0.0f, 0.0f});
        line.SetAnchorMax({1.0f, 0.0f});
        line.SetSizeDelta({0.0f, 6.0f});
        line.GetGameObject().AddComponent<engine::Image>().color = colour;
        ui.*member = &line;
    }
    for (int lane = 0; lane < ControlIngamePanel::LaneCount; ++lane)
        ui.RectJudgePanel.push_back(&CustomizeStretched(inner, engine::Format("RectJudgePanel{0}", lane)));
    const std::pair<engine::Ref<engine::RectTransform> ControlIngamePanelUI::*, engine::Vector2> corners[] = {
        {&ControlIngamePanelUI::leftbot, {0.0f, 0.0f}},
        {&ControlIngamePanelUI::rightbot, {1.0f, 0.0f}},
        {&ControlIngamePanelUI::lefttop, {0.0f, 1.0f}},
        {&ControlIngamePanelUI::righttop, {1.0f, 1.0f}}};
    for (const auto& [member, anchor] : corners) {
        engine::RectTransform& corner = CustomizeStretched(inner, "Corner");
        corner.SetAnchorMin(anchor);
        corner.SetAnchorMax(anchor);
        corner.SetSizeDelta({0.0f, 0.0f});
        ui.*member = &corner;
    }
    const std::pair<const char*, engine::Ref<engine::RectTransform> ControlIngamePanelUI::*> overlays[] = {
        {"RectViewportFront", &ControlIngamePanelUI::RectViewportFront}, {"RectComboFront", &ControlIngamePanelUI::RectComboFront},
        {"RectGradeCombo", &ControlIngamePanelUI::RectGradeCombo},       {"RectScouter", &ControlIngamePanelUI::RectScouter},
        {"RectProgress", &ControlIngamePanelUI::RectProgress},           {"RectTrackinfo", &ControlIngamePanelUI::RectTrackinfo},
        {"RectAstraline", &ControlIngamePanelUI::RectAstraline},         {"RectHiden", &ControlIngamePanelUI::RectHiden}};
    for (const auto& [name, member] : overlays) ui.*member = &CustomizeStretched(field, name);
    ui.RectHiden->GetGameObject().SetActive(false);
    // The side areas that light up for side touches.
    for (const auto& [name, member, x] : {std::tuple{"ImageRectLeft", &ControlIngamePanelUI::ImageRectLeft, -560.0f},
                                          std::tuple{"ImageRectRight", &ControlIngamePanelUI::ImageRectRight, 560.0f}}) {
        engine::Image& side = CustomizeImage(name, field, {x, 0}, {160, 720}, engine::Color::FromBytes(120, 170, 255, 60));
        side.raycastTarget = false;
        side.GetGameObject().SetActive(false);
        ui.*member = &side;
    }
    auto& parts = field.AddComponent<ControlIngamePlaySkinParts>();
    parts.ControlIngamePanelBase = &panel;
    panel.ControlIngamePlaySkinParts = &parts;
    return panel;
}

// One panel on the panel base, hidden until the popup opens it.
template <class T>
T& BuildCustomizePanel(const char* name, engine::GameObject& base, PopupPlayCustomize& popup, ControlPreventTouch& blocker) {
    engine::GameObject& object = CustomizeStretched(base, name).GetGameObject();
    object.SetActive(false);
    T& panel = object.AddComponent<T>();
    panel.PopupGlobalPanelSetting = &popup;
    panel.ControlPreventTouch = &blocker;
    panel.ControlIngamePanelBase = popup.ControlIngamePanelBase;
    return panel;
}

}  // namespace

void BuildPopupPlayCustomize(engine::GameObject& root, PopupPlayCustomize& popup) {
    popup.ControlIngamePanelBase = &BuildCustomizePreview(root);
    auto& ui = root.AddComponent<PopupPlayCustomizeUI>();
    popup.UI = &ui;

    // The tabs and the back button, each an animated group, then the panel base.
    engine::GameObject& tabs = Child("CTR_PANELSETTING_CHANGEUI", root, {400, 290}, {440, 80});
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(tabs, {PopupPlayCustomize::ClipName(AnimationUiType::CTR_PANELSETTING_CHANGEUI)}));
    engine::Image& marker = CustomizeImage("RectSelectButtonUI", tabs, {-145, -34}, {130, 8}, kCustomizeTabChosenColour);
    marker.raycastTarget = false;
    ui.RectSelectButtonUI = marker.GetRectTransform();
    constexpr std::string_view kTabLabels[] = {"popup.playcustomize.playskin", "popup.playcustomize.sticker", "popup.playcustomize.detail"};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 at{-145.0f + 145.0f * static_cast<float>(i), 0};
        engine::Image& face = CustomizeImage(engine::Format("ButtonSetting{0}", i).c_str(), tabs, at, {136, 56}, kCustomizeTabColour);
        auto& tab = face.GetGameObject().AddComponent<CButton>();
        tab.targetGraphic = &face;
        ui.ButtonSettingList.emplace_back(&tab);
        for (const bool isChosen : {true, false}) {
            engine::Image& look = CustomizeImage(isChosen ? "RectSelected" : "RectUnSelected", face.GetGameObject(), {0, 0}, {136, 56},
                                                 isChosen ? kCustomizeTabChosenColour : kCustomizeTabColour);
            look.raycastTarget = false;
            look.GetGameObject().SetActive(!isChosen);
            (isChosen ? ui.RectSelectedSettingUI : ui.RectUnSelectedSettingUI).emplace_back(look.GetRectTransform());
        }
        SizedToFit(Localized(ChildText("Label", face.GetGameObject(), {0, 0}, {130, 56}, 22), kTabLabels[i]), 12);
    }
    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-580, 310}, {100, 60});
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(back, {PopupPlayCustomize::ClipName(AnimationUiType::CTR_BACKBUTTON)}));
    ui.ButtonBack = &CustomizeButton("ButtonBack", back, {0, 0}, {100, 60}, "popup.playcustomize.back", engine::Color::FromBytes(90, 70, 110, 255));
    engine::GameObject& base = Child("CTR_PANELBASE", root, {400, -40}, {440, 580});
    base.AddComponent<engine::Image>().color = kCustomizePanelColour;
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(base, {PopupPlayCustomize::ClipName(AnimationPanelUiType::CTR_PANELBASE_DEFAULT),
                                                              PopupPlayCustomize::ClipName(AnimationPanelUiType::CTR_PANELBASE_VERTICALPANEL)}));

    // The blocker over everything but the tutorial.
    engine::RectTransform& blockerRect = CustomizeStretched(root, "ControlPreventTouch");
    auto& blockerImage = blockerRect.GetGameObject().AddComponent<engine::Image>();
    blockerImage.color = engine::Color::FromBytes(0, 0, 0, 0);
    auto& blocker = blockerRect.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.AnimationController = &CustomizeAnimated(blockerRect.GetGameObject(), {ControlPreventTouch::ClipName});
    blockerRect.GetGameObject().SetActive(false);
    ui.ControlPreventTouch = &blocker;

    popup.ControlPanelDetailSetting = &BuildCustomizePanel<ControlPanelDetailSetting>("ControlPanelDetailSetting", base, popup, blocker);
    popup.ControlPlaySkinSetting = &BuildCustomizePanel<ControlPlaySkinSetting>("ControlPlaySkinSetting", base, popup, blocker);
    popup.ControlStickerSetting = &BuildCustomizePanel<ControlStickerSetting>("ControlStickerSetting", base, popup, blocker);
    BuildDetailPanelControls(*popup.ControlPanelDetailSetting);
    PlaySkinEditor::BuildPlaySkinPanelControls(*popup.ControlPlaySkinSetting);

    ui.Tutorial = &BuildPlayCustomizeTutorial(root, popup, {&tabs, &base});
}

}  // namespace Tonvale::UI

namespace Tonvale::UI {

ControlIngamePanel& BuildPlayFieldPreview(engine::GameObject& root) { return BuildCustomizePreview(root); }

::AnimationController& BuildFadeGroup(engine::GameObject& object, const std::vector<std::string_view>& clips) {
    return CustomizeAnimated(object, clips);
}

}  // namespace Tonvale::UI
