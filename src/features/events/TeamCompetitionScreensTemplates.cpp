/*
 * Builds the object trees of the team competition's event popup, its team choice popup and the
 * team detail in code, and stores references to the parts in the fields of the popup or control
 * that drives them. Small local helpers make the recurring pieces: stretched layers, pictures,
 * banners, clip controllers, touch blockers and symbol characters. Registration hands the two
 * popup builders to PopupManager, while the team detail builder is called directly by the team
 * choice. The layout is written for a screen of 1280 by 720 with positions taken from the parent's
 * centre, so moving a parent moves everything placed under it.
 */
#include "features/events/TeamCompetitionScreensTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/events/ControlCompetitionTeamMissionManager.h"
#include "features/events/ControlTeamCompetitionTeamDetail.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/events/TeamMissionTemplates.h"
#include "features/events/teamcompetition/ControlCompetitionTeamSuperBonusTrackSimple.h"
#include "features/events/teamcompetition/ControlTeamCompetitionRankingItem.h"
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Events {

namespace {

using namespace Tonvale::UI;

// The mission rows are built at the missions popup's width; here they are shown at the smallest scale
// whose fine print still reads.
constexpr float kScreenMissionScale = 0.74f;

engine::RectTransform* ScreenRectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

engine::GameObject& ScreenStretched(const char* name, engine::GameObject& parent) {
    // The screen size is only the starting size; Stretch then ties the rectangle to its parent.
    engine::GameObject& object = Child(name, parent, {0, 0}, {1280, 720});
    ScreenRectOf(object)->Stretch();
    return object;
}

CImage& ScreenPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(picture));
    // The picture keeps its proportions inside `size`, so it may fill only part of the box. A
    // caller that wants the box filled has to switch this off afterwards, as the shadow of the
    // team choice does.
    image.preserveAspect = true;
    // Decoration must not take touches meant for the controls around it.
    image.raycastTarget = false;
    return image;
}

// A hidden mark with its caption on it.
engine::Ref<engine::RectTransform> ScreenBanner(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                          std::string_view picture, const char* captionKey, TextRole role, engine::Color colour) {
    engine::Image& mark = ChildMark(name, parent, position, size, picture, engine::Color::White());
    // The caption box is 50 narrower and 12 lower than the mark, which leaves a margin of 25 at
    // each side and 6 above and below: a 300 by 60 banner gets a caption of 250 by 48.
    ChildCaption("Caption", mark.GetGameObject(), {0, 0}, {size.x - 50, size.y - 12}, captionKey, role).color = colour;
    return ScreenRectOf(mark.GetGameObject());
}

// An animation controller on `object` holding the clip `clip` from the content.
engine::Ref<::AnimationController> ScreenClipController(engine::GameObject& object, std::string_view clip) {
    // The group is added only when the object has none, so a builder may have put one there
    // already.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    if (auto loaded = engine::Content::LoadResource<engine::AnimationClip>("anim/" + std::string(clip)))
        animation.AddClip(loaded, std::string(clip));
    else
        Log::Error("team competition clip not found: {0}", clip);
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return &controller;
}

// Makes a full-size layer for holding back touches. It is returned switched off, so the popup
// accepts input until something activates the layer.
engine::Ref<ControlPreventTouch> ScreenTouchBlocker(engine::GameObject& root) {
    engine::GameObject& blocker = ScreenStretched("ControlPreventTouch", root);
    // The image is fully transparent but gives the layer a surface for touches to land on.
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& touch = blocker.AddComponent<ControlPreventTouch>();
    blocker.SetActive(false);
    return &touch;
}

// Where a symbol character's parts go, relative to its centre, and the figure's scale.
struct CharacterLayout {
    // Size of the whole control and, before scaling, of the figure's pivot.
    engine::Vector2 size;
    // Centre of the speech bubble.
    engine::Vector2 bubble;
    // Only the width varies between screens; the bubble's height is fixed at 84 in the builder.
    float bubbleWidth;
    // Centre of the name plate, whose size is fixed at 240 by 44.
    engine::Vector2 plate;
    // Applied to the pivot alone, so it changes neither the bubble nor the plate.
    float figureScale;
};

