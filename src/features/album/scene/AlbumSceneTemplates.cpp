/*
 * Builds the album scene, its filter and sort popups and its play option popup in code: each
 * builder gets a root object and the scene or popup component, creates the children and stores
 * pointers to them in the component's fields. Small helpers at the top make the shared pieces,
 * such as fading clips, header buttons and the touch blocker. Positions are relative to the
 * parent, and larger widgets are built at their own size and then scaled down. The registration
 * function at the end ties each builder to its type.
 */
#include "features/album/AlbumTemplates.h"
#include "features/album/list/AlbumWidgetTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "features/album/list/ControlReziAlbumAquaLevel.h"
#include "features/album/scene/ControlReziAlbumBackground.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/ControlReziAlbumFilterButton.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/ControlReziAlbumLampReward.h"
#include "features/album/list/ControlReziAlbumListScrollView.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintPopupUI.h"
#include "features/album/scene/ControlReziAlbumRanking.h"
#include "features/album/scene/PopupReziAlbumItemFilter.h"
#include "features/album/scene/PopupReziAlbumPlayOption.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/events/EventBannerHelper.h"
#include "features/settings/PlayOptionWidgetsHelper.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Album {

namespace {

using namespace Tonvale::UI;

// Used both as the length of the generated clips and as the time of their last key, so the two
// cannot drift apart.
constexpr float kAlbumFade = 0.3f;
// Number of chart cards built ahead for the play option popup. They share one horizontal row and
// start hidden.
constexpr int32_t kPlayOptionMapRows = 6;

engine::RectTransform* SceneRectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

// Shrinks a finished widget as a whole. Its rect keeps its size, so positions inside still count
// in the widget's own units; z stays at 1.
void SceneScale(engine::GameObject& object, float scale) { SceneRectOf(object)->SetLocalScale({scale, scale, 1.0f}); }

// A panel clip that fades the object in while it slides `slide` units sideways into place.
::AnimationController& SlidingPanel(engine::GameObject& object, std::string_view clip, float x, float slide) {
    // The alpha curve has an empty path, which means this very object, so the group it drives has
    // to sit here and not on a child.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces come out as single JSON braces; {1} fills both the length and the last key
    // time. With x = -400 and slide = -60 the panel runs from -460 to -400 in 0.3 while alpha goes
    // from 0 to 1.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, {2}], [{1}, {3}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kAlbumFade, x + slide, x)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clip);
    return controller;
}

// Clips that each fade the object's group between two alphas.
::AnimationController& AlphaClips(engine::GameObject& object, const std::vector<std::pair<std::string, std::pair<float, float>>>& clips) {
    // The object may already have a group, for instance when its builder added one; a second one
    // is not wanted, so it is added only when missing.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // One clip per pair, each with two alpha keys: a range of {1, 0} fades out, {0, 1} fades in.
    for (const auto& [name, range] : clips)
        animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
            R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, {2}], [{1}, {3}]]}}]}})",
            name, kAlbumFade, range.first, range.second)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Takes the first clip as the current one, so the list must not be empty and its order
    // matters.
    controller.currentClipName = clips.front().first;
    return controller;
}

// The lunatic icon: dim while off, lit while on.
::AnimationController& LunaticIcon(engine::GameObject& parent, engine::Vector2 position, CButton*& button) {
    // The button goes back through the reference parameter, as the return value is already taken
    // by the controller of the glow.
    button = &ChildIconButton("ButtonLunatic", parent, position, {64, 64}, "sprite/icon/lunatic", ButtonStyle::Quiet);
    // A separate object over the button's own icon. The clips change this one's alpha and leave
    // the icon beneath as it is, which is what remains visible in the off state.
    engine::GameObject& glow = Child("LunaticIcon", button->GetGameObject(), {0, 0}, {64, 64});
    // Not a raycast target, so that taps on the lit icon reach the button under it.
    ChildIcon("Lit", glow, {0, 0}, {52, 52}, "sprite/icon/lunatic", Palette::Danger).raycastTarget = false;
    // The off clip comes first and so becomes the controller's current clip.
    return AlphaClips(glow, {{"SCENE_LANAALBUM_LUNATIC_ICON_OFF", {1.0f, 0.0f}}, {"SCENE_LANAALBUM_LUNATIC_ICON_ON", {0.0f, 1.0f}}});
}

