/*
 * Builds the objects of the developer tools in code and hands their builders to the template
 * registry. BuildCheatManager sets up a full-canvas root, then BuildCheatList and BuildCheatButton
 * hang their objects below it and store references to them in the CheatManager and CheatButton
 * components. BuildSceneDeveloper fills the fields of a SceneDeveloper that its caller has already
 * made. The builders only lay out objects and wire references; they connect no click handlers.
 * RegisterDeveloperTemplates also passes the registry on to the popup, chart-panel and editor
 * registrations.
 */
#include "features/developer/DeveloperTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "features/developer/CheatButton.h"
#include "features/developer/CheatManager.h"
#include "features/developer/NotePanelTemplates.h"
#include "features/developer/OrunaManager.h"
#include "features/developer/PopupPatternExport.h"
#include "features/developer/SceneDeveloper.h"
#include "features/developer/editor/EditorTemplates.h"
#include "frame/scenes/SceneManager.h"
#include "frame/routes/GameTemplates.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Bar buttons are 48 high and stand 56 apart, which leaves a gap of 8 between two of them.
constexpr engine::Vector2 kBarButton{150, 48};
constexpr float kBarStep = 56;

// Pins a child to the right edge of the canvas, `fromTop` below its top.
void PinRight(engine::GameObject& object, engine::Vector2 fromTopRight) {
    engine::RectTransform& rect = *engine::RectTransformOf(object);
    // With both anchors at the top right corner, offsets are measured from it, so x and y must be
    // negative to move the object into the canvas.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition(fromTopRight);
}

// The cheat objects: a badge that marks the test-server build, on from the start, and a guide that
// crosses the canvas's centre, off.
void BuildCheatList(engine::GameObject& root, CheatManager& manager) {
    engine::GameObject& badge = ChildPanel("ServerMark", root, {0, 0}, {170, 40}, PanelStyle::Glass).GetGameObject();
    engine::RectTransform& badgeRect = *engine::RectTransformOf(badge);
    badgeRect.SetAnchorMin({0, 1});
    badgeRect.SetAnchorMax({0, 1});
    badgeRect.SetAnchoredPosition({100, -36});
    badge.GetComponent<engine::Image>()->raycastTarget = false;
    CRichText& label = ChildCaption("Label", badge, {0, 0}, {160, Theme::LineHeight(TextRole::Label)}, "developer.cheat.servermark");
    label.color = Palette::Ember;
    // The badge goes into the list before the guide, so code that goes by index depends on the
    // order of these two calls.
    manager.CheatList.emplace_back(&badge);

    engine::GameObject& guide = Child("CenterGuide", root, {0, 0}, {0, 0});
    engine::RectTransformOf(guide)->Stretch();
    for (const bool across : {true, false}) {
        engine::GameObject& line = Child(across ? "Across" : "Down", guide, {0, 0}, {0, 0});
        engine::RectTransform& rect = *engine::RectTransformOf(line);
        // The anchors span one axis and meet at 0.5 on the other, so the size adds 0 to the full
        // length and gives a thickness of 2: {0, 2} across, {2, 0} down.
        rect.SetAnchorMin(across ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 0});
        rect.SetAnchorMax(across ? engine::Vector2{1, 0.5f} : engine::Vector2{0.5f, 1});
        rect.SetSizeDelta(across ? engine::Vector2{0, 2} : engine::Vector2{2, 0});
        auto& image = line.AddComponent<engine::Image>();
        image.color = Palette::Sky.WithAlpha(0.7f);
        image.raycastTarget = false;
    }
    guide.SetActive(false);
    manager.CheatList.emplace_back(&guide);
}

