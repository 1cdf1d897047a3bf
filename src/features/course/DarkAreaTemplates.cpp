/*
 * Builds the object trees of two course screens, the result screen and the course screen with its
 * ranking overlay, and stores the created parts in the scenes and controls that drive them.
 * BuildSceneDarkAreaResult and BuildSceneDarkArea2 start from a given root and call the private
 * builders for rows, panels and figures. Empty texts, transparent pictures and switched-off
 * objects are starting states to be filled in later. Order matters: later siblings draw over
 * earlier ones, and lists are appended in build order, so their indexes follow the sequence of
 * calls.
 */
#include "features/course/DarkAreaTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/ControlDarkAreaRankRewardItem.h"
#include "features/course/ControlDarkAreaResultItem.h"
#include "features/course/ControlDarkAreaRewardItem.h"
#include "features/course/ControlDarkAreaUpdateItem.h"
#include "features/course/ControlDarkareaRankItem.h"
#include "features/course/ControlDarkareaSelectPack.h"
#include "features/course/CourseParts.h"
#include "features/course/SceneDarkArea2.h"
#include "features/songs/PlayListHelper.h"
#include "features/course/SceneDarkAreaResult.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/util/Util.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

using namespace CourseParts;

namespace {

// Text boxes below take their heights from the theme's line heights, so a change of a role's size
// carries over to the boxes without editing each position.
const float kAreaLabel = Theme::LineHeight(TextRole::Label);
const float kAreaBody = Theme::LineHeight(TextRole::Body);
const float kAreaCaption = Theme::LineHeight(TextRole::Caption);
const float kAreaHeading = Theme::LineHeight(TextRole::Heading);

// A clip player of `clip` on `object`: a fade of its canvas group from clear to shown over `length`.
::AnimationController& Faded(engine::GameObject& object, std::string_view clip, float length) {
    // The curve below animates the alpha of a canvas group on this very object (its path is
    // empty), so one has to exist. An existing group is kept, which lets the caller prepare the
    // object first.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // The doubled braces come out of Format as the single braces of the JSON; {0} is the clip's
    // name and {1} its length, used again as the time of the last key. With a length of 0.3 the
    // keys are alpha 0 at 0 and alpha 1 at 0.3.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, length)));
    auto& controller = object.AddComponent<::AnimationController>();
    // Callers reach the animation through this link, for example to add further clips to the same
    // player, so it must be set before the controller is returned.
    controller.animationSelf = &animation;
    return controller;
}

// ---- Course result ----

void BuildResultRow(engine::GameObject& parent, SceneDarkAreaResult& scene, int32_t index, engine::Vector2 position) {
    engine::GameObject& card =
        ChildPanel(("ControlDarkAreaResultItem" + std::to_string(index)).c_str(), parent, position, {590, 118}, PanelStyle::Card).GetGameObject();
    auto& row = card.AddComponent<ControlDarkAreaResultItem>();
    // The third argument repeats the card's own y, as each RisingClip call in these builders does
    // with its object's y. When a panel is moved, change both values together.
    row.Animation = &RisingClip(card, "CTR_DARKAREARESULTITEM_FADEIN", position.y, 24, FadeSeconds);
    // A second clip on the same player holds alpha at 0 from its first key to its last, so a row
    // can be kept hidden before its fade-in is played. It has to follow RisingClip, which supplies
    // the player. The braces are single here because this text does not go through Format.
    row.Animation->animationSelf->AddClip(engine::AnimationClip::FromJson(
        R"({"name": "CTR_DARKAREARESULTITEM_INIT", "length": 0.1, "curves": [{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.1, 0]]}]})"));
    // Stages are counted from zero in code and from one on screen: index 0 shows 1.
    ChildText("TextStage", card, {-276, 36}, {28, kAreaLabel}, TextRole::Label, Palette::Gold).SetText(std::to_string(index + 1));
    row.RawImageCover = &Cover(card, {-210, 0}, {96, 96});
    row.TextTitle = &SizedToFit(ChildText("TextTitle", card, {-55, 34}, {190, kAreaBody}, TextRole::Body), Theme::FontSize(TextRole::Caption));
    row.TextArtist = &SizedToFit(ChildText("TextArtist", card, {-55, 4}, {190, kAreaCaption}, TextRole::Caption, Palette::Mist),
                                 Theme::FontSize(TextRole::Caption) - 4);
    row.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(card, {-55, -32});
    row.TextRate = &Figure(card, {110, 26}, 120, "scene.darkarearesult.rate", TextRole::Body, Palette::Sky);
    row.TextScore = &Figure(card, {110, -30}, 120, "caption.score");
    // Each new-record mark carries its gain beneath it, right of the figure it belongs to.
    row.RectNewRecordRate = &Chip("RectNewRecordRate", card, {228, 40}, 108, "scene.darkarearesult.newrecord", Palette::Gold);
    // Both gains sit 28 below their mark: 40 and 12 for the rate, -16 and -44 for the score. Keep
    // that step when moving a pair, or a gain will read as belonging to the other figure.
    row.TextNewRecordRate = &ChildText("TextNewRecordRate", card, {228, 12}, {108, kAreaCaption}, TextRole::Caption, Palette::Gold);
    row.RectNewRecordScore = &Chip("RectNewRecordScore", card, {228, -16}, 108, "scene.darkarearesult.newrecord", Palette::Gold);
    row.TextNewRecordScore = &ChildText("TextNewRecordScore", card, {228, -44}, {108, kAreaCaption}, TextRole::Caption, Palette::Gold);
    // Rows are appended, not placed by index, so ResultItems[i] is stage i only as long as the
    // caller builds the stages in ascending order.
    scene.ResultItems.emplace_back(&row);
}

// A course figure with its caption and the gain over the course best beside it.
CRichText& ResultFigure(engine::GameObject& parent, float y, const char* captionKey, engine::Color colour, engine::Ref<CRichText>* gain) {
    // The caption key doubles as the object's name, which keeps the lines of one summary apart in
    // the hierarchy.
    engine::GameObject& line = ChildPanel(captionKey, parent, {0, y}, {340, 60}, PanelStyle::Inset).GetGameObject();
    ChildCaption("Caption", line, {-90, 0}, {140, kAreaLabel}, captionKey, TextRole::Label);
    CRichText& value = SizedToFit(ChildText("Value", line, {50, 0}, {150, kAreaHeading}, TextRole::Heading, colour), Theme::FontSize(TextRole::Body));
    // The gain is optional: with a null pointer no text is created at all, as for the cumulated
    // score. Otherwise the caller's field is set to the new text, while the value text is the
    // return value.
    if (gain) *gain = &ChildText("Gain", line, {136, 14}, {80, kAreaCaption}, TextRole::Caption, Palette::Gold);
    return value;
}


// ---- Season ranking board ----

void BuildRankRow(engine::GameObject& row) {
    // Build hands over a bare object, so the template gives itself a transform and a size before
    // any child is placed in it.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({600, 64});
    auto& item = row.AddComponent<ControlDarkareaRankItem>();
    auto& background = row.AddComponent<CImage>();
    background.type = engine::Image::Type::Sliced;
    // The position in SpriteRankBG carries the meaning: 0 to 2 are the first three places and the
    // last entry is for all other ranks. The row starts with that last sprite, so a new sprite
    // must not be appended after it.
    for (std::string_view key : {"sprite/darkmoon/rank_1st", "sprite/darkmoon/rank_2nd", "sprite/darkmoon/rank_3rd", "sprite/darkmoon/rank_other"})
        item.SpriteRankBG.push_back(Theme::Picture(key));
    background.SetSprite(item.SpriteRankBG.back());
    item.ImageBG = &background;
    // The button sits on the row object itself, next to its background, so the whole row is the
    // touch area and not just a part of it.
    item.ButtonSelf = &row.AddComponent<CButton>();
    item.TextRanking = &ChildText("TextRanking", row, {-262, 0}, {56, kAreaHeading}, TextRole::Heading);
    // Icon, border, title and nickname are children of this holder, so their positions count from
    // its centre at x -110 and not from the row's. Moving the holder moves the whole profile.
    engine::GameObject& profileObject = Child("ControlUserProfile", row, {-110, 0}, {230, 60});
    auto& profile = profileObject.AddComponent<ControlUserProfile>();
    profile.RectIcon = engine::RectTransformOf(Child("RectIcon", profileObject, {-88, 0}, {48, 48}));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", profileObject, {-88, 0}, {56, 56}));
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", profileObject, {30, -14}, {150, kAreaCaption}));
    profile.TextNickname = &SizedToFit(ChildText("TextNickname", profileObject, {30, 10}, {160, kAreaBody}, TextRole::Body),
                                       Theme::FontSize(TextRole::Caption));
    item.ControlUserProfile = &profile;
    // The three figures share one pattern, a caption at y 14 over its value at y -12, so that they
    // line up across the row.
    ChildCaption("BestCaption", row, {60, 14}, {110, kAreaCaption}, "scene.darkarea.bestscore", TextRole::Caption);
    item.TextBastScore = &ChildText("TextBastScore", row, {60, -12}, {110, kAreaBody}, TextRole::Body, Palette::Gold);
    ChildCaption("RateCaption", row, {160, 14}, {90, kAreaCaption}, "scene.darkarea.bestrate", TextRole::Caption);
    item.TextRate = &ChildText("TextRate", row, {160, -12}, {90, kAreaBody}, TextRole::Body, Palette::Sky);
    ChildCaption("TotalCaption", row, {250, 14}, {100, kAreaCaption}, "scene.darkarea.accumulatescore", TextRole::Caption);
    item.TextTotalScore = &SizedToFit(ChildText("TextTotalScore", row, {250, -12}, {100, kAreaBody}, TextRole::Body),
                                      Theme::FontSize(TextRole::Caption) - 2);
}

void BuildRewardRow(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({820, 112});
    Theme::ApplyPanel(row.AddComponent<CImage>(), PanelStyle::Card);
    auto& item = row.AddComponent<ControlDarkAreaRewardItem>();
    item.TextRanking = &SizedToFit(ChildText("TextRanking", row, {-320, 10}, {160, kAreaBody}, TextRole::Body, Palette::Gold),
                                   Theme::FontSize(TextRole::Caption));
    // The player's own band is marked twice, by a thin bar at the row's left edge and by a chip
    // below the band's label. Both go to the item, which has to switch them together for the row
    // to read consistently.
    auto& mark = ChildMark("ImageMyPosition", row, {-392, 0}, {10, 96}, "sprite/ui/frame_pill", Palette::Bloom);
    item.ImageMyPosition = &mark;
    item.RectMyPosition = &Chip("RectMyPosition", row, {-320, -24}, 140, "scene.darkarea.myposition", Palette::Bloom);
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewReward", row, {90, 0}, {620, 104});
    // Rewards run in one line and scroll sideways only. This list lies inside rows of a vertical
    // list, so it leaves vertical movement out.
    scroll.vertical = false;
    auto& layout = scroll.content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // The layout only positions the slots and neither resizes nor spreads them: each keeps the
    // size its builder gave it, packed from the left with a gap of 8.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    item.ScrollViewReward = &scroll;
    engine::GameObject& templates = Child("Templates", row, {0, 0}, {1, 1});
    // The holder is switched off rather than the slot, so the template stays out of sight while
    // its own active flag is left as BuildRewardSlot set it. A copy placed under an active parent
    // can then show without further steps.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", PlayResult::ResultWidgetHelper::BuildRewardSlot, &templates);
    item.ItemTemplate = slot.Get();
}

void BuildRewardPanel(engine::GameObject& main, ControlDarkAreaRank& rank) {
    // The panel's parent is the whole overlay, and its stretched scrim covers the board beneath.
    // The image on the scrim also takes touches, so the board's buttons cannot be pressed through
    // it.
    engine::GameObject& other = Child("RectOtherMain", main, {0, 0}, {1280, 720});
    auto& scrim = other.AddComponent<engine::Image>();
    scrim.color = Palette::Scrim;
    engine::RectTransformOf(other)->Stretch();
    rank.RectOtherMain = &other;
    engine::GameObject& panel = ChildPanel("Panel", other, {0, -10}, {900, 600}, PanelStyle::Popup).GetGameObject();
    rank.TextOtherRewardTitle = &ChildText("TextOtherRewardTitle", panel, {0, 256}, {600, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    rank.ButtonBackOther = &ChildIconButton("ButtonBackOther", panel, {400, 256}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);
    engine::ScrollRect& list = ChildScrollView("ScrollViewOther", panel, {0, -30}, {840, 500});
    auto& layout = list.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    // Rows are stacked from the top of the content and keep their own 820 by 112 size, since the
    // layout controls neither width nor height.
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    // The control gets the scroll view's content, not the scroll view itself, because the reward
    // rows have to be placed where the layout group arranges them.
    rank.RectOtherItemContent = &list.content->GetGameObject();
    engine::GameObject& templates = Child("Templates", panel, {0, 0}, {1, 1});
    templates.SetActive(false);
    // The row template brings its own inner slot template along, so a copied row has what it needs
    // to build its rewards. It is built under the switched-off holder and so never appears in the
    // list itself.
    rank.RewardItemTemplate = engine::Build("ControlDarkAreaRewardItem", BuildRewardRow, &templates).Get();
    other.SetActive(false);
}

// An own-record figure: its caption over its value.
CRichText& OwnFigure(engine::GameObject& parent, engine::Vector2 position, const char* captionKey, engine::Color colour = Palette::Text) {
    return Figure(parent, position, 130, captionKey, TextRole::Body, colour);
}

// Builds the ranking board as one overlay under the scene's root, links it to the scene and
// returns it switched off. RectMain is the overlay object itself, so turning that one object on or
// off covers the board and the reward panel alike.
ControlDarkAreaRank& BuildRank(engine::GameObject& root, SceneDarkArea2& scene) {
    engine::GameObject& main = Child("ControlDarkAreaRank", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(main)->Stretch();
    auto& rank = main.AddComponent<ControlDarkAreaRank>();
    rank.DarkArea = &scene;
    rank.RectMain = &main;
    // A full-screen overlay: nothing of the scene below shows through.
    main.AddComponent<engine::Image>().color = Palette::Ink;
    auto& sky = ChildPicture("Backdrop", main, {0, 0}, {1280, 720}, "sprite/darkmoon/backdrop");
    // With the aspect kept, a screen of another shape would show bars beside the picture. It is
    // stretched to fill the screen instead, at the price of slight distortion.
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    // Entry 0 of AnimationRank is the backdrop, which only fades, and entry 1 is the body with the
    // content. The plain colour on the overlay itself belongs to neither clip, so it hides the
    // scene from the first frame.
    rank.AnimationRank.emplace_back(&Faded(sky.GetGameObject(), "CTR_DARKAREA_RANK_BG", 0.3f));
    engine::GameObject& body = Child("RankBody", main, {0, 0}, {1280, 720});
    rank.AnimationRank.emplace_back(&RisingClip(body, "CTR_DARKAREA_RANK_FADE", 0, 30, FadeSeconds));

    // The tab order has to match DarkAreaRankType: 0 accumulate, 1 thumb, 2 multifinger. The index
    // in ButtonRankType is the ranking's number, so reordering these keys would put a label on the
    // wrong ranking.
    const char* tabs[] = {"scene.darkarea.accumulateranking", "scene.darkarea.thumbranking", "scene.darkarea.multiranking"};
    for (int32_t tab = 0; tab < 3; ++tab)
        rank.ButtonRankType.emplace_back(&ChildTab("ButtonRankType", body, {-390.0f + 250.0f * static_cast<float>(tab), 318}, {240, 52}, tabs[tab]));
    // The frame has the size and place of the first tab, so ranking 0 is marked at the start. Tab
    // centres are 250 apart, at x -390, -140 and 110, and the frame has to move by the same step.
    // Being built after the tabs, it draws over them.
    rank.RectRankSelected = engine::RectTransformOf(
        ChildMark("RectRankSelected", body, {-390, 318}, {240, 52}, "sprite/ui/frame_line", Palette::Bloom).GetGameObject());
    rank.RectRankSelected->GetGameObject().SetActive(true);
    rank.ButtonBack = &ChildIconButton("ButtonBack", body, {590, 318}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);

    engine::GameObject& season = ChildPanel("RectSeason", body, {-340, 220}, {520, 76}, PanelStyle::Glass).GetGameObject();
    rank.TextCurrentSeasonReward = &ChildText("TextCurrentSeasonReward", season, {0, 14}, {500, kAreaBody}, TextRole::Body, Palette::Gold);
    rank.TextAccumulateRankingPeriod = &ChildText("TextAccumulateRankingPeriod", season, {0, -16}, {500, kAreaCaption}, TextRole::Caption, Palette::Mist);

    engine::GameObject& mine = ChildPanel("RectMine", body, {-340, -40}, {520, 420}, PanelStyle::Screen).GetGameObject();
    ChildCaption("MineCaption", mine, {0, 184}, {480, kAreaLabel}, "scene.darkarea.myrecord", TextRole::Label);
    rank.TextRank = &Figure(mine, {-130, 130}, 220, "scene.darkarea.myrank", TextRole::Heading, Palette::Gold);
    // Caption and value of the total share this holder, so the control can show or hide both by
    // switching one object.
    engine::GameObject& total = Child("RectTotalScore", mine, {110, 130}, {240, 70});
    rank.RectTotalScore = &total;
    rank.TextAccumulate = &Figure(total, {0, 0}, 220, "scene.darkarea.accumulatescore", TextRole::Heading);
    ChildCaption("BestCourse", mine, {0, 70}, {480, kAreaLabel}, "scene.darkarea.bestcourse", TextRole::Label);
    rank.TextBestScore = &OwnFigure(mine, {-180, 20}, "scene.darkarea.bestscore", Palette::Gold);
    rank.TextBestRate = &OwnFigure(mine, {-60, 20}, "scene.darkarea.bestrate", Palette::Sky);
    rank.TextBestRank = &OwnFigure(mine, {60, 20}, "scene.darkarea.bestgrade");
    rank.TextBestMaxCombo = &OwnFigure(mine, {180, 20}, "caption.maxcombo");
    for (int32_t stage = 0; stage < 3; ++stage) {
        const float x = -160.0f + 160.0f * static_cast<float>(stage);
        // The covers stand at x -160, 0 and 160. RawImageCovers and ControlDifficultyMarks grow
        // together in this loop, so one stage index fits both.
        engine::RawImage& cover = Cover(mine, {x, -80}, {110, 110});
        rank.RawImageCovers.emplace_back(&cover);
        // The stage's badge goes and comes with its cover.
        rank.ControlDifficultyMarks.emplace_back(&DifficultyMarkHelper::BuildMark(cover.GetGameObject(), {0, -76}));
    }

    // The starting height comes from the control's own constant, so the built list and the
    // control's idea of its default height cannot drift apart.
    engine::GameObject& listObject = Child("RectRankingScroll", body, {280, 0}, {620, ControlDarkAreaRank::DefaultSeasonScrollHeight});
    rank.RectRankingScroll = engine::RectTransformOf(listObject);
    rank.scrollviewTopRank = &PlayListSceneVerticalList(listObject, false);
    // The rows run down from the list's top.
    if (auto& view = rank.scrollviewTopRank->infiniteScrollView; view && view->content) view->content->SetPivot({0.5f, 1.0f});
    // The row template hangs under the body and not in the list's content, so it is never counted
    // or laid out as a row. It is switched off itself, so a copy starts inactive and has to be
    // switched on.
    engine::Ref<engine::GameObject> row = engine::Build("ControlDarkareaRankItem", BuildRankRow, &body);
    row->SetActive(false);
    rank.RankItemTemplate = row.Get();

    engine::GameObject& reward = ChildPanel("RectReward", body, {280, -272}, {620, 160}, PanelStyle::Inset).GetGameObject();
    rank.RectReward = &reward;
    // Each pass adds one entry to ImageIcon, ImageBorder, ImageTitle and TextTitle, so a slot
    // number addresses the same badge in all four. Slots 0 to 2 are the first three places and
    // slot 3 uses the place100 caption.
    const char* places[] = {"scene.darkmoon.place1", "scene.darkmoon.place2", "scene.darkmoon.place3", "scene.darkmoon.place100"};
    for (int32_t slot = 0; slot < 4; ++slot) {
        engine::GameObject& badge = Child("RankReward", reward, {-225.0f + 130.0f * static_cast<float>(slot), 14}, {120, 130});
        auto image = [&badge](const char* name, engine::Vector2 at, engine::Vector2 size) {
            auto& picture = Child(name, badge, at, size).AddComponent<CImage>();
            // An image without a sprite draws as a solid box, so a transparent one stands in until
            // the reward's picture is set. The picture also ignores touches, so it does not take
            // them from what lies beneath.
            picture.SetSprite(Util::SpriteTransparent());
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            return &picture;
        };
        rank.ImageIcon.emplace_back(image("ImageIcon", {0, 24}, {56, 56}));
        rank.ImageBorder.emplace_back(image("ImageBorder", {0, 24}, {68, 68}));
        rank.ImageTitle.emplace_back(image("ImageTitle", {0, -24}, {110, 24}));
        rank.TextTitle.emplace_back(&SizedToFit(Localized(ChildText("TextTitle", badge, {0, -48}, {120, kAreaCaption}, TextRole::Caption, Palette::Gold), places[slot]),
                                                Theme::FontSize(TextRole::Caption) - 4));
    }
    rank.ButtonOtherReward = &ChildButton("ButtonOtherReward", reward, {250, 14}, {100, 120}, "scene.darkarea.rewardlist", ButtonStyle::Gold);
    // Attached to the overlay and not to the body, the reward panel stays out of the body's clip.
    // Being built after the body, it draws above the board.
    BuildRewardPanel(main, rank);
    // Switched off last, once the whole tree exists; the scene opens the board when it is asked
    // for.
    main.SetActive(false);
    return rank;
}
}  // namespace

void BuildSceneDarkAreaResult(engine::GameObject& root, SceneDarkAreaResult& scene) {
    // The backdrop is the first child, so everything built after it draws in front.
    auto& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/darkmoon/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);

    // The character's holder is a child of the root, beside the body, so the body's rising clip
    // does not move it.
    engine::GameObject& character = Child("RectCharacterParent", root, {520, -60}, {300, 420});
    scene.RectCharacterParent = &character;

    engine::GameObject& body = Child("ResultBody", root, {0, 0}, {1280, 720});
    scene.AnimationResult.emplace_back(&RisingClip(body, "CTR_DARKAREARESULT_FADEIN", 0, 30, FadeSeconds));
    engine::GameObject& top = Child("TopDeco", root, {0, 318}, {1280, 72});
    // AnimationResult holds the body's clip at 0 and the top band's at 1. The band is also outside
    // the body, so it fades in place while the rest rises.
    scene.AnimationResult.emplace_back(&Faded(top, "CTR_DARKAREARESULT_TOPDECO", 0.4f));
    ChildPanel("TopBand", top, {0, 0}, {620, 64}, PanelStyle::Glass);
    ChildCaption("Title", top, {0, 0}, {560, Theme::LineHeight(TextRole::Title)}, "scene.darkarea.result", TextRole::Title);

    engine::GameObject& summary = ChildPanel("RectSummary", body, {-425, 20}, {380, 520}, PanelStyle::Screen).GetGameObject();
    scene.ImageRank = &ChildPicture("ImageRank", summary, {-70, 178}, {150, 150}, "sprite/rank/rank_0");
    // Ten sprites are appended in ascending order, so SpriteResults[n] is rank_n. The picture
    // above starts with rank_0 until a grade is set.
    for (int32_t grade = 0; grade < 10; ++grade) scene.SpriteResults.push_back(Theme::Picture("sprite/rank/rank_" + std::to_string(grade)));
    scene.RectNewRecord = &Chip("RectNewRecord", summary, {100, 200}, 150, "scene.darkarearesult.newrecord", Palette::Gold);
    ChildCaption("GradeCaption", summary, {100, 160}, {150, kAreaLabel}, "scene.darkarearesult.grade", TextRole::Label);
    // The four lines are 70 apart and 60 high, which leaves a gap of 10. Only the first three pass
    // a field for a gain; the cumulated score passes null and gets no gain text.
    scene.TextRate = &ResultFigure(summary, 70, "scene.darkarearesult.avgrate", Palette::Sky, &scene.TextNewRecordRate);
    scene.TextScore = &ResultFigure(summary, 0, "caption.score", Palette::Text, &scene.TextNewRecordScore);
    scene.TextMaxCombo = &ResultFigure(summary, -70, "caption.maxcombo", Palette::Text, &scene.TextNewRecordMaxCombo);
    scene.TextCumulationScore = &ResultFigure(summary, -140, "scene.darkarearesult.cumulation", Palette::Gold, nullptr);
    CButton& detail = ChildIconButton("ButtonCumulatingDetail", summary, {150, -140}, {44, 44}, "sprite/icon/help", ButtonStyle::Quiet);
    // This list holds two buttons that belong to the same bubble: entry 0 is the help icon, entry
    // 1 the button lying over the bubble itself.
    scene.ButtonCumulatingDetail.emplace_back(&detail);
    engine::GameObject& bubble = ChildPanel("RectCumulatingDetail", summary, {40, -212}, {360, 76}, PanelStyle::Popup).GetGameObject();
    scene.RectCumulatingDetail = engine::RectTransformOf(bubble);
    scene.TextCumulatingDetail = &SizedToFit(ChildText("TextCumulatingDetail", bubble, {0, 0}, {340, kAreaBody}, TextRole::Body),
                                             Theme::FontSize(TextRole::Caption) - 2);
    // The clone shows the same words without colours where a tint would not read.
    CRichText& clone = ChildText("TextCumulatingDetailClone", bubble, {0, -20}, {340, kAreaCaption}, TextRole::Caption, Palette::Mist);
    clone.GetGameObject().SetActive(false);
    scene.TextCumulatingDetailClone = &clone;
    scene.ButtonCumulatingDetail.emplace_back(&ChildButton("ButtonCloseDetail", bubble, {0, 0}, {360, 76}, "", ButtonStyle::Quiet));
    // back() means the close button added just above, so nothing may be appended in between. It is
    // made invisible by colour instead of being switched off, because a clear image still receives
    // touches across the whole bubble.
    scene.ButtonCumulatingDetail.back()->GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();

    // Stage rows are placed at y 190, 62 and -66. With cards 118 high, the step of 128 leaves 10
    // between them.
    for (int32_t stage = 0; stage < 3; ++stage) BuildResultRow(body, scene, stage, {75.0f, 190.0f - 128.0f * static_cast<float>(stage)});

    // The box is built for at most MaxRewardCount rewards, the scene's own limit, and its
    // templates go under the hidden holder. Strip and Box are kept separately, so the scene can
    // fill the one and show or hide the other.
    const PlayResult::ResultWidgetHelper::RewardBox box =
        PlayResult::ResultWidgetHelper::BuildRewardBox(body, templates, {75, -250}, SceneDarkAreaResult::MaxRewardCount);
    scene.ControlScrollRewardItemSimple = &box.Strip;
    scene.RectRewardBox = &box.Box;
    scene.ButtonOK = &ChildButton("ButtonOK", body, {530, -300}, {200, 64}, "word.ok", ButtonStyle::Primary);
    scene.ControlExperience = &PlayResult::ResultWidgetHelper::BuildExperience(root, {490, 100});
    scene.ControlPerformerExp = &PerformerEXPHelper::BuildPerformerEXP(root);

    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    // Build returns the object, while the scene needs the component on it, so it is looked up here
    // once.
    scene.ControlLoading = loading->GetComponent<ControlLoading>();
    // Built last so that it lies over everything else on the root and can hold back touches to all
    // of it.
    scene.ControlPreventTouch = &BuildBlocker(root);
}

namespace {

// A figure of the best course: its caption over its value.
CRichText& BestFigure(engine::GameObject& parent, engine::Vector2 position, const char* captionKey, engine::Color colour) {
    // Caption and value are placed around the given point, 18 above and 8 below. For the rate at
    // (-30, -95) the caption lands at y -77 and the value at -103.
    ChildCaption("Caption", parent, {position.x, position.y + 18}, {110, kAreaCaption}, captionKey, TextRole::Caption);
    return SizedToFit(ChildText("Value", parent, {position.x, position.y - 8}, {110, kAreaBody}, TextRole::Body, colour),
                      Theme::FontSize(TextRole::Caption) - 2);
}

// One finger row: its switch and four difficulty buttons from `first` on.
engine::GameObject& DifficultyRow(engine::GameObject& panel, ControlDarkAreaModeUI& modeUI, const char* name, const char* captionKey,
                                  const char* switchKey, int32_t first, engine::Ref<CButton>& fingerSwitch) {
    // Both finger rows use the same place in the panel, so only one of them may be active at a
    // time.
    engine::GameObject& row = Child(name, panel, {0, 70}, {380, 150});
    ChildCaption("RowCaption", row, {-90, 52}, {180, kAreaLabel}, captionKey, TextRole::Label);
    // The button goes straight into the field the caller passed by reference. Its label names the
    // other row, the one it leads to.
    fingerSwitch = &ChildButton("ButtonFinger", row, {110, 52}, {150, 40}, switchKey, ButtonStyle::Secondary);
    for (int32_t i = 0; i < 4; ++i) {
        // Positions run on across the rows: 0 to 3 in the first and 4 to 7 in the second. The
        // third button of the second row is 4 + 2 = 6.
        const int32_t position = first + i;
        CButton& button = ChildButton(("ButtonDifficulty" + std::to_string(position)).c_str(), row, {-135.0f + 90.0f * static_cast<float>(i), -6},
                                      {84, 56}, "", ButtonStyle::Secondary);
        // Position and mode are different numbers: the position finds the button in the lists,
        // while the mode that GetModeUI gives for it finds the title. Mixing them up would put the
        // wrong difficulty on a button.
        const int32_t mode = SceneDarkArea2::GetModeUI(position);
        CRichText& label = SizedToFit(ChildText("TextDifficulty", button.GetGameObject(), {0, 0}, {78, kAreaLabel}, TextRole::Label),
                                      Theme::FontSize(TextRole::Caption) - 6);
        label.SetText(std::string(PlayListHelper::DifficultyTitle[static_cast<std::size_t>(mode)]));
        // Written by index and not appended, so the lists must already have room; BuildModeUI
        // sizes them before it builds the rows.
        modeUI.ButtonDifficulty[static_cast<std::size_t>(position)] = &button;
        modeUI.TextDifficulty[static_cast<std::size_t>(position)] = &label;
        // This is the button's own background, kept so that it can be changed without looking it
        // up again.
        modeUI.ImageDifficulty[static_cast<std::size_t>(position)] = button.GetGameObject().GetComponent<engine::Image>();
    }
    return row;
}

ControlDarkAreaModeUI& BuildModeUI(engine::GameObject& panel) {
    auto& modeUI = panel.AddComponent<ControlDarkAreaModeUI>();
    // The sizes must be set before DifficultyRow runs, because indexing does not grow a vector.
    // DifficultyCount has to be at least 8 to cover positions 0 to 7.
    modeUI.ButtonDifficulty.resize(SceneDarkArea2::DifficultyCount);
    modeUI.TextDifficulty.resize(SceneDarkArea2::DifficultyCount);
    modeUI.ImageDifficulty.resize(SceneDarkArea2::DifficultyCount);
    modeUI.RectThumb = &DifficultyRow(panel, modeUI, "RectThumb", "scene.darkarea.thumbrow", "scene.darkarea.multirow", 0, modeUI.ButtonThumb);
    modeUI.RectMultiFinger =
        &DifficultyRow(panel, modeUI, "RectMultiFinger", "scene.darkarea.multirow", "scene.darkarea.thumbrow", 4, modeUI.ButtonMultiFinger);
    // The thumb row is the one visible at the start; switching rows means turning one on and the
    // other off.
    modeUI.RectMultiFinger->SetActive(false);
    engine::Image& arrow = ChildIcon("RectArrow", panel, {0, 20}, {40, 20}, "sprite/course/arrow");
    modeUI.RectArrow = &arrow.GetGameObject();

    ChildCaption("BestCourse", panel, {0, -40}, {340, kAreaLabel}, "scene.darkarea.bestcourse", TextRole::Label);
    modeUI.ImageRank = &ChildPicture("ImageRank", panel, {-130, -110}, {84, 84}, "sprite/rank/rank_0");
    modeUI.TextRate = &BestFigure(panel, {-30, -95}, "scene.darkarea.rate", Palette::Sky);
    modeUI.TextScore = &BestFigure(panel, {90, -95}, "scene.darkarea.score", Palette::Gold);
    modeUI.TextMaxCombo = &BestFigure(panel, {30, -150}, "scene.darkarea.maxcombo", Palette::Text);
    return modeUI;
}

// A caption over its value at a fixed height, so the season's three standings differ only in x.
CRichText& Standing(engine::GameObject& parent, float x, const char* captionKey) {
    ChildCaption("StandingCaption", parent, {x, 4}, {110, kAreaCaption}, captionKey, TextRole::Caption);
    return SizedToFit(ChildText("Standing", parent, {x, -22}, {110, kAreaBody}, TextRole::Body, Palette::Gold), Theme::FontSize(TextRole::Caption) - 2);
}

}  // namespace

void BuildSceneDarkArea2(engine::GameObject& root, SceneDarkArea2& scene) {
    auto& ui = root.AddComponent<ControlSceneDarkAreaUI>();
    // The scene gets its UI component first, and the rest of this method fills its fields. Later
    // steps read some of them back, so those must be assigned by then.
    scene.UI = &ui;
    auto& sky = ChildPicture("ImageMainBG", root, {0, 0}, {1280, 720}, "sprite/course/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    ui.ImageMainBG = &sky;
    for (int32_t grade = 0; grade < 10; ++grade) scene.SpriteRank.push_back(Theme::Picture("sprite/rank/rank_" + std::to_string(grade)));

    // Circle: the gate, the play button and the draw price.
    engine::GameObject& circle = Child("CTR_DARKAREA_CIRCLE", root, {0, 30}, {340, 340});
    // AnimationUiContorller is filled in the order circle, play, mode, rank, deco, back, which
    // gives the indexes 0 to 5. A new group inserted in between would shift the ones after it.
    ui.AnimationUiContorller.emplace_back(&RisingClip(circle, "CTR_DARKAREA_CIRCLE", 30, 20, FadeSeconds));
    ChildPicture("Gate", circle, {0, 0}, {330, 330}, "sprite/course/gate");
    ChildCaption("Title", circle, {0, 112}, {300, Theme::LineHeight(TextRole::Title)}, "scene.darkarea.title", TextRole::Title);

    // Play: the play button with its price, and the chosen packs.
    engine::GameObject& play = Child("CTR_DARKAREA_PLAY", root, {0, -20}, {520, 400});
    ui.AnimationUiContorller.emplace_back(&RisingClip(play, "CTR_DARKAREA_PLAY", -20, 20, FadeSeconds));
    ui.ButtonPlay = &ChildButton("ButtonPlay", play, {0, 40}, {220, 72}, "scene.darkarea.play", ButtonStyle::Primary);
    ChildCaption("PriceCaption", play, {0, -12}, {200, kAreaCaption}, "scene.darkarea.drawprice", TextRole::Caption);
    auto& priceIcon = Child("ImagePriceCost", play, {-30, -40}, {30, 30}).AddComponent<CImage>();
    priceIcon.preserveAspect = true;
    priceIcon.raycastTarget = false;
    priceIcon.SetSprite(Util::SpriteTransparent());
    ui.ImagePriceCost = &priceIcon;
    ui.TextPriceCost = &ChildText("TextPriceCost", play, {20, -40}, {80, kAreaBody}, TextRole::Heading, Palette::Gold);
    engine::GameObject& packs = ChildPanel("RectPacks", play, {0, -150}, {420, 120}, PanelStyle::Glass).GetGameObject();
    // The slots for the chosen packs are built with the scene at hand, next to the button that
    // opens the choice.
    BuildDarkAreaPackSlots(packs, scene, {0, 18});
    ui.ButtonSelectPack = &ChildButton("ButtonSelectPack", packs, {0, -36}, {200, 40}, "scene.darkarea.selectpack", ButtonStyle::Secondary);

    // Mode: finger rows, difficulties and the best course.
    engine::GameObject& modePanel = ChildPanel("CTR_MODEUI", root, {-420, -40}, {400, 400}, PanelStyle::Screen).GetGameObject();
    ui.AnimationUiContorller.emplace_back(&RisingClip(modePanel, "CTR_MODEUI", -40, 24, FadeSeconds));
    scene.ModeUI = &BuildModeUI(modePanel);

    // Rank: the season area and the ranking button.
    engine::GameObject& rankGroup = Child("CTR_DARKAREA_RANK", root, {430, 70}, {380, 340});
    ui.AnimationUiContorller.emplace_back(&RisingClip(rankGroup, "CTR_DARKAREA_RANK", 70, 24, FadeSeconds));
    // Area and background both take their height from the scene's constant, so they start out
    // equal. The background is kept as a transform of its own in ImageRankBG.
    engine::GameObject& rankArea = Child("RectRank", rankGroup, {0, 60}, {380, SceneDarkArea2::SeasonHeight});
    ui.RectRank = &rankArea;
    engine::Image& rankBG = ChildPanel("ImageRankBG", rankArea, {0, 0}, {380, SceneDarkArea2::SeasonHeight}, PanelStyle::Screen);
    ui.ImageRankBG = engine::RectTransformOf(rankBG.GetGameObject());
    ui.TextSeason = &ChildText("TextSeason", rankArea, {0, 56}, {340, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    engine::GameObject& seasonOn = Child("RectSeasonOn", rankArea, {0, -20}, {360, 160});
    ui.RectSeasonOn = &seasonOn;
    ui.TextPeriodSeason = &ChildText("TextPeriodSeason", seasonOn, {0, 46}, {340, kAreaCaption}, TextRole::Caption, Palette::Mist);
    ui.TextAccumulateRank = &Standing(seasonOn, -120, "scene.darkarea.seasonacc");
    ui.TextThumbRank = &Standing(seasonOn, 0, "scene.darkarea.seasonthumb");
    ui.TextMultiFingerRank = &Standing(seasonOn, 120, "scene.darkarea.seasonmulti");
    // Both season panels are built switched off, since the builder does not know whether a season
    // is running. They overlap in the same area, so no more than one should be shown.
    seasonOn.SetActive(false);
    engine::GameObject& seasonOff = Child("RectSeasonOff", rankArea, {0, -10}, {360, 80});
    ui.RectSeasonOff = &seasonOff;
    ChildCaption("NextSeason", seasonOff, {0, 46}, {340, kAreaCaption}, "scene.darkarea.nextseason", TextRole::Caption);
    ui.TextPeriodNotSeason = &SizedToFit(ChildText("TextPeriodNotSeason", seasonOff, {0, -26}, {340, kAreaBody}, TextRole::Body, Palette::Mist),
                                         Theme::FontSize(TextRole::Caption) - 2);
    seasonOff.SetActive(false);
    ui.ButtonRankReward = &ChildButton("ButtonRankReward", rankGroup, {0, -150}, {240, 52}, "scene.darkarea.accumulateranking", ButtonStyle::Gold);
    // The ranking button also starts hidden. Its object exists all the same, so the tutorial below
    // can already refer to it.
    ui.ButtonRankReward->GetGameObject().SetActive(false);

    // Deco: the astral bonus.
    engine::GameObject& deco = Child("CTR_DARKAREA_DECO", root, {430, -220}, {380, 140});
    ui.AnimationUiContorller.emplace_back(&RisingClip(deco, "CTR_DARKAREA_DECO", -220, 20, FadeSeconds));
    scene.CTR_AstralBonusUI = &BuildAstralBonus(deco, {0, 0});
    // The banner viewer hangs on the root and belongs to none of the animated groups, so it does
    // not move with them.
    scene.ControlEventBannerViewer = &EventBannerHelper::BuildViewer(root, {-530, -290});

    // Back: the back and tutorial buttons.
    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-560, 318}, {160, 64});
    ui.AnimationUiContorller.emplace_back(&RisingClip(back, "CTR_BACKBUTTON", 318, 10, FadeSeconds));
    ui.ButtonBack = &ChildIconButton("ButtonBack", back, {-40, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    ui.ButtonTutorial = &ChildIconButton("ButtonTutorial", back, {30, 0}, {48, 48}, "sprite/icon/help", ButtonStyle::Quiet);

    // Board and pack choice are built after the groups of the main screen and therefore open above
    // them.
    scene.ControlRank = &BuildRank(root, scene);
    scene.ControlSelectPack = &BuildSelectPack(root, scene);
    // The tutorial receives the objects themselves, so the three buttons and the mode panel must
    // exist by now; an unset field would be dereferenced here. The order is pack choice, mode,
    // play, ranking.
    scene.Tutorial = &Helper::TutorialHelper::BuildDarkAreaTutorial(
        root, {&ui.ButtonSelectPack->GetGameObject(), &modePanel, &ui.ButtonPlay->GetGameObject(), &ui.ButtonRankReward->GetGameObject()});

    engine::GameObject& fade = Child("AnimationUiFade", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(fade)->Stretch();
    auto& black = fade.AddComponent<engine::Image>();
    black.color = Palette::Ink;
    // The dark sheet covers the whole screen even while it is invisible. If it took touches,
    // nothing beneath it could be pressed.
    black.raycastTarget = false;
    ui.AnimationUiFade = &Faded(fade, "CTR_DARKAREA_FADE", 0.3f);
    // The clip runs from clear to dark, so the sheet has to start at 0 or the screen would be dark
    // before it plays. This comes after Faded because that call adds the canvas group.
    fade.GetComponent<engine::CanvasGroup>()->alpha = 0;

    engine::GameObject& blocker = Child("ImagePreventTouch", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(blocker)->Stretch();
    // A clear colour keeps the blocker invisible while its image still catches touches. As the
    // last child it lies over all the rest, and it blocks only while it is active.
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    blocker.SetActive(false);
    ui.ImagePreventTouch = &blocker;
    // UI and scene point to one and the same object, so switching it through either field takes
    // effect for both.
    scene.ImagePreventTouch = &blocker;
}

}  // namespace Tonvale::UI
