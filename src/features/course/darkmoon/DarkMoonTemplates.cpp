/*
 * Builds the widget trees of the dark-moon screen and its two popups in code, and stores the
 * widgets in the fields through which their controls reach them. The three entry functions at the
 * end put the trees together from the smaller builders above them. Positions are offsets from the
 * parent's centre with y upward, in a layout of 1280 by 720. Children are made from back to front,
 * so the order of the calls matters, and so does the order in which lists are filled, because an
 * index stands for a stage, step, place or mode. Parts that take turns share one position and are
 * switched by activity.
 */
#include "features/course/darkmoon/DarkMoonTemplates.h"

#include "features/course/CourseParts.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/course/SceneDarkMoon.h"
#include "features/course/darkmoon/ControlDarkMoonAchievReward.h"
#include "features/course/darkmoon/ControlDarkMoonDefaultStage.h"
#include "features/course/darkmoon/ControlDarkMoonRank.h"
#include "features/course/darkmoon/ControlDarkMoonRankItem.h"
#include "features/course/darkmoon/ControlDarkMoonRerunItem.h"
#include "features/course/darkmoon/ControlDarkMoonSpecialStage.h"
#include "features/course/darkmoon/PopupDarkMoonRandomPlay.h"
#include "features/course/darkmoon/PopupDarkMoonRerunShop.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/util/Util.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Length of the fade clips of the ranking panel and of the blocker. It is written into both clips
// as the time of the last key too, so the fade fills the whole clip.
constexpr float kFade = 0.3f;
const float kLabel = Theme::LineHeight(TextRole::Label);
const float kBody = Theme::LineHeight(TextRole::Body);
const float kCaption = Theme::LineHeight(TextRole::Caption);

}  // namespace

namespace CourseParts {

// The inset frame is made first, to lie behind the picture, and is larger by Spacing::S in total,
// half of it on each side. The picture starts as a dark tile because it has no texture yet;
// DarkMoonDisplay::SetCoverAsync turns it white once there is one, as the dark tint would
// otherwise darken the cover. It takes no touches, so they reach the card beneath.
engine::RawImage& Cover(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    ChildPanel("CoverFrame", parent, position, {size.x + Spacing::S, size.y + Spacing::S}, PanelStyle::Inset);
    auto& cover = Child("ImageCover", parent, position, size).AddComponent<engine::RawImage>();
    cover.color = Palette::Deep;
    cover.raycastTarget = false;
    return cover;
}

// A caption over its value, the value in `role`.
CRichText& Figure(engine::GameObject& parent, engine::Vector2 position, float width, const char* captionKey, TextRole role, engine::Color colour) {
    // The pair is centred on the position: the caption moves up by half a body line and the value
    // down by half a caption line. The upward shift uses the body height whatever the role, so a
    // value in a larger role comes closer to its caption.
    ChildCaption("Caption", parent, {position.x, position.y + kBody * 0.5f + 2}, {width, kCaption}, captionKey, TextRole::Caption);
    // The value is returned, not the caption, since it is what changes later. A long number may
    // shrink down to the caption size.
    return SizedToFit(ChildText("Value", parent, {position.x, position.y - kCaption * 0.5f + 2}, {width, Theme::LineHeight(role)}, role, colour),
                      Theme::FontSize(TextRole::Caption));
}

// A hidden chip: its frame tinted and a caption on it.
engine::GameObject& Chip(const char* name, engine::GameObject& parent, engine::Vector2 position, float width, const char* key, engine::Color tint, engine::Color text) {
    // The label is a child of the chip, so switching the returned object shows or hides both. The
    // text gets the chip's width less Spacing::S, and a long translation may shrink to four below
    // the caption size.
    engine::Image& chip = ChildMark(name, parent, position, {width, kLabel}, "sprite/ui/frame_pill", tint);
    SizedToFit(Localized(ChildText("Label", chip.GetGameObject(), {0, 0}, {width - Spacing::S, kLabel}, TextRole::Caption, text), key),
               Theme::FontSize(TextRole::Caption) - 4);
    return chip.GetGameObject();
}

}  // namespace CourseParts

using namespace CourseParts;