// The fold-out bar at the right edge: the arrow toggle, then the five buttons below it.
void BuildCheatButton(engine::GameObject& root) {
    engine::GameObject& bar = Child("CheatButton", root, {0, 0}, {0, 0});
    engine::RectTransformOf(bar)->Stretch();
    auto& cheats = bar.AddComponent<CheatButton>();

    engine::GameObject& toggleObject = ChildPanel("ToggleShowHide", bar, {0, 0}, {56, 56}, PanelStyle::Glass).GetGameObject();
    PinRight(toggleObject, {-44, -36});
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    toggle.targetGraphic = toggleObject.GetComponent<engine::Image>();
    ChildIcon("Arrow", toggleObject, {0, 0}, {32, 32}, "sprite/icon/back", Palette::Text);
    cheats.ToggleShowHide = &toggle;

    // Five steps of 56 plus 16 make the panel 296 high, and 150 plus 24 make it 174 wide, so 12
    // remains on each side of a button.
    engine::GameObject& main = ChildPanel("RectCheatMain", bar, {0, 0}, {kBarButton.x + 24, kBarStep * 5 + 16}, PanelStyle::Glass).GetGameObject();
    // With a centred pivot, adding half the height puts the top edge 80 below the canvas's: the
    // centre goes to -80 - 148 = -228, while the toggle ends at 64.
    PinRight(main, {-112, -80 - (kBarStep * 5 + 16) / 2});
    cheats.RectCheatMain = &main;
    // Each row pairs an object name and a text key with the CheatButton field that receives the
    // button. A further row also needs the panel height and the first y changed, since both are
    // worked out for five.
    const struct {
        const char* name;
        const char* label;
        engine::Ref<CButton> CheatButton::*field;
    } buttons[] = {
        {"ButtonCharacter", "developer.cheat.character", &CheatButton::ButtonCharacter},
        {"ButtonStory", "developer.cheat.story", &CheatButton::ButtonStory},
        {"ButtonTest1", "developer.cheat.test1", &CheatButton::ButtonTest1},
        {"ButtonTest2", "developer.cheat.test2", &CheatButton::ButtonTest2},
        {"ButtonTest3", "developer.cheat.test3", &CheatButton::ButtonTest3},
    };
    // The rows go down from 112 through 56, 0 and -56 to -112, centred on the panel.
    float y = kBarStep * 2;
    for (const auto& button : buttons) {
        cheats.*button.field = &ChildButton(button.name, main, {0, y}, kBarButton, button.label, ButtonStyle::Secondary);
        y -= kBarStep;
    }
    // The bar starts folded out; the toggle's off state shows it.
    toggle.SetIsOnWithoutNotify(false);
    // The half turn is set by hand to match that state, since setting the toggle without a
    // notification runs no listener that could turn the arrow.
    toggleObject.GetTransform().SetLocalEulerAngles({0, 0, 180});
}

// The developer scene: the inspector's two inputs with their captions, its four actions, a back button.
void BuildSceneDeveloper(engine::GameObject& root, SceneDeveloper& scene) {
    engine::GameObject& ground = ChildPanel("Ground", root, {0, 0}, {0, 0}, PanelStyle::Screen).GetGameObject();
    engine::RectTransformOf(ground)->Stretch();
    scene.Inspector = &root.AddComponent<OrunaManager>();
    engine::GameObject& panel = ChildPanel("Panel", ground, {0, 0}, {860, 520}, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", panel, {0, 210}, {800, Theme::LineHeight(TextRole::Title)}, "developer.inspector.title", TextRole::Title);
    const float captionHeight = Theme::LineHeight(TextRole::Label);
    ChildCaption("CaptionItemKey", panel, {-130, 130}, {520, captionHeight}, "developer.inspector.itemkey");
    // The two columns fit the 860 wide panel with 40 to spare on each side: the key field runs
    // from -390 to 130, the amount field from 170 to 390.
    scene.InputItemKey = &ChildInputField("InputItemKey", panel, {-130, 85}, {520, 60}, false);
    ChildCaption("CaptionAmount", panel, {280, 130}, {220, captionHeight}, "developer.inspector.amount");
    scene.InputItemAmount = &ChildInputField("InputItemAmount", panel, {280, 85}, {220, 60}, false);
    scene.InputItemAmount->contentType = engine::InputField::ContentType::IntegerNumber;
    scene.ButtonAddItem = &ChildButton("ButtonAddItem", panel, {-130, -10}, {250, 64}, "developer.inspector.additem", ButtonStyle::Primary);
    scene.ButtonDeleteItem = &ChildButton("ButtonDeleteItem", panel, {150, -10}, {250, 64}, "developer.inspector.deleteitem", ButtonStyle::Secondary);
    scene.ButtonSaveMedia = &ChildButton("ButtonSaveMedia", panel, {-130, -130}, {250, 64}, "developer.inspector.savemedia", ButtonStyle::Secondary);
    scene.ButtonCheckAssets = &ChildButton("ButtonCheckAssets", panel, {150, -130}, {250, 64}, "developer.inspector.checkassets", ButtonStyle::Secondary);
    scene.ButtonBack = &ChildIconButton("ButtonBack", panel, {-380, 210}, {60, 60}, "sprite/icon/back", ButtonStyle::Quiet);
}

}  // namespace

void BuildCheatManager(engine::GameObject& root) {
    root.name = "CheatManager";
    // The root needs its RectTransform first, because the children stretch over it or are anchored
    // to its edges.
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.Stretch();
    auto& manager = root.AddComponent<CheatManager>();
    BuildCheatList(root, manager);
    BuildCheatButton(root);
}

void RegisterDeveloperTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kCheatManagerTemplate, BuildCheatManager);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneDeveloper>(registry, BuildSceneDeveloper);
    RegisterExportPopupTemplates(registry);
    RegisterNotePanelTemplates(registry);
    RegisterEditorTemplates(registry);
}

}  // namespace Tonvale::UI
