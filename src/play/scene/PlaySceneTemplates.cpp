/*
 * Builds the play scene's object tree in code and registers the builder as the template of
 * SceneGamePlay. The field comes first, because the play UI, the note panel and the scene itself
 * take over references to the containers made with it. The openings, the constraint panel, the
 * animation layer and the game-over and pause panels follow under the same root. Sibling order is
 * drawing order, so what is built later lies over what was built earlier. Objects are owned by the
 * tree, and the pointers handed around only refer to them.
 */
#include "play/scene/PlaySceneTemplates.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/album/constraint/IAlbumPlayConstraintPanel.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlGamePlayOpening.h"
#include "play/field/screen/ControlGamePlayOpeningItem.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePanelPerspective.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/PlaySEManager.h"
#include "play/field/view/stickers/ControlIngameStickerManager.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::PlayScene {

namespace {

// Creates a child that fills its parent and returns its rect. The parent keeps the child alive
// after the local reference goes, so the returned reference lasts as long as the tree does.
engine::RectTransform& StretchedPlayRect(engine::GameObject& parent, std::string name) {
    engine::Ref<engine::GameObject> child = engine::GameObject::CreateUI(std::move(name), &parent);
    auto* rect = engine::RectTransformOf(*child);
    rect->Stretch();
    return *rect;
}

// A panel over the play: a cover that takes every touch, and a popup's frame with its title.
engine::GameObject& PlayPanel(engine::GameObject& root, std::string name, const char* titleKey, engine::Vector2 size) {
    // The cover is the outer object and the frame its child. The frame is returned for adding
    // content, and callers reach the cover through Parent().
    engine::GameObject& object = StretchedPlayRect(root, std::move(name)).GetGameObject();
    object.AddComponent<engine::Image>().color = UI::Palette::Scrim;
    engine::GameObject& frame = UI::ChildPanel("Frame", object, {0, 0}, size, UI::PanelStyle::Popup).GetGameObject();
    // The title's centre lies 48 below the frame's top edge: a frame 420 high puts it at y 162.
    // Long translations shrink, down to the body text size.
    UI::SizedToFit(UI::Localized(UI::ChildText("TextTitle", frame, {0, size.y / 2 - 48}, {size.x - 40, 56}, UI::TextRole::Title), titleKey),
                   UI::Theme::FontSize(UI::TextRole::Body));
    return frame;
}

// One button of the pause and game-over panels: its picture and its word.
UI::CButton& PanelButton(engine::GameObject& frame, const char* name, engine::Vector2 position, const char* labelKey, std::string_view icon,
                         UI::ButtonStyle style) {
    constexpr engine::Vector2 size{320, 64};
    UI::CButton& button = UI::ChildButton(name, frame, position, size, labelKey, style);
    // The icon's centre lies 36 in from the button's left edge, at x -124 for a width of 320, in
    // the text colour of the button's style.
    UI::ChildIcon("Icon", button.GetGameObject(), {-size.x / 2 + 36, 0}, {32, 32}, icon, UI::Theme::Look(style).text);
    return button;
}

// The play field: its view with the containers that the play skin's parts and the note field's lanes,
// notes and effects are placed in, and the skin-part holder beside it.
void BuildPlayField(engine::GameObject& root, UI::SceneGamePlay& scene) {
    engine::GameObject& fieldObject = StretchedPlayRect(root, "IngamePanel").GetGameObject();
    auto& panel = fieldObject.AddComponent<UI::ControlIngamePanel>();
    auto& panelUi = fieldObject.AddComponent<UI::ControlIngamePanelUI>();
    // Panel and panel UI sit on the same object; the scene reaches the containers through this
    // link.
    panel.UI = &panelUi;
    panelUi.RectViewportBack = &StretchedPlayRect(fieldObject, "RectViewportBack");
    // The field, sized and tilted by the settings; what it holds is drawn flat into a texture and shown
    // leaning back in perspective.
    engine::RectTransform& viewport = StretchedPlayRect(fieldObject, "RectViewPort");
    panelUi.RectViewPort = &viewport;
    engine::GameObject& perspectiveObject = StretchedPlayRect(fieldObject, "RectFieldPerspective").GetGameObject();
    auto& perspective = perspectiveObject.AddComponent<UI::ControlIngamePanelPerspective>();
    // The perspective covers the whole field, so it must not catch touches itself. The panel image
    // below is set the same way.
    perspective.raycastTarget = false;
    perspective.Panel = &panel;
    panel.Perspective = &perspective;
    // The parts that stand up on the field are drawn over it, upright where the field puts them.
    perspective.StandingLayer = &StretchedPlayRect(fieldObject, "RectFieldStanding");
    engine::GameObject& flatObject = StretchedPlayRect(fieldObject, "RectFieldFlat").GetGameObject();
    perspective.FlatField = &flatObject;
    auto& panelImage = flatObject.AddComponent<engine::Image>();
    panelImage.raycastTarget = false;
    // Clear until a gear gives it its picture.
    panelImage.color = engine::Color::Clear();
    panelUi.ImageNotePanel = &panelImage;
    engine::RectTransform& parent = StretchedPlayRect(flatObject, "RectParent");
    // The pivot at the bottom centre makes scaling and turning start from the field's lower edge.
    parent.SetPivot({0.5f, 0.0f});
    panelUi.RectParent = &parent;
    engine::GameObject& parentObject = parent.GetGameObject();
    // The lanes and the grade line turn about the judgement line, so the line stays where notes are judged.
    panelUi.RectLanes = &StretchedPlayRect(parentObject, "RectLanes");
    panelUi.RectLanes->SetPivot({0.5f, 0.0f});
    panelUi.RectNoteParent = &StretchedPlayRect(parentObject, "RectNoteParent");
    panelUi.RectNoteParent->SetPivot({0.5f, 0.0f});
    panelUi.RectGradeLine = &StretchedPlayRect(parentObject, "RectGradeLine");
    panelUi.RectGradeLine->SetPivot({0.5f, 0.0f});
    // The gear's grade line and its glow along the inner field's bottom.
    panel.ControlIngameGearVisualDecoration = &UI::ControlIngameGearVisualDecoration::Build(fieldObject, panelImage, *panelUi.RectGradeLine);
    panelUi.RectSystemGradeLine = &StretchedPlayRect(parentObject, "RectSystemGradeLine");
    panelUi.RectPlusMinus = &StretchedPlayRect(parentObject, "RectPlusMinus");
    panelUi.RectVfxs = &StretchedPlayRect(parentObject, "RectVfxs");
    panelUi.RectHitEffect = &StretchedPlayRect(parentObject, "RectHitEffect");
    panelUi.RectCircle = &StretchedPlayRect(parentObject, "RectCircle");
    // One judgement panel a lane, pushed in lane order, so the list index is the lane number.
    for (int lane = 0; lane < UI::SceneGamePlay::LaneCount; ++lane)
        panelUi.RectJudgePanel.push_back(&StretchedPlayRect(parentObject, "RectJudgePanel" + std::to_string(lane)));
    // The judgement line and the lanes' judgement panels (with the offset signs) face the player.
    perspective.StandUp(*panelUi.RectGradeLine);
    for (const auto& judgePanel : panelUi.RectJudgePanel) perspective.StandUp(*judgePanel);
    // The corners where the field is seen on the screen, in the perspective's order; it places them.
    engine::Ref<engine::RectTransform> UI::ControlIngamePanelUI::* const corners[] = {
        &UI::ControlIngamePanelUI::leftbot, &UI::ControlIngamePanelUI::lefttop, &UI::ControlIngamePanelUI::righttop,
        &UI::ControlIngamePanelUI::rightbot};
    // The same index fills the panel UI's member and the perspective's slot, so 0 is leftbot in
    // both and 3 is rightbot. Changing the order of the table would put corners in the wrong
    // members.
    for (size_t i = 0; i < std::size(corners); ++i) {
        engine::RectTransform& corner = StretchedPlayRect(perspectiveObject, "Corner");
        // The stretched rect is reduced to a point: both anchors in the middle and no size, so
        // only its position carries meaning.
        corner.SetAnchorMin({0.5f, 0.5f});
        corner.SetAnchorMax({0.5f, 0.5f});
        corner.SetSizeDelta({0.0f, 0.0f});
        panelUi.*corners[i] = &corner;
        perspective.Corners[i] = &corner;
    }
    // From here on the containers are siblings after the perspective, so what is placed in them is
    // drawn over the field and stays out of its tilted texture.
    panelUi.RectViewportFront = &StretchedPlayRect(fieldObject, "RectViewportFront");
    panelUi.RectComboFront = &StretchedPlayRect(fieldObject, "RectComboFront");
    panelUi.RectGradeCombo = &StretchedPlayRect(fieldObject, "RectGradeCombo");
    panelUi.RectScouter = &StretchedPlayRect(fieldObject, "RectScouter");
    panelUi.RectProgress = &StretchedPlayRect(fieldObject, "RectProgress");
    panelUi.RectTrackinfo = &StretchedPlayRect(fieldObject, "RectTrackinfo");
    engine::RectTransform& hidden = StretchedPlayRect(fieldObject, "RectHiden");
    // Inactive, so whatever is placed in this container isn't drawn.
    hidden.GetGameObject().SetActive(false);
    panelUi.RectHiden = &hidden;
    auto& parts = fieldObject.AddComponent<UI::ControlIngamePlaySkinParts>();
    parts.ControlIngamePanelBase = &panel;
    panel.ControlIngamePlaySkinParts = &parts;
    // BuildPlayScene reads this pointer right after the field is built, so it has to be set here.
    scene.ControlIngamePanelBase = &panel;
    // Comes last, when the flat field, standing layer, corners and panel links are all in place.
    perspective.Refresh();
}

// The clip of each opening, in GamePlayOpeningType order.
constexpr std::string_view kOpeningClips[] = {
    "OPENING.ASTRAL_LINK_IN", "OPENING.LUNATIC", "OPENING.REZI_ALBUM_TRIAL", "OPENING.REZI_ALBUM_LAST_TRAIL",
    "OPENING.REZI_ALBUM_INVITATION", "OPENING.REZI_ALBUM_FIRST_STAGE", "OPENING.REZI_ALBUM_SECOND_STAGE",
    "OPENING.REZI_ALBUM_LAST_STAGE"};

// Two types have a class of their own; the other six clips in the table share the album opening
// through the default, as would any type added later.
UI::ControlGamePlayOpeningAnimation& AddOpeningKind(engine::GameObject& object, GamePlayOpeningType type) {
    switch (type) {
        case GamePlayOpeningType::ASTRAL_LINK_IN: return object.AddComponent<UI::ControlGamePlayAstralLinkInOpening>();
        case GamePlayOpeningType::LUNATIC: return object.AddComponent<UI::ControlGamePlayLunaticOpening>();
        default: return object.AddComponent<UI::ControlGamePlayReziAlbumOpening>();
    }
}

// The openings, one a GamePlayOpeningType, each a clip that fades its own object; an opening whose clip
// is missing from the content ends at once.
UI::ControlGamePlayOpening& BuildOpenings(engine::GameObject& root) {
    engine::GameObject& holder = StretchedPlayRect(root, "ControlGamePlayOpening").GetGameObject();
    auto& openings = holder.AddComponent<UI::ControlGamePlayOpening>();
    // The index is used both for the clip name and, cast, for the opening type. Adding or moving a
    // clip name therefore needs the same change in the enum.
    for (size_t i = 0; i < std::size(kOpeningClips); ++i) {
        const std::string clipName(kOpeningClips[i]);
        engine::GameObject& object = StretchedPlayRect(holder, clipName).GetGameObject();
        // Gives the clip a single alpha that fades the opening with everything in it.
        object.AddComponent<engine::CanvasGroup>();
        StretchedPlayRect(object, "ImageFlash").GetGameObject().AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.35f};
        auto& item = AddOpeningKind(object, static_cast<GamePlayOpeningType>(i));
        // The clip's name is also its path and its object's name: the second entry loads
        // "anim/OPENING.LUNATIC".
        if (auto clip = engine::Content::LoadResource<engine::AnimationClip>("anim/" + clipName)) {
            auto& animation = object.AddComponent<engine::Animation>();
            animation.AddClip(clip, clipName);
            auto& controller = object.AddComponent<::AnimationController>();
            controller.animationSelf = &animation;
            controller.currentClipName = clipName;
            // Set only when the clip was found; otherwise the opening is left without a controller
            // and the error is logged.
            item.AnimationOpening = &controller;
        } else {
            Log::Error("opening clip not found: anim/{0}", clipName);
        }
        // Openings start inactive, so none shows before it is chosen.
        object.SetActive(false);
        // An opening without its clip is added as well, so list positions keep matching the enum
        // values.
        openings.OpeningList.emplace_back(&item);
    }
    return openings;
}