// A symbol character with its speech bubble and its name plate.
ControlTeamCompetitionSymbolCharacter& ScreenSymbolCharacter(engine::GameObject& parent, engine::Vector2 position, const CharacterLayout& layout) {
    engine::GameObject& object = Child("ControlTeamCompetitionSymbolCharacter", parent, position, layout.size);
    auto& character = object.AddComponent<ControlTeamCompetitionSymbolCharacter>();
    engine::GameObject& pivot = Child("RectCharacterFacePivot", object, {0, 0}, layout.size);
    // Bubble and plate are siblings of the pivot, so their text keeps its size however small the
    // figure is. With 0.62 a pivot of 300 by 320 covers 186 by 198.4.
    pivot.GetTransform().SetLocalScale({layout.figureScale, layout.figureScale, 1});
    character.RectCharacterFacePivot = ScreenRectOf(pivot);
    engine::Image& bubble = ChildPanel("RectDialogue", object, layout.bubble, {layout.bubbleWidth, 84}, PanelStyle::Card);
    character.RectDialogue = ScreenRectOf(bubble.GetGameObject());
    // Leaves 15 at each side and 6 above and below inside the bubble: a width of 300 gives a line
    // of 270 by 72.
    const engine::Vector2 line{layout.bubbleWidth - 30, 72};
    // The shadow is a second text one unit to the right and one down, made before the main text.
    // Both use the same box and the same fitting value, so the same words should be laid out
    // alike; change the two lines together.
    character.TextDialogueShadow = &SizedToFit(ChildText("TextDialogueShadow", bubble.GetGameObject(), {1, -1}, line, TextRole::Body, Palette::Ink), 12);
    character.TextDialogue = &SizedToFit(ChildText("TextDialogue", bubble.GetGameObject(), {0, 0}, line, TextRole::Body), 12);
    // The bubble starts hidden; the references to its rectangle and texts are already stored, so
    // it can be filled before it is shown.
    bubble.GetGameObject().SetActive(false);
    engine::Image& plate = ChildPanel("RectCharacterName", object, layout.plate, {240, 44}, PanelStyle::Popup);
    character.RectCharacterName = ScreenRectOf(plate.GetGameObject());
    character.TextCharacterName = &SizedToFit(ChildText("TextCharacterName", plate.GetGameObject(), {0, 0}, {220, 36}, TextRole::Label), 10);
    return character;
}

// Creates a positioned child and lets `build` fill it. Callers then fetch the control with
// GetComponent, so the builder passed in has to be the one that adds that component.
template <class Builder>
engine::GameObject& ScreenPlaced(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, Builder build) {
    engine::GameObject& object = Child(name, parent, position, size);
    build(object);
    return object;
}

// ---- The event popup ----

