/*
 * Builds the play-customise popup as a tree of objects in code and stores the pieces the popup
 * needs in its own fields and in its UI component. The preview field comes first, because the
 * setting panels copy its handle from the popup when they are made; the touch blocker also comes
 * before the panels, which keep a pointer to it. Fades are clips generated from a name, so the
 * tabs, the back button, the panel base and the blocker are animated by the same helper. The last
 * two functions lend the preview and the fade group to other screens.
 */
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
#include "features/lobby/tutorials/TutorialHelper.h"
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
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/theme/Theme.h"

namespace Tonvale::UI {

namespace {

using AnimationUiType = PopupPlayCustomize::AnimationUiType;
using AnimationPanelUiType = PopupPlayCustomize::AnimationPanelUiType;

// Length in seconds of each fade that CustomizeAnimated adds.
constexpr float kCustomizeClipSeconds = 0.25f;
// The ground behind the preview: the play's own dark sky, so the screen under the popup stays out of sight.
const engine::Color kCustomizeGroundColour = engine::Color::FromBytes(10, 12, 28, 255);

// Makes a UI child and stretches its rect over the parent. Callers that need an edge or a corner
// re-anchor the returned rect afterwards. The local handle ends with the call, so the reference
// relies on the object living on under its parent.
engine::RectTransform& CustomizeStretched(engine::GameObject& parent, std::string name) {
    engine::Ref<engine::GameObject> child = engine::GameObject::CreateUI(std::move(name), &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(*child);
    rect.Stretch();
    return rect;
}

// A plain tinted rectangle: no sprite is set here. Whether it catches taps is left as it comes, so
// callers that only want a picture switch raycastTarget off themselves.
engine::Image& CustomizeImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    engine::Image& image = Child(name, parent, at, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A fade of the object's canvas group, played forward to show and backward to hide.
std::shared_ptr<engine::AnimationClip> CustomizeFadeClip(std::string_view name, float seconds) {
    // Doubled braces come out as literal ones in the JSON, and the length is used twice so that
    // alpha reaches 1 exactly at the clip's end: 0.25 gives length 0.25 with keys [0, 0] and
    // [0.25, 1]. The name goes in unescaped, so it must hold no quote or backslash.
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        name, seconds));
}

::AnimationController& CustomizeAnimated(engine::GameObject& object, const std::vector<std::string_view>& clips) {
    // The clips animate the alpha of a canvas group, so the group has to be on the same object.
    // Components are added without looking for existing ones: call this once per object.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    for (std::string_view clip : clips) animation.AddClip(CustomizeFadeClip(clip, kCustomizeClipSeconds));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Needs at least one clip, since front() on an empty list is undefined. The name is copied
    // into a string, so the caller's view need not outlive the call.
    controller.currentClipName = std::string(clips.front());
    return controller;
}

// The preview field: the play field's containers, the lanes' panel image and the two grade lines.
ControlIngamePanel& BuildCustomizePreview(engine::GameObject& root) {
    // Everything below hangs under this one object, in an order that matters: later siblings lie
    // over earlier ones, so the back and the viewport come first and the overlays follow the
    // lanes.
    engine::GameObject& field = CustomizeStretched(root, "ControlIngamePanelBase").GetGameObject();
    auto& panel = field.AddComponent<ControlIngamePanel>();
    auto& ui = field.AddComponent<ControlIngamePanelUI>();
    panel.UI = &ui;
    ui.RectViewportBack = &CustomizeStretched(field, "RectViewportBack");
    engine::RectTransform& viewport = CustomizeStretched(field, "RectViewPort");
    ui.RectViewPort = &viewport;
    // One image serves twice: the UI keeps it as the note panel, and the gear decoration further
    // down receives the same image to work on.
    auto& panelImage = viewport.GetGameObject().AddComponent<engine::Image>();
    panelImage.color = engine::Color::FromBytes(12, 14, 30, 255);
    ui.ImageNotePanel = &panelImage;
    engine::RectTransform& parent = CustomizeStretched(field, "RectParent");
    // A pivot at the middle of the bottom edge keeps that edge in place when the rect is scaled or
    // turned.
    parent.SetPivot({0.5f, 0.0f});
    ui.RectParent = &parent;
    engine::GameObject& inner = parent.GetGameObject();
    // Each row ties an object name to the UI member that will hold its rect, so one loop both
    // creates and wires it. Row order is also sibling order: RectLanes ends up lowest, RectCircle
    // highest.
    const std::pair<const char*, engine::Ref<engine::RectTransform> ControlIngamePanelUI::*> containers[] = {
        {"RectLanes", &ControlIngamePanelUI::RectLanes},       {"RectNoteParent", &ControlIngamePanelUI::RectNoteParent},
        {"RectPlusMinus", &ControlIngamePanelUI::RectPlusMinus}, {"RectVfxs", &ControlIngamePanelUI::RectVfxs},
        {"RectHitEffect", &ControlIngamePanelUI::RectHitEffect}, {"RectCircle", &ControlIngamePanelUI::RectCircle}};
    for (const auto& [name, member] : containers) ui.*member = &CustomizeStretched(inner, name);
    // Has to follow the loop, which is what fills RectNoteParent. It gets the same bottom pivot as
    // the parent it lies in.
    ui.RectNoteParent->SetPivot({0.5f, 0.0f});
    // The visual grade line at the inner field's bottom, and the judging line that only this popup shows.
    for (const auto& [name, member] : {std::pair{"RectGradeLine", &ControlIngamePanelUI::RectGradeLine},
                                       std::pair{"RectSystemGradeLine", &ControlIngamePanelUI::RectSystemGradeLine}}) {
        // The stretched rect is cut down to a strip. Anchors from x 0 to 1 with a size delta of 0
        // give the full width; both anchors at y 0 leave the height to the delta alone, 6 units.
        engine::RectTransform& line = CustomizeStretched(inner, name);
        line.SetAnchorMin({0.0f, 0.0f});
        line.SetAnchorMax({1.0f, 0.0f});
        line.SetSizeDelta({0.0f, 6.0f});
        ui.*member = &line;
    }
    // Only the judging line gets its image here; the visual one is handed to the gear decoration
    // instead, which must therefore come after the loop that makes both.
    ui.RectSystemGradeLine->GetGameObject().AddComponent<engine::Image>().color = engine::Color::FromBytes(255, 90, 110, 255);
    // The equipped gear's pictures: the field's panel and its grade line with the line's glow, as in the play.
    panel.ControlIngameGearVisualDecoration = &ControlIngameGearVisualDecoration::Build(field, panelImage, *ui.RectGradeLine);
    // Pushed in lane order, so RectJudgePanel[i] belongs to lane i, counted from 0.
    for (int lane = 0; lane < ControlIngamePanel::LaneCount; ++lane)
        ui.RectJudgePanel.push_back(&CustomizeStretched(inner, engine::Format("RectJudgePanel{0}", lane)));
    const std::pair<engine::Ref<engine::RectTransform> ControlIngamePanelUI::*, engine::Vector2> corners[] = {
        {&ControlIngamePanelUI::leftbot, {0.0f, 0.0f}},
        {&ControlIngamePanelUI::rightbot, {1.0f, 0.0f}},
        {&ControlIngamePanelUI::lefttop, {0.0f, 1.0f}},
        {&ControlIngamePanelUI::righttop, {1.0f, 1.0f}}};
    // With both anchors on the same point and no size, each rect is a marker pinned to one corner
    // of the inner field: {1, 1} stays at the top right however large the field is. All four
    // objects share one name, so only the UI members tell them apart.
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
    // These are children of the field and not of RectParent, so moving or scaling the inner field
    // leaves them where they are.
    for (const auto& [name, member] : overlays) ui.*member = &CustomizeStretched(field, name);
    ui.RectHiden->GetGameObject().SetActive(false);
    // The side areas that light up for side touches.
    for (const auto& [name, member, x] : {std::tuple{"ImageRectLeft", &ControlIngamePanelUI::ImageRectLeft, -560.0f},
                                          std::tuple{"ImageRectRight", &ControlIngamePanelUI::ImageRectRight, 560.0f}}) {
        // Centred 560 to either side and 160 wide, the areas cover x from -640 to -480 and from
        // 480 to 640. The colour is faint, 60 of 255 in alpha.
        engine::Image& side = CustomizeImage(name, field, {x, 0}, {160, 720}, engine::Color::FromBytes(120, 170, 255, 60));
        // Even when lit, the area lets a touch through to what lies below it.
        side.raycastTarget = false;
        side.GetGameObject().SetActive(false);
        ui.*member = &side;
    }
    // The part loader and the panel point at each other, so both links must be set before the
    // panel is handed out.
    auto& parts = field.AddComponent<ControlIngamePlaySkinParts>();
    parts.ControlIngamePanelBase = &panel;
    panel.ControlIngamePlaySkinParts = &parts;
    return panel;
}

// One panel on the panel base, hidden until the popup opens it.
template <class T>
T& BuildCustomizePanel(const char* name, engine::GameObject& base, PopupPlayCustomize& popup, ControlPreventTouch& blocker) {
    engine::GameObject& object = CustomizeStretched(base, name).GetGameObject();
    // Switched off before the component is added, so the panel is never attached to an active
    // object while its links are still unset.
    object.SetActive(false);
    T& panel = object.AddComponent<T>();
    panel.PopupGlobalPanelSetting = &popup;
    panel.ControlPreventTouch = &blocker;
    // Copied at this moment, not looked up later: the popup must already hold its preview, or the
    // panel keeps an empty handle.
    panel.ControlIngamePanelBase = popup.ControlIngamePanelBase;
    return panel;
}

}  // namespace

// Expects a fresh root and is meant to run once, since it adds children and a UI component without
// checking for earlier ones.
void BuildPopupPlayCustomize(engine::GameObject& root, PopupPlayCustomize& popup) {
    CustomizeStretched(root, "ImageGround").GetGameObject().AddComponent<engine::Image>().color = kCustomizeGroundColour;
    // Stored at once because BuildCustomizePanel reads it from the popup.
    popup.ControlIngamePanelBase = &BuildCustomizePreview(root);
    auto& ui = root.AddComponent<PopupPlayCustomizeUI>();
    popup.UI = &ui;

    // The tabs and the back button, each an animated group, then the panel base.
    engine::GameObject& tabs = Child("CTR_PANELSETTING_CHANGEUI", root, {400, 290}, {440, 80});
    // AnimationUIList is filled in the order tabs, back button, panel base; an index into it
    // follows that order.
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(tabs, {PopupPlayCustomize::ClipName(AnimationUiType::CTR_PANELSETTING_CHANGEUI)}));
    // The position of a key is the tab's index, and the loop's count of 3 must match the number of
    // keys.
    constexpr std::string_view kTabLabels[] = {"popup.playcustomize.playskin", "popup.playcustomize.sticker", "popup.playcustomize.detail"};
    for (int i = 0; i < 3; ++i) {
        // Gives x of -145, 0 and 145. With faces 136 wide, 9 units stay free between neighbours.
        const engine::Vector2 at{-145.0f + 145.0f * static_cast<float>(i), 0};
        // The tab's face takes the taps; its chosen and unchosen looks lie over it.
        engine::Image& face = CustomizeImage(engine::Format("ButtonSetting{0}", i).c_str(), tabs, at, {136, 56}, engine::Color::Clear());
        auto& tab = face.GetGameObject().AddComponent<CButton>();
        tab.targetGraphic = &face;
        tab.colors = Theme::StateColors();
        ui.ButtonSettingList.emplace_back(&tab);
        // Each pass adds one look to its own list, so entry i of both lists belongs to button i.
        for (const bool isChosen : {true, false}) {
            engine::Image& look = CustomizeImage(isChosen ? "RectSelected" : "RectUnSelected", face.GetGameObject(), {0, 0}, {136, 56},
                                                 engine::Color::White());
            Theme::ApplyFrame(look, Theme::Look(isChosen ? ControlPart::TabOn : ControlPart::TabOff));
            // The looks cover the whole face; if they caught touches, the face beneath would no
            // longer be the one hit.
            look.raycastTarget = false;
            // All tabs start in their unchosen look, until one is picked.
            look.GetGameObject().SetActive(!isChosen);
            (isChosen ? ui.RectSelectedSettingUI : ui.RectUnSelectedSettingUI).emplace_back(look.GetRectTransform());
        }
        // Created after the two looks so that the text lies on top of whichever is showing.
        CRichText& label = ChildText("Label", face.GetGameObject(), {0, 0}, {128, 56}, TextRole::Label);
        label.fontStyle = engine::FontStyle::Bold;
        SizedToFit(Localized(label, kTabLabels[i]), 12);
    }
    // Starts under the first tab, at the same x of -145. It spans y from -37 to -31, just below
    // the face, whose lower edge is at -28.
    engine::Image& marker = ChildMark("RectSelectButtonUI", tabs, {-145, -34}, {96, 6}, "sprite/ui/frame_pill", Palette::Bloom);
    // Made visible explicitly, so it does not depend on the state ChildMark leaves it in.
    marker.GetGameObject().SetActive(true);
    ui.RectSelectButtonUI = marker.GetRectTransform();
    // Bottom left, clear of the preview's score in the top-left corner.
    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-580, -300}, {64, 56});
    // The group sits on the holder and not on the button, so the button fades along as its child.
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(back, {PopupPlayCustomize::ClipName(AnimationUiType::CTR_BACKBUTTON)}));
    ui.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    // From y -330 to 250, so its top edge meets the lower edge of the tab strip, which is centred
    // at 290 and 80 high. Change both together.
    engine::GameObject& base = Child("CTR_PANELBASE", root, {400, -40}, {440, 580});
    Theme::ApplyPanel(base.AddComponent<engine::Image>(), PanelStyle::Popup);
    // Two names for the same fade curve; the default one is current because it comes first.
    ui.AnimationUIList.emplace_back(&CustomizeAnimated(base, {PopupPlayCustomize::ClipName(AnimationPanelUiType::CTR_PANELBASE_DEFAULT),
                                                              PopupPlayCustomize::ClipName(AnimationPanelUiType::CTR_PANELBASE_VERTICALPANEL)}));

    // The blocker over everything but the tutorial.
    engine::RectTransform& blockerRect = CustomizeStretched(root, "ControlPreventTouch");
    // The image is there to catch touches, not to be seen: its alpha is 0.
    auto& blockerImage = blockerRect.GetGameObject().AddComponent<engine::Image>();
    blockerImage.color = engine::Color::FromBytes(0, 0, 0, 0);
    auto& blocker = blockerRect.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.AnimationController = &CustomizeAnimated(blockerRect.GetGameObject(), {ControlPreventTouch::ClipName});
    // Off at the start, otherwise it would hold back the touches meant for the tabs and panels.
    blockerRect.GetGameObject().SetActive(false);
    ui.ControlPreventTouch = &blocker;

    // Made after the blocker because each panel takes a pointer to it. They still lie beneath it,
    // being children of the panel base, which was created earlier.
    popup.ControlPanelDetailSetting = &BuildCustomizePanel<ControlPanelDetailSetting>("ControlPanelDetailSetting", base, popup, blocker);
    popup.ControlPlaySkinSetting = &BuildCustomizePanel<ControlPlaySkinSetting>("ControlPlaySkinSetting", base, popup, blocker);
    popup.ControlStickerSetting = &BuildCustomizePanel<ControlStickerSetting>("ControlStickerSetting", base, popup, blocker);
    // The controls are added once the panels have their links to the popup, the blocker and the
    // preview.
    BuildDetailPanelControls(*popup.ControlPanelDetailSetting);
    PlaySkinEditor::BuildPlaySkinPanelControls(*popup.ControlPlaySkinSetting);

    // Comes last so that it lies over the blocker too, and because it is given the tabs and the
    // panel base as objects.
    ui.Tutorial = &Helper::TutorialHelper::BuildPlayCustomizeTutorial(root, popup, {&tabs, &base});
}

}  // namespace Tonvale::UI

namespace Tonvale::UI {

// Gives other files access to the builder in the unnamed namespace. No popup is involved, so the
// caller has to keep the returned panel.
ControlIngamePanel& BuildPlayFieldPreview(engine::GameObject& root) { return BuildCustomizePreview(root); }

::AnimationController& BuildFadeGroup(engine::GameObject& object, const std::vector<std::string_view>& clips) {
    // The same conditions hold as for CustomizeAnimated: a list with at least one clip, and one
    // call per object.
    return CustomizeAnimated(object, clips);
}

}  // namespace Tonvale::UI