// Assembles the scene under the root and fills in the scene's references. The order matters twice:
// later parts use pointers set by earlier ones, and later siblings are drawn on top.
void BuildPlayScene(engine::GameObject& root, UI::SceneGamePlay& scene) {
    BuildPlayField(root, scene);
    // Relies on BuildPlayField having set both the scene's panel and that panel's UI.
    UI::ControlIngamePanelUI& panelUi = *scene.ControlIngamePanelBase->UI;

    engine::GameObject& uiObject = StretchedPlayRect(root, "UI").GetGameObject();
    auto& ui = uiObject.AddComponent<UI::ControlGamePlayUI>();
    ui.AudioPlayer = &uiObject.AddComponent<engine::AudioSource>();
    // The play UI points at the very containers made for the field, so a part placed through
    // either is in the same object.
    ui.RectViewportBack = panelUi.RectViewportBack;
    ui.RectViewportFront = panelUi.RectViewportFront;
    ui.RectComboFront = panelUi.RectComboFront;
    ui.RectGradeLine = panelUi.RectGradeLine;
    ui.RectSystemGradeLine = panelUi.RectSystemGradeLine;
    ui.RectPlusMinus = panelUi.RectPlusMinus;
    ui.RectHiden = panelUi.RectHiden;
    // Unlike the containers above, this one belongs to the UI object, so it lies over the whole
    // field.
    ui.RectAstraline = &StretchedPlayRect(uiObject, "RectAstraline");
    // The resume count-down: a backdrop over the field and the digit's picture in the middle, hidden until a resume.
    // The digit lies inside the backdrop, so a digit shown without it (a run's next stage) draws nothing.
    engine::GameObject* parent = &uiObject;
    // The first pass makes the backdrop under the UI object; the second makes the digit under the
    // backdrop, because parent moves on at the end of each pass. Both are inactive, so showing the
    // digit takes activating both.
    for (auto [image, name] : {std::pair{&ui.ImageCountBack, "ImageCountBack"}, std::pair{&ui.ImageCountDown, "ImageCountDown"}}) {
        engine::RectTransform& rect = StretchedPlayRect(*parent, name);
        *image = &rect.GetGameObject().AddComponent<engine::Image>();
        rect.GetGameObject().SetActive(false);
        parent = &rect.GetGameObject();
    }
    // Undoes the stretch from the loop for the digit only: it becomes a 240 by 240 box in the
    // middle, while the backdrop still fills the screen.
    engine::RectTransform& digit = *ui.ImageCountDown->GetRectTransform();
    digit.SetAnchorMin({0.5f, 0.5f});
    digit.SetAnchorMax({0.5f, 0.5f});
    digit.SetSizeDelta({240, 240});
    ui.ImageCountDown->preserveAspect = true;
    ui.ImageCountBack->SetSprite(UI::Theme::Picture("sprite/play/count_back"));
    // Stored in counting order, so index 0 holds the 3 and index 2 the 1.
    for (const char* digit : {"sprite/ingame_count_3", "sprite/ingame_count_2", "sprite/ingame_count_1"})
        scene.SpriteCount.push_back(UI::Theme::Picture(digit));
    ui.ControlIngameGearVisualDecoration = scene.ControlIngamePanelBase->ControlIngameGearVisualDecoration;
    scene.UI = &ui;

    engine::GameObject& noteObject = StretchedPlayRect(root, "IngameNotePanel").GetGameObject();
    auto& notePanel = noteObject.AddComponent<UI::ControlIngameNotePanel>();
    // The note panel works on both the UI and the field panel, so it can be linked only after
    // those exist.
    notePanel.controlGamePlayUI = &ui;
    notePanel.controlIngamePanel = scene.ControlIngamePanelBase;
    scene.IngameNotePanel = &notePanel;

    // No reference is stored in the scene, unlike for the parts around it.
    engine::GameObject::Create("PlaySEManager", &root)->AddComponent<UI::PlaySEManager>();
    scene.ControlGamePlayOpening = &BuildOpenings(root);
    // This manager and the next are components of the root itself and have no rect of their own.
    scene.controlIngameStickerManager = &root.AddComponent<UI::ControlIngameStickerManager>();
    scene.controlIngameActionDecorationManager = &root.AddComponent<UI::ControlIngameActionDecorationManager>();
    scene.ControlReziAlbumIngamePlayConstraint =
        &UI::AddAlbumPlayConstraintPanel(StretchedPlayRect(root, "ControlReziAlbumIngamePlayConstraint").GetGameObject());
    scene.ControlSuperAnim = &StretchedPlayRect(root, "ControlSuperAnim").GetGameObject().AddComponent<UI::ControlSuperAnim>();
    // The result is the frame inside the cover, used as parent for the panel's texts and buttons.
    engine::GameObject& gameOverFrame = PlayPanel(root, "IngameGameOver", "scene.ingame.gameover", {520, 420});
    // The controller sits on the cover, not on the frame, so switching its object off removes the
    // touch-catching cover and the frame together.
    auto& gameOver = gameOverFrame.Parent()->AddComponent<UI::ControlGameOver>();
    UI::ChildCaption("ScoreCaption", gameOverFrame, {0, 90}, {400, 24}, "caption.accuracy", UI::TextRole::Label);
    gameOver.TextScore = &UI::ChildText("TextScore", gameOverFrame, {0, 46}, {400, 64}, UI::TextRole::Display, UI::Palette::Danger);
    // Button centres are 80 apart and buttons 64 high, which leaves gaps of 16. The lowest edge is
    // at -162, inside the frame's bottom at -210.
    gameOver.ButtonRetry = &PanelButton(gameOverFrame, "ButtonRetry", {0, -50}, "word.retry", "sprite/icon/retry", UI::ButtonStyle::Primary);
    gameOver.ButtonAbandon = &PanelButton(gameOverFrame, "ButtonAbandon", {0, -130}, "word.abandon", "sprite/icon/close", UI::ButtonStyle::Quiet);
    scene.IngameGameOver = &gameOver;
    // Built last, so the pause panel is drawn over everything else, the game-over panel included.
    engine::GameObject& pauseFrame = PlayPanel(root, "IngamePause", "scene.ingame.pause", {520, 400});
    auto& pause = pauseFrame.Parent()->AddComponent<UI::ControlIngamePause>();
    // Three buttons with the same spacing of 80, at 50, -30 and -110; the lowest edge, -142, stays
    // inside the frame's bottom at -200.
    pause.ButtonResume = &PanelButton(pauseFrame, "ButtonResume", {0, 50}, "word.resume", "sprite/icon/play", UI::ButtonStyle::Primary);
    pause.ButtonRetry = &PanelButton(pauseFrame, "ButtonRetry", {0, -30}, "word.retry", "sprite/icon/retry", UI::ButtonStyle::Secondary);
    pause.ButtonAbandon = &PanelButton(pauseFrame, "ButtonAbandon", {0, -110}, "word.abandon", "sprite/icon/close", UI::ButtonStyle::Quiet);
    scene.IngamePause = &pause;
}

}  // namespace

// Only hands over the builder function. The tree is made when that function is called with a root
// and a scene.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneGamePlay>(registry, BuildPlayScene);
}

}  // namespace Tonvale::PlayScene