void BuildTeamCompetitionEvent(engine::GameObject& root, PopupTeamCompetitionEvent& popup) {
    popup.RectBackground = ScreenRectOf(ScreenStretched("RectBackground", root));

    engine::GameObject& main = ScreenStretched("RectMain", root);
    // The clip's name comes from the popup class, so the name loaded here is the one the popup
    // itself gives for this animation type. This controller goes into the list before that of the
    // corner buttons.
    popup.AnimationUIList.push_back(ScreenClipController(main, PopupTeamCompetitionEvent::AnimationUIName(PopupTeamCompetitionEvent::AnimationUIType::CTR_TEAMCOMPETITIONEVENT_UI)));

    // The left column: title, period, team, points, the character and the state of the competition.
    engine::GameObject& title = Child("RectTitle", main, {-330, 246}, {520, 160});
    // The title is laid out at 520 by 160 and shown at 0.6, about 312 by 96, and whatever is
    // placed under it shrinks along with it.
    title.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    popup.RectTitle = ScreenRectOf(title);
    // Same shadow method as in the speech bubble: one unit right and one down, from (-360, 178) to
    // (-359, 177). Move both lines together.
    popup.TextPeriodShadow = &SizedToFit(ChildText("TextPeriodShadow", main, {-359, 177}, {540, 30}, TextRole::Label, Palette::Ink), 10);
    popup.TextPeriod = &SizedToFit(ChildText("TextPeriod", main, {-360, 178}, {540, 30}, TextRole::Label, Palette::Text), 10);

    engine::Image& team = ChildPanel("RectMyTeam", main, {-360, 92}, {560, 116}, PanelStyle::Card);
    ChildCaption("CaptionMyTeam", team.GetGameObject(), {-220, 40}, {100, 24}, "popup.teamcompetitionevent.myteam", TextRole::Caption);
    popup.ImageTeamIcon = &ScreenPicture("ImageTeamIcon", team.GetGameObject(), {-220, -8}, {72, 72}, "sprite/icon/help");
    // ScreenPicture needs a picture name, so the help icon is passed and replaced at once by a
    // transparent sprite. The place stays blank until a team icon is set.
    popup.ImageTeamIcon->SetSprite(Util::SpriteTransparent());
    engine::GameObject& progress = ScreenPlaced("ControlTeamCompetitionUserProgress", team.GetGameObject(), {50, 0}, {420, 110}, BuildTeamCompetitionUserProgress);
    popup.ControlTeamCompetitionUserProgress = progress.GetComponent<ControlTeamCompetitionUserProgress>();

    popup.ControlTeamCompetitionSymbolCharacter =
        &ScreenSymbolCharacter(main, {-505, -190}, {{300, 320}, {250, 100}, 300, {0, -145}, 0.62f});
    // The three banners share one position and size, so no more than one should be visible at a
    // time. They are created hidden, and the playing banner is then switched on as the starting
    // state.
    popup.RectPlay = ScreenBanner("RectPlay", main, {-250, -8}, {300, 60}, "sprite/events/teamcompetition/banner_play", "popup.teamcompetitionevent.playing", TextRole::Heading, Palette::Text);
    popup.RectPlay->GetGameObject().SetActive(true);
    // The win banner takes the dark-on-light text colour, unlike the other two.
    popup.RectWin = ScreenBanner("RectWin", main, {-250, -8}, {300, 60}, "sprite/events/teamcompetition/banner_win", "popup.teamcompetitionevent.win", TextRole::Heading, Palette::TextOnLight);
    popup.RectDefeat = ScreenBanner("RectDefeat", main, {-250, -8}, {300, 60}, "sprite/events/teamcompetition/banner_defeat", "popup.teamcompetitionevent.defeat", TextRole::Heading, Palette::Text);
    popup.ButtonGoToPlay = &ChildButton("ButtonGoToPlay", main, {-230, -300}, {260, 56}, "popup.teamcompetitionevent.gotoplay", ButtonStyle::Primary);

    // The right column: the top three, the ways on and the team missions.
    engine::Image& ranking = ChildPanel("RectRanking", main, {300, 148}, {620, 276}, PanelStyle::Popup);
    ChildCaption("CaptionTop3", ranking.GetGameObject(), {-210, 110}, {180, Theme::LineHeight(TextRole::Heading)}, "popup.teamcompetitionevent.top3", TextRole::Heading);
    popup.ButtonMoreRank = &ChildButton("ButtonMoreRank", ranking.GetGameObject(), {220, 110}, {150, 40}, "popup.teamcompetitionevent.morerank", ButtonStyle::Quiet);
    // Rows are 76 apart and 70 high, which leaves gaps of 6: their centres lie at 50, -26 and
    // -102. The last one ends at -137, just inside the panel's lower edge at -138, so a fourth row
    // or a wider step needs a taller panel. The list holds them from top to bottom.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& row = ScreenPlaced("ControlTeamCompetitionRankingItem", ranking.GetGameObject(), {0, 50.0f - i * 76.0f}, {580, 70}, BuildTeamCompetitionRankingItem);
        popup.ControlTeamCompetitionRankingItemList.emplace_back(row.GetComponent<ControlTeamCompetitionRankingItem>());
    }

    popup.ButtonPointReward = &ChildButton("ButtonPointReward", main, {150, -18}, {280, 50}, "popup.teamcompetitionevent.pointreward", ButtonStyle::Secondary);
    // A child of the button, so it moves and hides with it. Centred at (128, 20) on a button of
    // 280 by 50, the badge ends 1 unit inside the right edge and stands 6 above the top. Like the
    // banners it starts hidden.
    engine::Image& alarm = ChildMark("RectPointAlarm", popup.ButtonPointReward->GetGameObject(), {128, 20}, {22, 22}, "sprite/ui/badge", Palette::Danger);
    popup.RectPointAlarm = ScreenRectOf(alarm.GetGameObject());
    popup.ButtonTeamBonus = &ChildButton("ButtonTeamBonus", main, {450, -18}, {280, 50}, "popup.teamcompetitionevent.teambonus", ButtonStyle::Secondary);

    ChildCaption("CaptionMissions", main, {70, -66}, {320, Theme::LineHeight(TextRole::Heading)}, "popup.teamcompetitionevent.missions", TextRole::Heading);
    engine::Ref<engine::GameObject> missions = engine::Build("ControlCompetitionTeamMissionManager", BuildCompetitionTeamMissionManager, &main);
    // Scaling the finished block keeps the row layout shared with the missions popup; resizing the
    // rows here would need a second layout.
    missions->GetTransform().SetLocalScale({kScreenMissionScale, kScreenMissionScale, 1});
    ScreenRectOf(*missions)->SetAnchoredPosition({276, -225});
    popup.ControlCompetitionTeamMissionManager = missions->GetComponent<ControlCompetitionTeamMissionManager>();

    // The corner buttons, clear of the top bar, fade in on their own clip.
    engine::GameObject& corner = Child("RectBackButton", root, {-574, 318}, {140, 64});
    popup.AnimationUIList.push_back(ScreenClipController(corner, PopupTeamCompetitionEvent::AnimationUIName(PopupTeamCompetitionEvent::AnimationUIType::CTR_BACKBUTTON)));
    popup.ButtonClosePopup = &ChildIconButton("ButtonClosePopup", corner, {-34, 0}, {52, 52}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.ButtonGuide = &ChildIconButton("ButtonGuide", corner, {34, 0}, {52, 52}, "sprite/icon/help", ButtonStyle::Quiet);

    // A stretched layer of its own under the root, so it covers the whole popup and is not
    // affected by the clip on RectMain.
    engine::GameObject& result = ScreenStretched("ControlTeamCompetitionResult", root);
    BuildTeamCompetitionResult(result);
    popup.ControlTeamCompetitionResult = result.GetComponent<ControlTeamCompetitionResult>();

    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<ControlLoading>();
    // Created after the other layers, as the last child of the root.
    popup.ControlPreventTouch = ScreenTouchBlocker(root);
}