ControlPreventTouch& AlbumBlocker(engine::GameObject& root) {
    // The given size is that of the design screen; stretching then ties the cover to the root, so
    // it also fills roots of another size.
    engine::Image& cover = ChildPanel("ControlPreventTouch", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    SceneRectOf(cover.GetGameObject())->Stretch();
    // The cover is made invisible through its colour and not by disabling the image, which stays
    // in place over the screen.
    cover.color = engine::Color::Clear();
    auto& blocker = cover.GetGameObject().AddComponent<ControlPreventTouch>();
    return blocker;
}

// ---- Filter and sort popups ----

ControlReziAlbumFilterButton& ChoiceButton(engine::GameObject& parent, float y, ReziAlbumFilterType type, const char* labelKey) {
    // Makes one row of a choice popup. The row starts unselected in three places that have to
    // agree: the face shows the disabled picture, the check mark is off and the title has the
    // unselected colour.
    engine::GameObject& object = Child("ControlReziAlbumFilterButton", parent, {0, y}, {360, 64});
    auto& button = object.AddComponent<ControlReziAlbumFilterButton>();
    // Ties the row to its choice; the visible label is only a text key and plays no part in
    // telling rows apart.
    button.FilterType = type;
    auto& face = object.AddComponent<engine::Image>();
    // Drawn as a whole picture, not in slices, since the on and off pictures replace the complete
    // face.
    face.type = engine::Image::Type::Simple;
    button.SpriteFilterActive = Theme::Picture("sprite/album/choice_on");
    button.SpriteFilterDisable = Theme::Picture("sprite/album/choice_off");
    face.SetSprite(button.SpriteFilterDisable);
    button.ImageButton = &face;
    button.ButtonSelf = &object.AddComponent<CButton>();
    button.ButtonSelf->targetGraphic = &face;
    button.ImageCheckBox = &ChildIcon("ImageCheckBox", object, {-146, 0}, {32, 32}, "sprite/album/check");
    button.ImageCheckBox->SetEnabled(false);
    button.TextTitle = &Localized(ChildText("TextTitle", object, {20, 0}, {260, Theme::LineHeight(TextRole::Body)}, TextRole::Body), labelKey);
    button.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    // Taken from the component's own field, so the first look matches the colour the component
    // holds for unselected rows.
    button.TextTitle->color = button.colorUnselected;
    return button;
}

engine::GameObject& ChoiceFrame(engine::GameObject& root, float height, const char* titleKey) {
    engine::GameObject& frame = ChildPanel("RectBG", root, {0, 0}, {440, height}, PanelStyle::Popup).GetGameObject();
    // Measured from the top edge, with the origin at the frame's centre: a frame 400 high puts the
    // title at 160, one of 620 at 270.
    ChildCaption("TextTitle", frame, {0, height * 0.5f - 40}, {380, Theme::LineHeight(TextRole::Title)}, titleKey, TextRole::Title);
    return frame;
}

template <class P>
void ChoiceButtons(engine::GameObject& frame, float height, P& popup) {
    // Works for popup types that have ButtonClose and ButtonOK fields. Both buttons hang on the
    // frame's height: at 400 the close button lies at 164 and OK at -152, at 620 they lie at 274
    // and -262.
    popup.ButtonClose = &ChildIconButton("ButtonClose", frame, {184, height * 0.5f - 36}, {48, 48}, "sprite/icon/close", ButtonStyle::Quiet);
    popup.ButtonOK = &ChildButton("ButtonOK", frame, {0, -height * 0.5f + 48}, {220, 56}, "word.ok", ButtonStyle::Primary);
}

void BuildItemFilter(engine::GameObject& root, PopupReziAlbumItemFilter& popup) {
    constexpr float height = 400;
    engine::GameObject& frame = ChoiceFrame(root, height, "rezi_album.filter.title");
    const std::pair<ReziAlbumFilterType, const char*> choices[] = {{ReziAlbumFilterType::ALL_FINGER_MODE, "rezi_album.filter.all"},
                                                                   {ReziAlbumFilterType::THUMB_MODE, "rezi_album.filter.thumb"},
                                                                   {ReziAlbumFilterType::MULTIFINGER_MODE, "rezi_album.filter.multi"}};
    // The rows land at 80, 4 and -72. Being 64 high in steps of 76 they leave gaps of 12, and the
    // lowest ends at -104, above the OK button's top edge at -124.
    float y = 80;
    for (const auto& [type, key] : choices) {
        // The list keeps the order of the table above, which is also the order on screen from top
        // to bottom.
        popup.ControlReziAlbumFilterButtonModeList.emplace_back(&ChoiceButton(frame, y, type, key));
        y -= 76;
    }
    ChoiceButtons(frame, height, popup);
}

template <class P>
void BuildSortChoices(engine::GameObject& root, P& popup) {
    // Must leave room for six rows and the OK button; a further choice means a larger height and a
    // new start value below.
    constexpr float height = 620;
    engine::GameObject& frame = ChoiceFrame(root, height, "rezi_album.sort.title");
    const std::pair<ReziAlbumFilterType, const char*> choices[] = {
        {ReziAlbumFilterType::DIFFICULTY_UPPER, "rezi_album.sort.difficultyupper"}, {ReziAlbumFilterType::DIFFICULTY_LOWER, "rezi_album.sort.difficultylower"},
        {ReziAlbumFilterType::RATE_UPPER, "rezi_album.sort.rateupper"},             {ReziAlbumFilterType::RATE_LOWER, "rezi_album.sort.ratelower"},
        {ReziAlbumFilterType::LAMP_UPPER, "rezi_album.sort.lampupper"},             {ReziAlbumFilterType::LAMP_LOWER, "rezi_album.sort.lamplower"}};
    // The rows land at 190, 118, 46, -26, -98 and -170, with gaps of 8. The lowest ends at -202,
    // and the OK button begins at -234.
    float y = 190;
    for (const auto& [type, key] : choices) {
        popup.ControlReziAlbumFilterButtonSortList.emplace_back(&ChoiceButton(frame, y, type, key));
        y -= 72;
    }
    ChoiceButtons(frame, height, popup);
}

// The two popups are separate types with the same field names, so one template fills both. These
// plain functions fix the type for each and can be registered directly.
void BuildItemSort(engine::GameObject& root, PopupReziAlbumItemSort& popup) { BuildSortChoices(root, popup); }
void BuildAlbumFilter(engine::GameObject& root, PopupReziAlbumFilter& popup) { BuildSortChoices(root, popup); }

// ---- Ranking ----

void BuildAlbumRankingRow(engine::GameObject& row) {
    // Builds a single ranking row on a bare object, so the rect is added here first. The width of
    // 560 leaves 20 of the list's 580 free.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({560, 64});
    auto& item = row.AddComponent<ControlReziAlbumRankingItem>();
    auto& background = row.AddComponent<engine::Image>();
    item.SpriteRank1 = Theme::Picture("sprite/album/rank_1");
    item.SpriteRank2 = Theme::Picture("sprite/album/rank_2");
    item.SpriteRank3 = Theme::Picture("sprite/album/rank_3");
    item.SpriteRankDefalut = Theme::Picture("sprite/album/rank_other");
    // The row starts with the picture for the other ranks; the pictures for the first three are
    // kept ready in the item.
    background.SetSprite(item.SpriteRankDefalut);
    item.ImageBG = &background;
    // The button sits on the row itself with the background as its graphic, so the row as a whole
    // reacts to taps and not just a part of it.
    item.ButtonSelf = &row.AddComponent<CButton>();
    item.ButtonSelf->targetGraphic = &background;
    item.TextRank = &ChildText("TextRank", row, {-236, 0}, {72, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    engine::GameObject& profileObject = Child("ControlUserProfile", row, {-50, 0}, {280, 60});
    auto& profile = profileObject.AddComponent<ControlUserProfile>();
    // Both rects are left empty here and serve as places for the profile's pictures. They share a
    // centre, and the border is 8 larger than the icon, so it stands out by 4 on each side.
    profile.RectIcon = SceneRectOf(Child("RectIcon", profileObject, {-110, 0}, {48, 48}));
    profile.RectBorder = SceneRectOf(Child("RectBorder", profileObject, {-110, 0}, {56, 56}));
    profile.TextNickname = &ChildText("TextNickname", profileObject, {30, 0}, {190, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    profile.TextNickname->alignment = engine::TextAnchor::MiddleLeft;
    item.ControlUserProfile = &profile;
    ChildCaption("CaptionScore", row, {200, 14}, {150, Theme::LineHeight(TextRole::Caption)}, "rezi_album.ranking.score", TextRole::Caption);
    item.TextScore = &ChildText("TextScore", row, {200, -8}, {150, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold);
    engine::GameObject& glow = Child("ParticleMy", row, {0, 0}, {8, 8});
    auto& particles = glow.AddComponent<engine::ParticleSystem>();
    // Kept from starting by itself when the row appears; the glow has to be started through
    // ParticleMy.
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture("sprite/album/aqua_glow");
    glow.AddComponent<engine::UiParticles>();
    item.ParticleMy = &particles;
}

// The component sits on the holder while what is seen is a child panel handed over as RectRanking.
// The panel can thus be switched off without switching off the object that carries the component.
ControlReziAlbumRanking& BuildAlbumRanking(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& holder = Child("ControlReziAlbumRanking", parent, position, {620, 600});
    auto& ranking = holder.AddComponent<ControlReziAlbumRanking>();
    engine::GameObject& panel = ChildPanel("RectRanking", holder, {0, 0}, {620, 600}, PanelStyle::Popup).GetGameObject();
    ranking.RectRanking = &panel;
    ChildCaption("Title", panel, {-150, 262}, {260, Theme::LineHeight(TextRole::Title)}, "rezi_album.ranking.title", TextRole::Title);
    ranking.ButtonClose = &ChildIconButton("ButtonClose", panel, {276, 262}, {48, 48}, "sprite/icon/close", ButtonStyle::Quiet);
    ranking.ButtonRefresh = &ChildIconButton("ButtonRefresh", panel, {222, 262}, {48, 48}, "sprite/icon/retry", ButtonStyle::Quiet);
    ranking.ButtonSeason = &ChildTab("ButtonSeason", panel, {-200, 200}, {180, 48}, "rezi_album.ranking.season");
    ranking.ButtonLegacy = &ChildTab("ButtonLegacy", panel, {-10, 200}, {180, 48}, "rezi_album.ranking.legacy");
    // Underlines the tab from outside: the tab is 48 high and ends at -24, and the mark, 4 high
    // around -26, covers -24 to -28. As a child of the tab it moves along with it.
    ranking.RectActiveSeason = &ChildMark("RectActiveSeason", ranking.ButtonSeason->GetGameObject(), {0, -26}, {150, 4}, "sprite/album/progress_bar", Palette::Bloom).GetGameObject();
    ranking.RectActiveLegacy = &ChildMark("RectActiveLegacy", ranking.ButtonLegacy->GetGameObject(), {0, -26}, {150, 4}, "sprite/album/progress_bar", Palette::Bloom).GetGameObject();
    ranking.ButtonMy = &ChildButton("ButtonMy", panel, {200, 200}, {160, 48}, "rezi_album.ranking.my", ButtonStyle::Secondary);

    engine::GameObject& listObject = Child("ScrollViewRanking", panel, {0, -50}, {580, 430});
    // This background belongs to the list object itself, whereas ImageMyBG below is a stretched
    // child. The second can therefore be enabled and disabled without affecting the list.
    ranking.ImageTopBG = &listObject.AddComponent<engine::Image>();
    Theme::ApplyPanel(*ranking.ImageTopBG, PanelStyle::Inset);
    ranking.ImageMyBG = &ChildPanel("ImageMyBG", listObject, {0, 0}, {580, 430}, PanelStyle::Card);
    SceneRectOf(ranking.ImageMyBG->GetGameObject())->Stretch();
    // Off at first, so the list opens with the inset background alone.
    ranking.ImageMyBG->SetEnabled(false);
    // Cuts the rows off at the list's edges; without it rows scrolled beyond the 430 high area
    // would be drawn over the tabs.
    listObject.AddComponent<engine::RectMask2D>();
    auto& view = listObject.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    auto& content = *SceneRectOf(Child("Content", listObject, {0, 0}, {0, 0}));
    // Anchored along the whole top edge with the pivot at the top centre: the content takes the
    // list's width, and any height it is given later grows downwards from the top. That is why it
    // can start with a size of zero.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1.0f});
    view.content = &content;
    // The ranking talks to this facade and not to the scroll view, so the view must be linked to
    // it. IsCycle is off, so the list has a first and a last row.
    auto& facade = listObject.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    facade.IsCycle = false;
    ranking.ScrollViewRanking = &facade;
    // A pattern for the rows, built once. Its parent is the holder and not Content, so it does not
    // count as a row of the list, and it is inactive so that it is not seen.
    engine::Ref<engine::GameObject> row = engine::Build("ControlReziAlbumRankingItem", BuildAlbumRankingRow, &holder);
    row->SetActive(false);
    ranking.RankingItemTemplate = row.Get();
    return ranking;
}

// ---- Scene ----

CButton& AlbumHeaderButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Image*& frame) {
    // Hands the frame image back through the reference parameter, because the scene keeps it in a
    // field of its own beside the button.
    engine::GameObject& object = Child(name, parent, position, size);
    frame = &object.AddComponent<engine::Image>();
    frame->SetSprite(Theme::Picture(Theme::Look(ControlPart::Row).frame));
    // Sliced, so one frame picture serves the 60 x 60 filter button and the 300 x 60 mode button
    // without stretching its corners.
    frame->type = engine::Image::Type::Sliced;
    auto& button = object.AddComponent<CButton>();
    button.targetGraphic = frame;
    return button;
}

// Goes from back to front: the backgrounds, the host character, the list on the left, the detail
// on the right, the loose buttons, the ranking and last the touch blocker. Pictures that depend on
// the album mode are loaded in general and challenge pairs and stored in the scene, and the first
// look is the challenge one throughout: ground, title and ready button agree.
void BuildAlbumScene(engine::GameObject& root, SceneReziAlbum& scene) {
    engine::Image& ground = ChildIcon("ImageAlbumBG", root, {0, 0}, {1280, 720}, "sprite/album/bg_challenge");
    // Filling the screen matters more than the proportions here; with the aspect preserved, a
    // screen of another shape would show bare edges.
    ground.preserveAspect = false;
    SceneRectOf(ground.GetGameObject())->Stretch();
    scene.ImageAlbumBG = &ground;
    scene.SpriteAlbumBGGeneral = Theme::Picture("sprite/album/bg_general");
    scene.SpriteAlbumBGChallenge = Theme::Picture("sprite/album/bg_challenge");

    engine::GameObject& veilObject = Child("ControlReziAlbumBackground", root, {0, 0}, {1280, 720});
    SceneRectOf(veilObject)->Stretch();
    engine::Image& veil = ChildIcon("ImageLunatic", veilObject, {0, 0}, {1280, 720}, "sprite/album/lunatic_glow");
    veil.preserveAspect = false;
    SceneRectOf(veil.GetGameObject())->Stretch();
    auto& backdrop = veilObject.AddComponent<ControlReziAlbumBackground>();
    // The clips fade the whole veil object, so the glow picture inside needs no animation of its
    // own. The names come from the background class, which keeps the two sides in step.
    backdrop.AnimationBG = &AlphaClips(veilObject, {{std::string(ControlReziAlbumBackground::ClipOff), {1.0f, 0.0f}},
                                                    {std::string(ControlReziAlbumBackground::ClipOn), {0.0f, 1.0f}}});
    scene.ControlReziAlbumBackground = &backdrop;

    // The host character between the list and the detail, over its line box, which fills the gap between
    // the list and the lamp rewards at the text's own size, four lines tall down to the screen's edge.
    engine::GameObject& dialogueObject = Child("ControlReziAlbumCharacterDialogue", root, {10, -20}, {1280, 720});
    BuildReziAlbumCharacterDialogueBox(dialogueObject, {264, 176}, {-58, -242});
    // Size and position are set again after the box has been built, so that they hold whatever the
    // builder did to the object's rect.
    SceneRectOf(dialogueObject)->SetSizeDelta({1280, 720});
    SceneRectOf(dialogueObject)->SetAnchoredPosition({10, -20});
    // The box builder must have put this component on the object, as the pointer is used right
    // below without a test.
    auto* dialogue = dialogueObject.GetComponent<ControlReziAlbumCharacterDialogue>();
    // The host stands over its line box, as tall as the gap between the list and the detail allows; its
    // face-position offset moves it down by its own height.
    if (dialogue->RectCharacterPivot) {
        dialogue->RectCharacterPivot->SetAnchoredPosition({0, 486});
        dialogue->RectCharacterPivot->SetLocalScale({0.75f, 0.75f, 1.0f});
    }
    scene.ControlReziAlbumCharacterDialogue = dialogue;
    scene.ControlEventBannerViewer = &UI::EventBannerHelper::BuildViewer(root, {-280, 305});

    // Left: the list with its header.
    engine::GameObject& list = Child("RectAlbumList", root, {-400, -30}, {500, 600});
    scene.RectAlbumList = SceneRectOf(list);
    // The x given here must equal the x the list was created with, because the clip ends by
    // setting it. The order of this list matters too: entry 0 plays clip name 0, the detail panel
    // follows as 1 and the back button as 2.
    scene.AnimationControllerUIList.emplace_back(&SlidingPanel(list, SceneReziAlbum::AnimationUIName(0), -400, -60));
    engine::Image* modeFrame = nullptr;
    CButton& modeButton = AlbumHeaderButton("ButtonChangeAlbumMode", list, {-80, 250}, {300, 60}, modeFrame);
    scene.ButtonChangeAlbumModeList.emplace_back(&modeButton);
    scene.ImageChangeAlbumModeBG = modeFrame;
    scene.SpriteAlbumModeTitleGeneral = Theme::Picture("sprite/album/title_general");
    scene.SpriteAlbumModeTitleChallenge = Theme::Picture("sprite/album/title_challenge");
    // Shows the mode in use, while ImageAlbumUnselectedTitle below shows the other one. Both start
    // out consistent: challenge here, general there.
    scene.ImageAlbumModeTitle = &ChildIcon("ImageAlbumModeTitle", modeButton.GetGameObject(), {-10, 0}, {270, 52}, "sprite/album/title_challenge");
    scene.ImageAlbumModeTitle->preserveAspect = false;
    scene.TextAlbumModeTitle = &ChildText("TextAlbumModeTitle", modeButton.GetGameObject(), {-20, 0}, {220, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    SizedToFit(*scene.TextAlbumModeTitle, Theme::FontSize(TextRole::Body));
    scene.ImageChangeAlbumModeIcon = &ChildIcon("ImageChangeAlbumModeIcon", modeButton.GetGameObject(), {126, 0}, {28, 28}, "sprite/icon/retry");
    engine::GameObject& unselected = Child("RectUnselectedTitle", list, {-80, 206}, {260, 28});
    // White at an alpha of 0.45 keeps the picture's own colours and only makes it recede behind
    // the selected title.
    scene.ImageAlbumUnselectedTitle = &ChildIcon("ImageAlbumUnselectedTitle", unselected, {0, 0}, {200, 28}, "sprite/album/title_general", engine::Color{1, 1, 1, 0.45f});
    scene.ImageAlbumUnselectedTitle->preserveAspect = false;
    scene.TextAlbumUnselectedTitle = &ChildText("TextAlbumUnselectedTitle", unselected, {0, 0}, {200, 28}, TextRole::Caption, Palette::Mist);
    engine::Image* filterFrame = nullptr;
    scene.ButtonFilter = &AlbumHeaderButton("ButtonFilter", list, {106, 250}, {60, 60}, filterFrame);
    scene.ImageFilterBG = filterFrame;
    scene.ImageFilterIcon = &ChildIcon("ImageFilterIcon", scene.ButtonFilter->GetGameObject(), {0, 0}, {30, 30}, "sprite/album/filter");
    engine::Image* sortFrame = nullptr;
    scene.ButtonSort = &AlbumHeaderButton("ButtonSort", list, {216, 250}, {148, 60}, sortFrame);
    scene.ImageSortBG = sortFrame;
    scene.TextSort = &ChildText("TextSort", scene.ButtonSort->GetGameObject(), {0, 0}, {136, 40}, TextRole::Label);
    SizedToFit(*scene.TextSort, 12);
    // Built at 520 x 584 and scaled by 0.82 to about 426 x 479. Around y = -60 it reaches from
    // about 179 down to -299, which stays under the header, whose lower title ends at 192, and
    // just inside the panel's edge at -300.
    engine::GameObject& listView = Child("ControlReziAlbumListScrollView", list, {0, -60}, {520, 584});
    BuildReziAlbumListScrollView(listView);
    SceneScale(listView, 0.82f);
    scene.ControlReziAlbumListScrollView = listView.GetComponent<ControlReziAlbumListScrollView>();
    engine::GameObject& deco = ChildIcon("RectChallengeDeco", list, {-248, 250}, {18, 60}, "sprite/album/type_challenge").GetGameObject();
    // The scene holds these as a list although one decoration is built, so another needs no new
    // field, only a further entry.
    scene.RectChallengeDecoList.emplace_back(&deco);

    // Right: the detail, the rewards, the aqua level and the ready area.
    engine::GameObject& right = Child("RectInfo", root, {350, -10}, {560, 640});
    scene.RectInfo = SceneRectOf(right);
    // A positive slide, so this panel comes in from the right, from 410 to 350, towards the list
    // that comes from the left.
    scene.AnimationControllerUIList.emplace_back(&SlidingPanel(right, SceneReziAlbum::AnimationUIName(1), 350, 60));
    // After scaling by 0.72 the 700 x 600 widget takes 504 x 432. Around y = 96 it covers 312 down
    // to -120 and leaves the lower part of the panel to the rewards and the ready area.
    engine::GameObject& infoObject = Child("ControlReziAlbumInfo", right, {20, 96}, {700, 600});
    BuildReziAlbumInfo(infoObject);
    SceneScale(infoObject, 0.72f);
    scene.ControlReziAlbumInfo = infoObject.GetComponent<ControlReziAlbumInfo>();
    engine::GameObject& rewardObject = Child("ControlReziAlbumLampReward", right, {-132, -214}, {320, 160});
    BuildReziAlbumLampReward(rewardObject);
    SceneScale(rewardObject, 0.82f);
    scene.ControlReziAlbumLampReward = rewardObject.GetComponent<ControlReziAlbumLampReward>();
    engine::GameObject& aquaObject = Child("ControlReziAlbumAquaLevel", right, {-132, -298}, {300, 96});
    BuildReziAlbumAquaLevel(aquaObject);
    SceneScale(aquaObject, 0.8f);
    scene.ControlReziAlbumAquaLevel = aquaObject.GetComponent<ControlReziAlbumAquaLevel>();

    engine::GameObject& ready = Child("RectReady", right, {150, -236}, {280, 150});
    scene.ButtonReady = &ChildIconButton("ButtonReady", ready, {0, 22}, {260, 88}, "sprite/album/ready_challenge", ButtonStyle::Quiet);
    // Child 0 is the picture the icon button made for itself. It is fetched before the caption is
    // added, and if the button has no child ImageReady stays unset.
    if (scene.ButtonReady->GetGameObject().ChildCount() > 0) {
        scene.ImageReady = scene.ButtonReady->GetGameObject().GetChild(0)->GetComponent<engine::Image>();
        // The picture is the whole face of this button and not a small icon on it, so it is
        // enlarged to the button's full size.
        if (auto* face = SceneRectOf(scene.ImageReady->GetGameObject())) face->SetSizeDelta({260, 88});
    }
    scene.SpriteReadyGeneral = Theme::Picture("sprite/album/ready_general");
    scene.SpriteReadyChallenge = Theme::Picture("sprite/album/ready_challenge");
    ChildCaption("CaptionReady", scene.ButtonReady->GetGameObject(), {-20, 0}, {160, Theme::LineHeight(TextRole::Heading)}, "rezi_album.ready", TextRole::Heading)
        .color = Palette::Text;
    engine::GameObject& cost = ChildPanel("RectCost", ready, {0, -48}, {220, 40}, PanelStyle::Glass).GetGameObject();
    scene.ImageCostMoney = &ChildIcon("ImageCostMoney", cost, {-60, 0}, {30, 30}, "sprite/icon/lock");
    scene.TextCost = &ChildText("TextCost", cost, {16, 0}, {110, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    engine::GameObject& discount = ChildMark("RectCostDiscount", ready, {104, 62}, {96, 32}, Theme::Look(ControlPart::Badge).frame, Palette::Danger).GetGameObject();
    scene.RectCostDiscount = &discount;
    // A shadow for the discount: the same box shifted by 1 to the right and down, in black at 0.4,
    // created before the real text. Both need the same string whenever the discount changes, or
    // the shadow shows a different number.
    scene.TextDiscountSecond = &ChildText("TextDiscountSecond", discount, {1, -1}, {92, 28}, TextRole::Caption, engine::Color{0, 0, 0, 0.4f});
    scene.TextDiscount = &ChildText("TextDiscount", discount, {0, 0}, {92, 28}, TextRole::Caption);

    scene.ButtonRanking = &ChildButton("ButtonRanking", right, {150, -140}, {200, 44}, "rezi_album.ranking.title", ButtonStyle::Secondary);

    // Top right: the guide and lunatic buttons.
    engine::GameObject& back = Child("RectBack", root, {-596, 318}, {72, 64});
    // Slides in from -636 to -596. It is the third entry and so takes clip name 2; a panel
    // inserted before it would shift the pairing.
    scene.AnimationControllerUIList.emplace_back(&SlidingPanel(back, SceneReziAlbum::AnimationUIName(2), -596, -40));
    scene.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    ChildCaption("Title", back, {130, 0}, {180, Theme::LineHeight(TextRole::Heading)}, "scene.lanaalbum.title", TextRole::Heading);
    CButton* lunatic = nullptr;
    // Placed on the root and not in a sliding panel, so it keeps its place while the panels move.
    // The local pointer is filled by this call and can be stored only after it.
    scene.AnimationControllerLunaticIcon = &LunaticIcon(root, {-120, 300}, lunatic);
    scene.ButtonLunatic = lunatic;
    scene.ButtonInfo = &ChildIconButton("ButtonInfo", root, {-50, 300}, {56, 56}, "sprite/icon/help", ButtonStyle::Quiet);

    // Comes after the panels it opens over, in the area of the detail on the right.
    scene.ControlReziAlbumRanking = &BuildAlbumRanking(root, {150, -20});
    // Created last, so that it comes after everything it has to cover; a widget added to the root
    // below this line would not lie under it.
    scene.ControlPreventTouch = &AlbumBlocker(root);
}

// ---- Play option ----

void BuildPlayOption(engine::GameObject& root, PopupReziAlbumPlayOption& popup) {
    // Dims whatever is behind the popup. Like the blocker it starts at the design size and is then
    // stretched over the root.
    engine::Image& scrim = ChildPanel("Scrim", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    SceneRectOf(scrim.GetGameObject())->Stretch();
    scrim.color = Palette::Scrim;

    engine::GameObject& dialogueObject = Child("ControlReziAlbumCharacterDialogue", root, {-330, -10}, {1280, 720});
    BuildReziAlbumCharacterDialogueBox(dialogueObject, {480, 128}, {0, -240});
    // As in the scene, set again once the box has been built, so the builder's own values do not
    // remain.
    SceneRectOf(dialogueObject)->SetSizeDelta({1280, 720});
    SceneRectOf(dialogueObject)->SetAnchoredPosition({-330, -10});
    auto* dialogue = dialogueObject.GetComponent<ControlReziAlbumCharacterDialogue>();
    // The host stands on its line box.
    if (dialogue->RectCharacterPivot) {
        dialogue->RectCharacterPivot->SetAnchoredPosition({0, -36});
        dialogue->RectCharacterPivot->SetLocalScale({0.92f, 0.92f, 1.0f});
    }
    popup.ControlReziAlbumCharacterDialogue = dialogue;

    engine::GameObject& right = ChildPanel("RectRight", root, {300, -10}, {620, 640}, PanelStyle::Popup).GetGameObject();
    // Entry 0 of the popup's list, running from 380 to 300. The 300 repeats the panel's position,
    // since the clip has the last word on x.
    popup.AnimationControllerUI.emplace_back(&SlidingPanel(right, PopupReziAlbumPlayOption::AnimationUIName(0), 300, 80));
    engine::GameObject& card = Child("ControlReziAlbumItem", right, {-20, 254}, {520, 120});
    BuildReziAlbumItem(card);
    SceneScale(card, 0.9f);
    popup.ControlReziAlbumItem = card.GetComponent<ControlReziAlbumItem>();
    CButton* lunatic = nullptr;
    // Here the icon is a child of the right panel, so unlike the one in the scene it slides and
    // fades together with it.
    popup.AnimationLunaticIcon = &LunaticIcon(right, {272, 292}, lunatic);
    popup.ButtonLunatic = lunatic;

    // The charts in a row.
    engine::GameObject& maps = Child("RectMaps", right, {0, 92}, {580, 150});
    // The group places the cards in a centred row but controls neither width nor height, so they
    // keep the size set on each of them and are not spread to fill the 580.
    auto& mapsLayout = maps.AddComponent<engine::HorizontalLayoutGroup>();
    mapsLayout.spacing = 6;
    mapsLayout.childAlignment = engine::TextAnchor::MiddleCenter;
    mapsLayout.childControlWidth = false;
    mapsLayout.childControlHeight = false;
    mapsLayout.childForceExpandWidth = false;
    for (int32_t i = 0; i < kPlayOptionMapRows; ++i) {
        engine::GameObject& mapObject = Child("ControlReziAlbumMapItem", maps, {0, 0}, {150, 212});
        BuildReziAlbumMapItem(mapObject);
        SceneScale(mapObject, 0.72f);
        // The group reads the card's rect, so the size is put back to 150 x 212 after the builder
        // has run. The scale of 0.72 brings the drawn card to 108 x about 153.
        SceneRectOf(mapObject)->SetSizeDelta({150, 212});
        popup.ControlReziAlbumMapItemList.emplace_back(mapObject.GetComponent<ControlReziAlbumMapItem>());
        // Starts hidden, so a place without a chart shows nothing.
        mapObject.SetActive(false);
    }

    // The options, the settings' own widgets at a smaller scale.
    engine::GameObject& options = Child("RectOptions", right, {-124, -56}, {480, 250});
    // Scaled before the widgets are added, which makes no difference: the scale applies to
    // children whenever they come. The 480 x 250 area is drawn at about 326 x 170.
    SceneScale(options, 0.68f);
    // The settings helper creates the widgets under this object and returns pointers to them,
    // which are then copied one by one. A pointer left out would leave that popup field empty
    // although the widget is on screen.
    const PlayOptionWidgets widgets = PlayOptionWidgetsHelper::Build(options);
    popup.ControlOptionNoteSpeed = widgets.ControlOptionNoteSpeed;
    popup.ControlOptionGamePatternMode = widgets.ControlOptionGamePatternMode;
    popup.ControlOptionGameRestrictionMode = widgets.ControlOptionGameRestrictionMode;
    popup.ControlOptionCharming = widgets.ControlOptionCharming;
    popup.ControlUserPlaySkin = widgets.ControlUserPlaySkin;
    popup.ControlPlayCustomizationShortCutSticker = widgets.ControlPlayCustomizationShortCutSticker;
    popup.ControlPlayCustomizationShortCutDetail = widgets.ControlPlayCustomizationShortCutDetail;
    popup.ButtonSuggestion = &ChildButton("ButtonSuggestion", right, {-150, -166}, {240, 30}, "popup.globalplayoption.presets", ButtonStyle::Quiet);

    // Constraints and aqua level beside the options.
    engine::GameObject& constraintObject = Child("ControlReziAlbumPlayConstraintPopupUI", right, {160, -30}, {280, 140});
    auto& constraints = constraintObject.AddComponent<ControlReziAlbumPlayConstraintPopupUI>();
    engine::Image& constraintBG = ChildPanel("RectBG", constraintObject, {0, 0}, {280, 140}, PanelStyle::Card);
    constraints.RectBG = SceneRectOf(constraintBG.GetGameObject());
    ChildCaption("Caption", constraintObject, {0, 52}, {260, Theme::LineHeight(TextRole::Caption)}, "rezi_album.detail.constraint", TextRole::Caption);
    engine::GameObject& grid = Child("RectLayout", constraintObject, {0, -10}, {276, 100});
    auto& gridLayout = grid.AddComponent<engine::GridLayoutGroup>();
    // Made for six cells in two rows: three columns take 3 x 88 + 2 x 4 = 272 of the 276, a fourth
    // would not fit, and two rows take 2 x 48 + 4 = 100, the full height. More items than six
    // would run out of the card.
    gridLayout.cellSize = {88, 48};
    gridLayout.spacing = {4, 4};
    constraints.RectLayout = SceneRectOf(grid);
    // On the same object as the grid whose layout it deals with, next to RectLayout, which points
    // to that object as well.
    constraints.RectRebuildLayout = &grid.AddComponent<RectRebuildLayout>();
    for (int32_t i = 0; i < 6; ++i) {
        engine::GameObject& item = Child("ControlReziAlbumPlayConstraintItem", grid, {0, 0}, {88, 48});
        BuildReziAlbumPlayConstraintItem(item);
        constraints.ControlReziAlbumPlayConstraintItemList.emplace_back(item.GetComponent<ControlReziAlbumPlayConstraintItem>());
    }
    popup.ControlReziAlbumPlayConstraintPopupUI = &constraints;
    engine::GameObject& aquaObject = Child("ControlReziAlbumAquaLevel", right, {160, -140}, {300, 96});
    BuildReziAlbumAquaLevel(aquaObject);
    SceneScale(aquaObject, 0.6f);
    popup.ControlReziAlbumAquaLevel = aquaObject.GetComponent<ControlReziAlbumAquaLevel>();

    // Lamps behind their toggle.
    popup.ButtonLampShow = &ChildButton("ButtonLampShow", right, {-200, 182}, {160, 34}, "rezi_album.detail.lamp", ButtonStyle::Quiet);
    engine::GameObject& lampPanel = ChildPanel("RectLamp", right, {-100, 120}, {380, 170}, PanelStyle::Popup).GetGameObject();
    popup.RectLamp = &lampPanel;
    engine::GameObject& lampObject = Child("ControlReziAlbumLamp", lampPanel, {0, -6}, {360, 150});
    auto& lamp = lampObject.AddComponent<ControlReziAlbumLamp>();
    for (int i = 0; i < 3; ++i) {
        // The rows sit at 40, 0 and -40. With pictures 34 high that leaves a gap of 6.
        const float y = 40 - i * 40.0f;
        // The socket shares its place with the lamp and is created before it. It is not kept in
        // the list, so it stays visible when the lamp above it is switched off.
        ChildIcon("ImageLampSocket", lampObject, {-150, y}, {34, 34}, "sprite/album/lamp_socket");
        lamp.ImageLampList.emplace_back(&ChildIcon("ImageLamp", lampObject, {-150, y}, {34, 34}, "sprite/album/lamp_general"));
        engine::GameObject& holder = Child("RectCondition", lampObject, {24, y}, {300, Theme::LineHeight(TextRole::Label)});
        CRichText& text = ChildText("TextCondition", holder, {0, 0}, {300, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
        text.alignment = engine::TextAnchor::MiddleLeft;
        // Filled in step with ImageLampList: the same index in both lists means the same row.
        lamp.TextConditionList.emplace_back(&text);
    }
    lamp.SpriteLampGeneral = Theme::Picture("sprite/album/lamp_general");
    lamp.SpriteLampChallenge = Theme::Picture("sprite/album/lamp_challenge");
    popup.ControlReziAlbumLamp = &lamp;
    popup.ButtonLampHide = &ChildIconButton("ButtonLampHide", lampPanel, {166, 60}, {40, 40}, "sprite/icon/close", ButtonStyle::Quiet);
    // Hidden once it is complete, so the popup opens with the lamps folded away.
    lampPanel.SetActive(false);

    // The price and the play button.
    engine::GameObject& ready = Child("RectReady", right, {0, -240}, {560, 110});
    popup.ButtonPlay = &ChildIconButton("ButtonPlay", ready, {120, 0}, {260, 88}, "sprite/album/ready_challenge", ButtonStyle::Quiet);
    // The same steps as for the scene's ready button: take the button's own picture before the
    // caption joins it, then let it fill the 260 x 88 face.
    if (popup.ButtonPlay->GetGameObject().ChildCount() > 0) {
        popup.ImagePlay = popup.ButtonPlay->GetGameObject().GetChild(0)->GetComponent<engine::Image>();
        if (auto* face = SceneRectOf(popup.ImagePlay->GetGameObject())) face->SetSizeDelta({260, 88});
    }
    popup.SpritePlayGeneral = Theme::Picture("sprite/album/ready_general");
    popup.SpritePlayChallenge = Theme::Picture("sprite/album/ready_challenge");
    ChildCaption("CaptionPlay", popup.ButtonPlay->GetGameObject(), {-20, 0}, {160, Theme::LineHeight(TextRole::Heading)}, "rezi_album.playoption.play", TextRole::Heading)
        .color = Palette::Text;
    engine::GameObject& cost = ChildPanel("RectCost", ready, {-150, 0}, {220, 48}, PanelStyle::Glass).GetGameObject();
    ChildCaption("CaptionCost", cost, {0, 36}, {200, Theme::LineHeight(TextRole::Caption)}, "rezi_album.playoption.price", TextRole::Caption);
    popup.ImageCost = &ChildIcon("ImageCost", cost, {-60, 0}, {30, 30}, "sprite/icon/lock");
    popup.TextCost = &ChildText("TextCost", cost, {16, 0}, {110, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    engine::GameObject& discount = ChildMark("RectCostDiscount", cost, {96, 30}, {96, 32}, Theme::Look(ControlPart::Badge).frame, Palette::Danger).GetGameObject();
    popup.RectCostDiscount = &discount;
    // Again the shadow of the text after it, one unit off, so the two have to be given the same
    // string.
    popup.TextDiscountSecond = &ChildText("TextDiscountSecond", discount, {1, -1}, {92, 28}, TextRole::Caption, engine::Color{0, 0, 0, 0.4f});
    popup.TextDiscount = &ChildText("TextDiscount", discount, {0, 0}, {92, 28}, TextRole::Caption);

    engine::GameObject& back = Child("RectBack", root, {-596, 318}, {72, 64});
    // The second entry, so it goes with clip name 1 of the popup, not with name 2 as in the scene.
    popup.AnimationControllerUI.emplace_back(&SlidingPanel(back, PopupReziAlbumPlayOption::AnimationUIName(1), -596, -40));
    popup.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    // Added after the rest for the same reason as in the scene: it has to lie over all of it, the
    // back button included.
    popup.ControlPreventTouch = &AlbumBlocker(root);
}

}  // namespace

// The helper itself is local to the unnamed namespace; this gives other builders the same blocker
// without a second copy of its set-up.
UI::ControlPreventTouch& BuildAlbumBlocker(engine::GameObject& root) { return AlbumBlocker(root); }

// Connects each type with its builder. The template argument must be the type the builder takes as
// its second parameter, since that is the component it fills.
void RegisterSceneTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneReziAlbum>(registry, BuildAlbumScene);
    // Shared by the three choice popups. The play option popup is the exception and is registered
    // with indicator flags of its own.
    const auto flags = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReziAlbumItemFilter>(registry, BuildItemFilter, flags);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReziAlbumItemSort>(registry, BuildItemSort, flags);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReziAlbumFilter>(registry, BuildAlbumFilter, flags);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReziAlbumPlayOption>(registry, BuildPlayOption,
                                                                         VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
}

}  // namespace Tonvale::Album