namespace {

// ---- Stage cards ----

constexpr engine::Vector2 kCardSize = {176, 340};

// The index counts from zero and names the object, while the title shows it plus one: index 0
// reads as stage 1. The whole card is the button, so a touch on the cover or the figures counts as
// a touch on the stage.
ControlDarkMoonDefaultStage& BuildDefaultStage(engine::GameObject& parent, int32_t index, engine::Vector2 position) {
    CButton& button = ChildButton(("ControlDarkMoonDefaultStage" + std::to_string(index)).c_str(), parent, position, kCardSize, "", ButtonStyle::Secondary);
    engine::GameObject& card = button.GetGameObject();
    // Replaces the button look of the image that ChildButton made, so that the card looks like a
    // panel and still answers as a button.
    Theme::ApplyPanel(*card.GetComponent<engine::Image>(), PanelStyle::Card);
    auto& stage = card.AddComponent<ControlDarkMoonDefaultStage>();
    stage.ButtonSelf = &button;
    ChildText("TextStage", card, {0, 148}, {160, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold)
        .SetText(L::Get("scene.darkmoon.stage", index + 1));
    stage.ImageCover = &Cover(card, {0, 62}, {136, 136});
    // The figures and the lock panel below share the centre {0, -70}, so one of them has to be
    // hidden while the other shows. The mark, rate and score are children of this object and go
    // with it.
    engine::GameObject& info = Child("RectPlayInfo", card, {0, -70}, {170, 180});
    stage.RectPlayInfo = &info;
    stage.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(info, {0, 56});
    stage.TextBestRate = &Figure(info, {0, 12}, 160, "scene.darkmoon.bestrate", TextRole::Body, Palette::Sky);
    stage.TextBestScore = &Figure(info, {0, -36}, 160, "scene.darkmoon.bestscore");
    engine::GameObject& lock = ChildPanel("RectLock", card, {0, -70}, {164, 180}, PanelStyle::Inset).GetGameObject();
    ChildIcon("Icon", lock, {0, 30}, {48, 48}, "sprite/icon/lock", Palette::Mist);
    SizedToFit(ChildCaption("Caption", lock, {0, -30}, {150, kLabel}, "scene.darkmoon.locked"), Theme::FontSize(TextRole::Caption) - 4);
    stage.RectLock = &lock;
    // A new card starts unlocked, with its figures visible, until the stage control decides
    // otherwise.
    lock.SetActive(false);
    // Lies over the upper left corner of the cover: it spans x from -84 to 12, and the cover from
    // -68 to 68. It is made after the cover so that it is drawn above it.
    stage.RectStepUnlock = &Chip("RectStepUnlock", card, {-36, 120}, 96, "scene.darkmoon.stepunlock", Palette::Gold);
    stage.RectNotPossessed = &Chip("RectNotPossessed", card, {0, -156}, 160, "scene.darkmoon.notpossessed", Palette::Ember);
    return stage;
}

// The moon and the album take up the same square in the middle of the card and are meant to take
// turns. The mark and the figures belong to the card itself, so they stay when either is switched.
ControlDarkMoonSpecialStage& BuildSpecialStage(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& card = ChildPanel("ControlDarkMoonSpecialStage", parent, position, {300, 400}, PanelStyle::Card).GetGameObject();
    auto& special = card.AddComponent<ControlDarkMoonSpecialStage>();
    // Here the button is added to a finished panel, so the card keeps the panel's look without
    // restyling.
    special.ButtonSelf = &card.AddComponent<CButton>();
    ChildText("TextSpecial", card, {0, 176}, {280, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold)
        .SetText(L::Get("scene.darkmoon.special"));
    engine::GameObject& moon = Child("RectMoon", card, {0, 50}, {200, 200});
    special.RectMoon = &moon;
    special.ImageMoon = &ChildPicture("ImageMoon", moon, {0, 0}, {200, 200}, "sprite/darkmoon/moon_0");
    // The order of the keys is the order of the steps: index 0 is moon_0, the picture that the
    // moon starts with. A new step picture has to go in at its own place.
    for (std::string_view key : {"sprite/darkmoon/moon_0", "sprite/darkmoon/moon_1", "sprite/darkmoon/moon_2", "sprite/darkmoon/moon_3"})
        special.SpriteStepList.push_back(Theme::Picture(key));
    engine::GameObject& album = Child("RectAlbum", card, {0, 50}, {200, 200});
    special.RectAlbum = &album;
    special.ImageCover = &Cover(album, {0, 0}, {192, 192});
    // The moon shows first; the album waits until there is a chart to present.
    album.SetActive(false);
    special.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(card, {0, -72});
    special.TextBestRate = &Figure(card, {-72, -122}, 130, "scene.darkmoon.bestrate", TextRole::Body, Palette::Sky);
    special.TextBestScore = &Figure(card, {72, -122}, 130, "scene.darkmoon.bestscore");
    special.TextClearCount = &Figure(card, {0, -170}, 200, "scene.darkmoon.clearcount", TextRole::Body, Palette::Mint);
    return special;
}

// ---- Achievement strip ----

void BuildRewardSlot(engine::GameObject& object, ControlItem& slot) {
    // Fills the fields of a ControlItem by hand on an object that the caller has already placed
    // and given the control. The background sits on the object itself, and the icon, amount and
    // check are children above it in that order.
    slot.ImageBackground = &object.AddComponent<CImage>();
    Theme::ApplyItemSlot(*slot.ImageBackground);
    engine::GameObject& picture = Child("Picture", object, {0, 6}, {80, 80});
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    auto& icon = picture.AddComponent<CImage>();
    // The transparent sprite keeps the icon from showing as a plain white square until the loader
    // has a picture for it.
    icon.SetSprite(Util::SpriteTransparent());
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    // The loader needs its target image set here, because both sit on the same object but are not
    // linked by being there.
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ChildText("TextAmount", object, {0, -28}, {80, kLabel}, TextRole::Label);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
    auto& done = Child("ImageComplete", object, {0, 0}, {60, 60}).AddComponent<CImage>();
    done.SetSprite(Theme::Picture("sprite/ui/check"));
    done.raycastTarget = false;
    // The check lies over the icon and amount and stays hidden until the reward counts as
    // complete.
    done.GetGameObject().SetActive(false);
    slot.ImageComplete = &done;
}

// A progress bar with three marks on it, and under each mark a reward slot and its receive button.
// The control gets the marks and slots as lists in step order, but the buttons as three separate
// fields.
ControlDarkMoonAchievReward& BuildAchievReward(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& root = ChildPanel("ControlDarkMoonAchievReward", parent, position, {740, 150}, PanelStyle::Screen).GetGameObject();
    auto& strip = root.AddComponent<ControlDarkMoonAchievReward>();
    strip.RectMainRoot = &root;
    ChildCaption("Caption", root, {-250, 56}, {220, kLabel}, "scene.darkmoon.achievement");
    engine::Image& track = ChildPanel("ImageTrack", root, {40, 30}, {480, 12}, PanelStyle::Inset);
    auto& bar = Child("ImageProgress", track.GetGameObject(), {0, 0}, {476, 8}).AddComponent<CImage>();
    Theme::ApplySlider(track, bar, nullptr, Palette::Gold);
    // Set after ApplySlider, so the bar ends up as a filled image whatever type that call leaves.
    // The fill amount then cuts the bar from 0 to 1 without resizing it: 0.5 shows 238 of its 476
    // units.
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    strip.ImageProgress = &bar;
    CButton* buttons[3] = {};
    for (int32_t step = 0; step < 3; ++step) {
        // The marks fall at -200, 40 and 280, which are the left end, middle and right end of the
        // track: it is 480 wide around x 40. Moving or resizing the track means changing these
        // numbers too.
        const float x = -200.0f + 240.0f * static_cast<float>(step);
        engine::GameObject& mark = Child("ControlGameLoadingProgressItem", root, {x, 30}, {28, 28});
        auto& item = mark.AddComponent<ControlGameLoadingProgressItem>();
        auto& state = mark.AddComponent<engine::Image>();
        state.SetSprite(Theme::Picture("sprite/ui/knob"));
        item.ImageProgressState = &state;
        engine::Image& marker = ChildMark("RectCurentPosition", mark, {0, 24}, {20, 12}, "sprite/ui/frame_pill", Palette::Bloom);
        item.RectCurentPosition = engine::RectTransformOf(marker.GetGameObject());
        strip.ControlGameLoadingProgressItemList.emplace_back(&item);
        // The slot sits left of the mark's x and the button right of it. For step 0 the slot spans
        // -292 to -208 and the button -200 to -100, leaving 8 between them.
        engine::GameObject& slotObject = Child("ControlItem", root, {x - 50, -30}, {84, 84});
        auto& slot = slotObject.AddComponent<ControlItem>();
        BuildRewardSlot(slotObject, slot);
        strip.ControlItemList.emplace_back(&slot);
        buttons[step] = &ChildButton("ButtonRecive", root, {x + 50, -30}, {100, 44}, "scene.darkmoon.receive", ButtonStyle::Gold);
    }
    // The array carries the buttons out of the loop by step, so the field for the first reward
    // gets the one under the leftmost mark.
    strip.ButtonReciveFirstReward = buttons[0];
    strip.ButtonReciveSeconRewardd = buttons[1];
    strip.ButtonReciveThirdReward = buttons[2];
    return strip;
}

// ---- Ranking panel ----

void BuildRankRow(engine::GameObject& row) {
    // Builds the content of one ranking row on the bare object that engine::Build hands over. The
    // row sets its own size first, since no Child call has placed it.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({560, 64});
    auto& item = row.AddComponent<ControlDarkMoonRankItem>();
    auto& background = row.AddComponent<CImage>();
    background.type = engine::Image::Type::Sliced;
    // The first three backgrounds belong to ranks 1 to 3 and the last to all others, so the order
    // must stay. The row starts with the last one, the plain look.
    for (std::string_view key : {"sprite/darkmoon/rank_1st", "sprite/darkmoon/rank_2nd", "sprite/darkmoon/rank_3rd", "sprite/darkmoon/rank_other"})
        item.SpriteBGList.push_back(Theme::Picture(key));
    background.SetSprite(item.SpriteBGList.back());
    item.ImageBG = &background;
    item.ButtonSelf = &row.AddComponent<CButton>();
    item.TextRank = &ChildText("TextRank", row, {-240, 0}, {60, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    engine::GameObject& profileObject = Child("ControlUserProfile", row, {-60, 0}, {280, 60});
    auto& profile = profileObject.AddComponent<ControlUserProfile>();
    // Icon and border are empty holders with the same centre; the border is 56 wide and the icon
    // 48, which leaves a rim of 4 on each side.
    profile.RectIcon = engine::RectTransformOf(Child("RectIcon", profileObject, {-110, 0}, {48, 48}));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", profileObject, {-110, 0}, {56, 56}));
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", profileObject, {20, -14}, {180, kCaption}));
    profile.TextNickname = &ChildText("TextNickname", profileObject, {20, 10}, {200, kBody}, TextRole::Body);
    item.ControlUserProfile = &profile;
    item.TextScore = &ChildText("TextScore", row, {200, 0}, {150, kBody}, TextRole::Body, Palette::Gold);
}

// Builds the ranking as a scrim over the whole screen with a popup panel on it. The control, the
// fade and the canvas group all sit on the scrim, so fading or hiding that one object takes the
// panel along.
ControlDarkMoonRank& BuildRank(engine::GameObject& root) {
    auto& scrim = Child("ControlDarkMoonRank", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(scrim.GetGameObject())->Stretch();
    scrim.color = Palette::Scrim;
    engine::GameObject& main = scrim.GetGameObject();
    auto& rank = main.AddComponent<ControlDarkMoonRank>();
    rank.RectMainRoot = &main;
    // The fade clip below animates the alpha of this group, so the object needs it before the clip
    // can have an effect.
    main.AddComponent<engine::CanvasGroup>();
    auto& animation = main.AddComponent<engine::Animation>();
    // Doubled braces are literal ones for Format, and the single {0} is the length. With 0.3 the
    // keys become [[0, 0], [0.3, 1]]: from invisible to full. The empty path means the object that
    // carries the animation.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "CTR_DARKMOON_RANK", "length": {0}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{0}, 1]]}}]}})", kFade)));
    rank.AnimationController = &main.AddComponent<::AnimationController>();
    rank.AnimationController->animationSelf = &animation;
    // Must be the same text as the name inside the clip above, as the controller finds the clip by
    // it.
    rank.AnimationController->currentClipName = "CTR_DARKMOON_RANK";
    engine::GameObject& panel = ChildPanel("Panel", main, {0, -10}, {1000, 620}, PanelStyle::Popup).GetGameObject();
    ChildCaption("Title", panel, {0, 270}, {400, Theme::LineHeight(TextRole::Title)}, "scene.darkmoon.ranking", TextRole::Title);
    rank.ButtonBack = &ChildIconButton("ButtonBack", panel, {450, 262}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);

    engine::GameObject& mine = ChildPanel("RectMine", panel, {-300, 170}, {340, 96}, PanelStyle::Card).GetGameObject();
    rank.TextMyRank = &Figure(mine, {-80, 0}, 150, "scene.darkmoon.myrank", TextRole::Heading, Palette::Gold);
    rank.TextMyScore = &Figure(mine, {80, 0}, 150, "scene.darkmoon.myscore", TextRole::Heading);

    // The captions of the four reward badges, in the order in which the badge lists are filled
    // below.
    const char* places[] = {"scene.darkmoon.place1", "scene.darkmoon.place2", "scene.darkmoon.place3", "scene.darkmoon.place100"};
    for (int32_t slot = 0; slot < 4; ++slot) {
        // The badges stand at 60, -40, -140 and -240. Each is 88 high, so a step of 100 leaves a
        // gap of 12.
        const float y = 60.0f - 100.0f * static_cast<float>(slot);
        engine::GameObject& badge = ChildPanel("RankReward", panel, {-300, y}, {340, 88}, PanelStyle::Inset).GetGameObject();
        // Adds a picture to the current badge. The badge is captured by reference, which is fine
        // because the lambda is not kept beyond this pass of the loop.
        auto image = [&badge](const char* name, engine::Vector2 at, engine::Vector2 size) {
            auto& picture = Child(name, badge, at, size).AddComponent<CImage>();
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            return &picture;
        };
        // Each pass adds one entry to each of the four lists, so the same index means the same
        // badge in all of them. The border is made after the icon and is 12 larger, so it frames
        // it from above.
        rank.ImageIconList.emplace_back(image("ImageIcon", {-130, 0}, {56, 56}));
        rank.ImageBorderList.emplace_back(image("ImageBorder", {-130, 0}, {68, 68}));
        rank.ImageTitleList.emplace_back(image("ImageTitle", {40, -18}, {200, 28}));
        rank.TextTitleList.emplace_back(&Localized(ChildText("TextTitle", badge, {40, 14}, {220, kBody}, TextRole::Body, Palette::Gold), places[slot]));
    }

    engine::GameObject& listObject = Child("ScrollviewRank", panel, {180, -40}, {580, 500});
    rank.ScrollviewRank = &PlayListSceneVerticalList(listObject, false);
    // One row is built as a pattern and stays hidden under the panel, so that it does not appear
    // as an entry itself. The control keeps it as its row template.
    engine::Ref<engine::GameObject> row = engine::Build("ControlDarkMoonRankItem", BuildRankRow, &panel);
    row->SetActive(false);
    rank.RankItemTemplate = row.Get();

    auto& blocker = Child("ControlPreventTouch", main, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    // A fully clear image is invisible but still catches touches, which is what blocks the panel
    // beneath it. It is made last to lie over everything in the ranking, and it starts off so that
    // the panel can be used.
    blocker.color = engine::Color::Clear();
    rank.ControlPreventTouch = &blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
    // Switched off last, after the whole tree has been built; the ranking stays out of sight until
    // it is opened.
    main.SetActive(false);
    return rank;
}

}  // namespace

namespace CourseParts {

// The full-screen blocker of a screen. Its fade clip runs from the night colour to clear; the blocker
// rests at the clip's end, and a closing plays it backwards to darken the screen.
ControlPreventTouch& BuildBlocker(engine::GameObject& root) {
    // Callers build this after their other children, so that it covers all of them.
    auto& cover = Child("ControlPreventTouch", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(cover.GetGameObject())->Stretch();
    cover.color = Palette::Ink;
    // Alpha 0 is the value of the clip's last key, so the blocker looks the same before the first
    // playback as after it.
    cover.GetGameObject().AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    auto& animation = cover.GetGameObject().AddComponent<engine::Animation>();
    // The keys run against those of the ranking: [[0, 1], [0.3, 0]] goes from dark to clear. The
    // name comes from ControlPreventTouch so that the control and the clip cannot drift apart.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [{1}, 0]]}}]}})",
        ControlPreventTouch::ClipName, kFade)));
    auto& blocker = cover.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.AnimationController = &cover.GetGameObject().AddComponent<::AnimationController>();
    blocker.AnimationController->animationSelf = &animation;
    // Even at alpha 0 it could take touches, so it is inactive until a transition needs it.
    cover.GetGameObject().SetActive(false);
    return blocker;
}

}  // namespace CourseParts

namespace {

// ---- The side buttons and tabs ----

CButton& SideButton(const char* name, engine::GameObject& parent, engine::Vector2 position, std::string_view icon, const char* key,
                    ButtonStyle style) {
    // A wide button with the icon at its left and the word beside it. The icon takes the text
    // colour of the same style, so the two match in each look.
    CButton& button = ChildButton(name, parent, position, {180, 56}, key, style);
    ChildIcon("Icon", button.GetGameObject(), {-64, 0}, {32, 32}, icon, Theme::Look(style).text);
    // The word beside the icon, shrinking to the room left.
    if (auto* label = button.GetGameObject().Find("Label")) {
        // The label is moved right and narrowed to clear the icon: it spans -40 to 80, while the
        // icon ends at -48.
        engine::RectTransformOf(*label)->SetAnchoredPosition({20, 0});
        engine::RectTransformOf(*label)->SetSizeDelta({120, 56});
    }
    return button;
}

// Makes one of the two finger-mode tabs and stores its parts in the matching fields of the scene.
// The tabs are 210 wide and their centres 220 apart, so a gap of 10 stays between them.
void BuildTab(engine::GameObject& parent, SceneDarkMoon& scene, bool thumb) {
    const float x = thumb ? -470.0f : -250.0f;
    CButton& tab = ChildTab(thumb ? "ButtonThumbMode" : "ButtonMultiFingerMode", parent, {x, 270}, {210, 64},
                            thumb ? "scene.darkmoon.thumb" : "scene.darkmoon.multi");
    // Moves the word up to make room for the period text below it.
    if (auto* label = tab.GetGameObject().Find("Label")) engine::RectTransformOf(*label)->SetAnchoredPosition({0, 10});
    CRichText& period = ChildText("TextPeriod", tab.GetGameObject(), {0, -16}, {200, kCaption}, TextRole::Caption, Palette::Mist);
    // The bar hangs on the body instead of the tab, just below it: the tab ends at y 238 and the
    // bar starts at 235. The alarm is a child of the tab and sits in its upper right corner.
    engine::GameObject& selected = ChildMark("RectSelected", parent, {x, 232}, {180, 6}, "sprite/ui/frame_pill", Palette::Bloom).GetGameObject();
    engine::GameObject& alarm = ChildMark("RectAlarm", tab.GetGameObject(), {96, 24}, {18, 18}, Theme::Look(ControlPart::Badge).frame, Palette::Danger).GetGameObject();
    if (thumb) {
        scene.ButtonThumbMode = &tab;
        scene.TextThumbPeriod = &period;
        scene.RectThumbModeSelectList.emplace_back(&selected);
        scene.RectThumbAlarm = &alarm;
    } else {
        scene.ButtonMultiFingerMode = &tab;
        scene.TextMultiPeriod = &period;
        scene.RectMultiFingerModeSelectList.emplace_back(&selected);
        scene.RectMultiAlarm = &alarm;
    }
}

// ---- Rerun items ----

ControlDarkMoonRerunItem& BuildRerunItem(engine::GameObject& parent, int32_t index, engine::Vector2 position) {
    // A card with cover, title, mark, price and purchase button. As with the reward slots, the
    // price icon is transparent until its loader has a picture.
    engine::GameObject& card =
        ChildPanel(("ControlDarkMoonRerunItem" + std::to_string(index)).c_str(), parent, position, {300, 440}, PanelStyle::Card).GetGameObject();
    auto& item = card.AddComponent<ControlDarkMoonRerunItem>();
    item.ImageCover = &Cover(card, {0, 90}, {200, 200});
    item.TextTitle = &SizedToFit(ChildText("TextTitle", card, {0, -36}, {280, kBody}, TextRole::Body), Theme::FontSize(TextRole::Caption));
    item.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(card, {0, -72});
    ChildCaption("PriceCaption", card, {-70, -116}, {120, kLabel}, "scene.darkmoon.price");
    engine::GameObject& icon = Child("PriceIcon", card, {20, -116}, {32, 32});
    auto& loader = icon.AddComponent<ControlAddressableImageLoader>();
    auto& picture = icon.AddComponent<CImage>();
    picture.SetSprite(Util::SpriteTransparent());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    loader.ImageSelf = &picture;
    item.ControlAddressableImageLoader = &loader;
    item.TextPrice = &ChildText("TextPrice", card, {80, -116}, {90, kBody}, TextRole::Body, Palette::Gold);
    item.ButtonPurchase = &ChildButton("ButtonPurchase", card, {0, -176}, {200, 52}, "scene.darkmoon.purchase", ButtonStyle::Gold);
    // Takes the place and width of the purchase button, so the item shows either the button or
    // this chip.
    engine::GameObject& owned = Chip("RectPurchased", card, {0, -176}, 200, "scene.darkmoon.purchased", Palette::Mint);
    item.RectPurchased = &owned;
    return item;
}

}  // namespace

void BuildSceneDarkMoon(engine::GameObject& root, SceneDarkMoon& scene) {
    auto& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/darkmoon/backdrop");
    // The backdrop is stretched to the screen, so it has to give up its proportions to leave no
    // bare edges on other screen shapes.
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();

    engine::GameObject& body = Child("SceneBody", root, {0, 0}, {1280, 720});
    // The clips go into the list in the order of AnimationName: body at 0, back button at 1. The 0
    // here and the 320 further down are the resting heights of the two objects and must follow
    // their positions.
    scene.AnimationControllerList.emplace_back(&RisingClip(body, SceneDarkMoon::AnimationName(0), 0, 40, FadeSeconds));
    BuildTab(body, scene, true);
    BuildTab(body, scene, false);
    engine::GameObject& period = ChildPanel("RectPeriod", body, {250, 270}, {420, 64}, PanelStyle::Glass).GetGameObject();
    ChildCaption("Caption", period, {0, 14}, {400, kCaption}, "scene.darkmoon.period", TextRole::Caption);
    scene.TextPeriod = &ChildText("TextPeriod", period, {0, -10}, {400, kBody}, TextRole::Body);

    // The centres are -520, -332, -144 and 44. With cards 176 wide the gap is 12, and the last
    // ends at 132, just before the special card that begins at 150.
    for (int32_t stage = 0; stage < 4; ++stage)
        scene.ControlDarkMoonPlayItemList.emplace_back(
            &BuildDefaultStage(body, stage, {-520.0f + 188.0f * static_cast<float>(stage), 30.0f}));
    scene.ControlDarkMoonSpecialStage = &BuildSpecialStage(body, {300, 0});
    scene.ControlDarkMoonAchievReward = &BuildAchievReward(body, {-232, -260});

    scene.ButtonRandomPlay = &SideButton("ButtonRandomPlay", body, {528, 150}, "sprite/darkmoon/random", "scene.darkmoon.randomplay", ButtonStyle::Primary);
    scene.ButtonDarkMoonShop = &SideButton("ButtonDarkMoonShop", body, {528, 80}, "sprite/darkmoon/rerun", "scene.darkmoon.rerunshop", ButtonStyle::Secondary);
    scene.ButtonShowRank = &SideButton("ButtonShowRank", body, {528, 10}, "sprite/icon/ranking", "scene.darkmoon.ranking", ButtonStyle::Secondary);
    scene.ButtonDarkMoonGuide = &SideButton("ButtonDarkMoonGuide", body, {528, -60}, "sprite/icon/help", "scene.darkmoon.guidebutton", ButtonStyle::Quiet);

    // The back button has a holder of its own outside the body, so that it moves with its own
    // clip.
    engine::GameObject& back = Child("BackPanel", root, {-600, 320}, {64, 64});
    scene.AnimationControllerList.emplace_back(&RisingClip(back, SceneDarkMoon::AnimationName(1), 320, 40, FadeSeconds));
    scene.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);

    // Both hang on the root above the body. The blocker comes after the ranking so that it covers
    // that too while the screen opens or closes.
    scene.ControlDarkMoonRank = &BuildRank(root);
    scene.ControlPreventTouch = &BuildBlocker(root);
}

void BuildPopupDarkMoonRandomPlay(engine::GameObject& root, PopupDarkMoonRandomPlay& popup) {
    // An invisible button over the whole screen closes the popup on a touch outside the panel. It
    // is made before the panel so that the panel's own buttons lie above it.
    popup.ButtonCloseBG = &ChildButton("ButtonCloseBG", root, {0, 0}, {1280, 720}, "", ButtonStyle::Quiet);
    engine::RectTransformOf(popup.ButtonCloseBG->GetGameObject())->Stretch();
    popup.ButtonCloseBG->GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, {760, 480}, PanelStyle::Popup).GetGameObject();
    ChildCaption("Title", panel, {0, 200}, {500, Theme::LineHeight(TextRole::Title)}, "scene.darkmoon.randomplay", TextRole::Title);
    popup.ButtonClose = &ChildIconButton("ButtonClose", panel, {340, 200}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);
    // The two chips share one place; PopupDarkMoonRandomPlay::InitUI shows the one for the current
    // finger mode.
    popup.RectThumb = &Chip("RectThumb", panel, {0, 150}, 180, "scene.darkmoon.thumb", Palette::Sky);
    popup.RectMulti = &Chip("RectMulti", panel, {0, 150}, 180, "scene.darkmoon.multi", Palette::Bloom);
    popup.TextDescription = &ChildText("TextDescription", panel, {0, 90}, {680, kBody * 2}, TextRole::Body);
    for (std::size_t mode = 0; mode < PlayListHelper::DifficultyTitle.size(); ++mode) {
        // Four buttons to a row, 170 apart: mode 3 stands at x 255 in the upper row, and mode 5 at
        // -85 in the lower. There are two rows, so a ninth title would land on the fifth button.
        const float x = -255.0f + 170.0f * static_cast<float>(mode % 4);
        const float y = mode < 4 ? -10.0f : -90.0f;
        CButton& button = ChildButton("ButtonMode", panel, {x, y}, {156, 60}, "", ButtonStyle::Secondary);
        // The button is made with an empty key, because its word comes from the title table and
        // not from a translation.
        if (auto* label = button.GetGameObject().Find("Label"))
            if (auto* text = label->GetComponent<CRichText>()) text->SetText(std::string(PlayListHelper::DifficultyTitle[mode]));
        // The position in this list is the mode number that InitUI passes to the click handler, so
        // no mode may be skipped.
        popup.ButtonModeList.emplace_back(&button);
    }
}

void BuildPopupDarkMoonRerunShop(engine::GameObject& root, PopupDarkMoonRerunShop& popup) {
    auto& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/darkmoon/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    engine::GameObject& body = Child("RerunBody", root, {0, 0}, {1280, 720});
    popup.AnimationControllerList.emplace_back(&RisingClip(body, PopupDarkMoonRerunShop::AnimationName(0), 0, 40, FadeSeconds));
    popup.TextTitle = &ChildText("TextTitle", body, {0, 270}, {900, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    // The centres are -340, 0 and 340, and cards 300 wide leave gaps of 40.
    for (int32_t slot = 0; slot < 3; ++slot)
        popup.ControlDarkMoonRerunItemList.emplace_back(&BuildRerunItem(body, slot, {-340.0f + 340.0f * static_cast<float>(slot), -20.0f}));
    engine::GameObject& back = Child("BackPanel", root, {-600, 320}, {64, 64});
    popup.AnimationControllerList.emplace_back(&RisingClip(back, PopupDarkMoonRerunShop::AnimationName(1), 320, 40, FadeSeconds));
    popup.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.ControlPreventTouch = &BuildBlocker(root);
}

}  // namespace Tonvale::UI