// ---- The team detail ----

void ScreenDetailProfileBlock(engine::GameObject& parent, ControlCompetitionTeamDetail& detail, engine::Vector2 position, const char* captionKey) {
    engine::Image& card = ChildPanel("RectRankTitle", parent, position, {500, 56}, PanelStyle::Card);
    ChildCaption("CaptionBand", card.GetGameObject(), {-180, 0}, {120, 40}, captionKey, TextRole::Label).color = Palette::Gold;
    engine::GameObject& block = Child("ControlUserProfile", card.GetGameObject(), {70, 0}, {340, 40});
    auto& profile = block.AddComponent<ControlUserProfile>();
    // RectTitle is the one part of the profile set up here: the block serves to present a rank
    // title, not a whole user profile.
    profile.RectTitle = ScreenRectOf(Child("RectTitle", block, {0, 0}, {340, 32}));
    // Blocks are appended in the order of the calls, so the position in this list tells the first
    // band from the second.
    detail.ControlUserFrofileList.emplace_back(&profile);
}

}  // namespace

// Builds the detail on a root given by the caller and adds the control to it, which the caller can
// fetch with GetComponent afterwards. Extra buttons, such as those of the team choice, are left to
// the caller.
void BuildCompetitionTeamDetail(engine::GameObject& root) {
    // A bare root gets a stretched rectangle; one that already has a rectangle, like the layer
    // made by the team choice, keeps its own placement.
    if (ScreenRectOf(root) == nullptr) root.AddComponent<engine::RectTransform>().Stretch();
    auto& detail = root.AddComponent<ControlCompetitionTeamDetail>();
    detail.AnimationControllerDetail = ScreenClipController(root, ControlCompetitionTeamDetail::AnimationClip);
    // The figure is larger here than in the event popup, 0.9 against 0.62, with the bubble above
    // it at 236 and the name plate below at -216.
    detail.ControlTeamCompetitionSymbolCharacter = &ScreenSymbolCharacter(root, {-330, -40}, {{460, 480}, {0, 236}, 440, {0, -216}, 0.9f});

    engine::Image& info = ChildPanel("RectInfo", root, {300, 10}, {580, 560}, PanelStyle::Popup);
    engine::GameObject& panel = info.GetGameObject();
    // A group of its own lets the panel's opacity change separately from the root's, which
    // received one through ScreenClipController. The button block further down gets one for the
    // same reason.
    panel.AddComponent<engine::CanvasGroup>();
    ChildCaption("CaptionBonus", panel, {-150, 248}, {260, Theme::LineHeight(TextRole::Heading)}, "popup.teamcompetitionevent.bonuscontent", TextRole::Heading);
    engine::GameObject& bonus = ScreenPlaced("ControlCompetitionTeamSuperBonusTrackSimple", panel, {0, 140}, {700, 210}, BuildTeamCompetitionSuperBonusTrackSimple);
    // The bonus block is built 700 wide, more than the panel's 580. At 0.76 it takes 532 by about
    // 160, which fits between the captions at 248 and 28.
    bonus.GetTransform().SetLocalScale({0.76f, 0.76f, 1});
    detail.ControlCompetitionTeamSuperBonusTrackSimple = bonus.GetComponent<ControlCompetitionTeamSuperBonusTrackSimple>();

    ChildCaption("CaptionTitles", panel, {-150, 28}, {260, Theme::LineHeight(TextRole::Heading)}, "popup.teamcompetitionevent.ranktitles", TextRole::Heading);
    // The order of these two calls fixes the order in the profile list: first band, then second.
    // The cards are 56 high and 62 apart, so 6 units separate them.
    ScreenDetailProfileBlock(panel, detail, {0, -22}, "popup.teamcompetitionevent.band_first");
    ScreenDetailProfileBlock(panel, detail, {0, -84}, "popup.teamcompetitionevent.band_second");

    engine::Image& reward = ChildPanel("RectReward", panel, {-130, -200}, {260, 130}, PanelStyle::Inset);
    // This banner is what shows until another sprite is set on the image.
    detail.ImageTeamReward = &ScreenPicture("ImageTeamReward", reward.GetGameObject(), {0, 0}, {200, 120}, "sprite/events/teamcompetition/banner_win");
    // Two buttons of 50 at 30 and -30 leave a gap of 10 and fill 110 of the block's 130.
    engine::GameObject& buttons = Child("RectButtons", panel, {150, -200}, {260, 130});
    buttons.AddComponent<engine::CanvasGroup>();
    detail.ButtonShowRankingRewardDetail =
        &ChildButton("ButtonShowRankingRewardDetail", buttons, {0, 30}, {250, 50}, "popup.teamcompetitionevent.rankingreward", ButtonStyle::Secondary);
    detail.ButtonShowTeamRewardSimple =
        &ChildButton("ButtonShowTeamRewardSimple", buttons, {0, -30}, {250, 50}, "popup.teamcompetitionevent.teamreward", ButtonStyle::Secondary);
}

