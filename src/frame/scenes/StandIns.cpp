/*
 * Builds placeholder screens and wires their back buttons. A builder creates the background
 * object, then BuildStandInParts adds the shared parts and stores the title and button references
 * in the scene or popup. Awake subscribes to that button, so it binds only if the reference is set
 * by then.
 */
#include "frame/scenes/StandIns.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneRoot.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

const engine::Color kStandInBackdrop = engine::Color::FromBytes(28, 32, 52, 255);
const engine::Color kStandInPanel = engine::Color::FromBytes(32, 32, 48, 240);
const engine::Color kStandInBack = engine::Color::FromBytes(120, 80, 96, 255);
constexpr engine::Vector2 kStandInPanelSize{720, 400};
constexpr engine::Vector2 kStandInBackSize{200, 64};

// The name, the line that says it comes later and the back button on `frame`, whose size is `size`:
// the name across the top, the line under it, the back button in the bottom left corner.
void BuildStandInParts(engine::GameObject& frame, engine::Vector2 size, std::string_view titleKey, engine::Ref<CRichText>& title,
                       engine::Ref<CButton>& back) {
    // On the 720 by 400 panel the title sits at y = 400 / 2 - 60 = 140 and is 720 - 40 = 680 wide.
    CRichText& text = ChildText("TextTitle", frame, {0, size.y / 2 - 60}, {size.x - 40, 72}, 40);
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = std::string(titleKey);
    title = &text;
    CRichText& later = ChildText("TextComingSoon", frame, {0, 0}, {size.x - 40, 48}, 24);
    later.m_IsLocalizationEntry = true;
    later.m_LocalizationEntryKey = "global.comingsoon";
    // Half the button's size plus a margin of 24 keeps it inside the corner: on the panel, x =
    // -360 + 100 + 24 = -236 and y = -200 + 32 + 24 = -144.
    back = &ChildButton("ButtonBack", frame, {-size.x / 2 + kStandInBackSize.x / 2 + 24, -size.y / 2 + kStandInBackSize.y / 2 + 24},
                        kStandInBackSize, "word.back", kStandInBack);
}

}  // namespace

void PopupStandInBase::Awake() {
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
}

void SceneStandIn::Awake() {
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { GoHome(); }));
}

void SceneStandIn::GoHome() {
    if (isLeaving) return;
    // Set before the switch starts, so a second tap or a back key arriving meanwhile returns
    // above.
    isLeaving = true;
    Routes::SceneToSceneRoot(SceneRoot::SCENE_LOBBY);
}

void BuildSceneStandIn(engine::GameObject& root, SceneStandIn& scene) {
    engine::GameObject& backdrop = Child("Backdrop", root, {0, 0}, {1280, 720});
    // The backdrop stretches, but its parts are still placed for 1280 by 720, with the title at y
    // = 300.
    engine::RectTransformOf(backdrop)->Stretch();
    backdrop.AddComponent<engine::Image>().color = kStandInBackdrop;
    BuildStandInParts(backdrop, {1280, 720}, scene.StandInTitleKey(), scene.TextTitle, scene.ButtonBack);
}

void BuildPopupStandIn(engine::GameObject& root, PopupStandInBase& popup) {
    engine::GameObject& panel = Child("Panel", root, {0, 0}, kStandInPanelSize);
    panel.AddComponent<engine::Image>().color = kStandInPanel;
    BuildStandInParts(panel, kStandInPanelSize, popup.StandInTitleKey(), popup.TextTitle, popup.ButtonBack);
}

}  // namespace Tonvale::UI