namespace {

// ---- The team choice ----

void ScreenTeamInfo(engine::GameObject& bottom, PopupTeamCompetitionEventSelectTeam& popup, int team, float x) {
    const bool first = team == 1;
    // The parent lies on the screen's lower edge, and the block starts at the negated
    // BottomUIPositionY. The value is taken from the popup class instead of being repeated here,
    // so builder and popup cannot drift apart.
    engine::GameObject& info = Child(first ? "RectTeam1Info" : "RectTeam2Info", bottom, {x, -PopupTeamCompetitionEventSelectTeam::BottomUIPositionY}, {380, 120});
    (first ? popup.RectTeam1Info : popup.RectTeam2Info) = ScreenRectOf(info);
    engine::Ref<engine::RectTransform> help =
        ScreenBanner(first ? "RectHelpTeam1" : "RectHelpTeam2", info, {0, 82}, {170, 40}, "sprite/events/teamcompetition/mark_recommend", "popup.teamcompetitionevent.recommend", TextRole::Caption, Palette::TextOnLight);
    CButton& detail = ChildButton(first ? "ButtonShowDetailTeam1" : "ButtonShowDetailTeam2", info, {0, 26}, {260, 54}, "popup.teamcompetitionevent.showdetail", ButtonStyle::Primary);
    engine::GameObject& picture = Child("ControlAddressableImageLoaderRecommendReward", info, {-90, -30}, {30, 30});
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    auto& icon = picture.AddComponent<CImage>();
    // Nothing is drawn until a reward picture arrives; without a sprite of its own the place stays
    // transparent.
    icon.SetSprite(Util::SpriteTransparent());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // The loader and the image sit on the same object, but the loader still has to be told which
    // image is its target.
    loader.ImageSelf = &icon;
    CRichText& text = SizedToFit(ChildText("TextRecommendReward", info, {20, -30}, {200, 30}, TextRole::Label, Palette::Gold), 10);
    // The parts were built once with shared code, and only the target fields differ by team. A new
    // part has to be stored in both branches.
    if (first) {
        popup.RectHelpTeam1 = help;
        popup.ButtonShowDetailTeam1 = &detail;
        popup.ControlAddressableImageLoaderRecommendTeam1Reward = &loader;
        popup.TextRecommendTeam1Reward = &text;
    } else {
        popup.RectHelpTeam2 = help;
        popup.ButtonShowDetailTeam2 = &detail;
        popup.ControlAddressableImageLoaderRecommendTeam2Reward = &loader;
        popup.TextRecommendTeam2Reward = &text;
    }
}

void BuildTeamCompetitionEventSelectTeam(engine::GameObject& root, PopupTeamCompetitionEventSelectTeam& popup) {
    popup.RectBackground = ScreenRectOf(ScreenStretched("RectBackground", root));
    popup.ImageShadow = &ScreenPicture("ImageShadow", root, {0, -230}, {1280, 260}, "sprite/events/teamcompetition/shadow");
    // ScreenPicture turned this on. The shadow has to fill its whole 1280 by 260 box, even if that
    // distorts the picture.
    popup.ImageShadow->preserveAspect = false;
    popup.ImageLight = &ScreenPicture("ImageLight", root, {0, 40}, {220, 640}, "sprite/events/teamcompetition/light");
    // A quarter turn swaps the sides: the box of 220 by 640 appears 640 wide and 220 high.
    popup.ImageLight->GetTransform().SetLocalEulerAngles({0, 0, 90});

    engine::GameObject& select = ScreenStretched("RectSelectUI", root);
    popup.RectSelectUI = ScreenRectOf(select);
    // The characters mirror each other at -330 and 330 with equal layouts, so change both
    // together. Each is 440 wide and ends 110 from the middle, which leaves room for the versus
    // mark reaching 75 to either side.
    popup.ControlTeamCompetitionSymbolCharacterTeam1 = &ScreenSymbolCharacter(select, {-330, -30}, {{440, 440}, {0, 190}, 420, {0, -196}, 0.85f});
    popup.ControlTeamCompetitionSymbolCharacterTeam2 = &ScreenSymbolCharacter(select, {330, -30}, {{440, 440}, {0, 190}, 420, {0, -196}, 0.85f});
    popup.ImageVersus = &ScreenPicture("ImageVersus", select, {0, 10}, {150, 150}, "sprite/events/teamcompetition/versus");

    // A thin anchor centred on the lower screen edge, since half of 720 is 360. The blocks for
    // both teams and the win reward hang from it, so their y values count from that edge.
    engine::GameObject& bottom = Child("RectBottom", select, {0, -360}, {1280, 10});
    ScreenTeamInfo(bottom, popup, 1, -330);
    ScreenTeamInfo(bottom, popup, 2, 330);
    // Starts at the same lowered position as the team blocks. At 200 wide it reaches 100 to either
    // side, and the team blocks begin at 140.
    engine::Image& reward = ChildPanel("RectBottomRewardUI", bottom, {0, -PopupTeamCompetitionEventSelectTeam::BottomUIPositionY}, {200, 124}, PanelStyle::Card);
    popup.RectBottomRewardUI = ScreenRectOf(reward.GetGameObject());
    SizedToFit(ChildCaption("CaptionWinReward", reward.GetGameObject(), {0, 42}, {180, 28}, "popup.teamcompetitionevent.winreward", TextRole::Caption), 9);
    // The size comes from MissionRowLook, as does the slot's builder, so the two stay in step if
    // the slot changes.
    engine::GameObject& slot = Child("ControlItemWinReward", reward.GetGameObject(), {0, -12}, MissionRowLook::kRowSlotSize);
    MissionRowLook::BuildRewardSlot(slot);
    popup.ControlItemWinReward = slot.GetComponent<ControlItem>();

    engine::GameObject& detail = ScreenStretched("ControlCompetitionTeamDetail", root);
    BuildCompetitionTeamDetail(detail);
    popup.ControlCompetitionTeamDetail = detail.GetComponent<ControlCompetitionTeamDetail>();
    // The back and choose buttons belong to the choice only, so they are added here instead of in
    // the shared builder. As children of the detail layer they appear and disappear with it.
    popup.ButtonDetailBack = &ChildIconButton("ButtonDetailBack", detail, {-590, 318}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.ButtonSelectTeam = &ChildButton("ButtonSelectTeam", detail, {-330, -318}, {300, 58}, "popup.teamcompetitionevent.chooseteam", ButtonStyle::Gold);
    // Hidden last, once the control and the buttons have been built and stored. The popup opens on
    // the selection, with the detail ready to be switched on.
    detail.SetActive(false);

    // The title rises from below the screen and leaves upwards.
    engine::GameObject& title = Child("RectTitle", root, {0, 0}, {520, 160});
    popup.RectTitle = ScreenRectOf(title);
    // An empty marker, not a picture. As a child of the title it keeps its offset of -460 from the
    // title's centre and travels with it; a title of 160 centred there would have its top at -380,
    // below the screen's edge at -360.
    popup.RectBottomHide = ScreenRectOf(Child("RectBottomHide", title, {0, -460}, {10, 10}));
    // Attached to the root, so this marker stays put while the title moves. A title centred at 470
    // has its lower edge at 390, above the screen's upper edge at 360.
    popup.RectTitleHide = ScreenRectOf(Child("RectTitleHide", root, {0, 470}, {10, 10}));

    popup.ControlPrevnetTouch = ScreenTouchBlocker(root);
}

}  // namespace

// Has to run before either popup is opened through these templates. The team detail is not
// registered here, because the team choice builds it directly.
void RegisterTeamCompetitionScreensTemplates(engine::TemplateRegistry& registry) {
    using VodiVoza::UI::IndicatorFlags;
    PopupManager::RegisterPopupTemplate<PopupTeamCompetitionEvent>(registry, BuildTeamCompetitionEvent, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupTeamCompetitionEventSelectTeam>(registry, BuildTeamCompetitionEventSelectTeam, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::Events
