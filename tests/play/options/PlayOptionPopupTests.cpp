/*
 * Opens the play option popup from different kinds of openers and checks what it derives from
 * their arguments: rule set, lunatic flag, price, difficulty and sound. A test builds a
 * PopupGlobalPlayOption2Args, PopupManager shows the popup, and the test steps until EscControl
 * drops, then reads the popup's fields and child controls or calls its click handlers. The
 * fixture's user and opener, together with UserConfigs and the global MetaData, are shared by the
 * popups of one test. They must therefore be set before the popup opens, and loops close one popup
 * before they open the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/AstralBoost.h"
#include "models/course/DarkMoon.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "models/items/RewardItem.h"
#include "net/ServerHosts.h"
#include "play/options/IGlobalPlayOption.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using Tonvale::RestrictionMode;
using Tonvale::SceneRoot;
using Tonvale::UserConfigs;
using Tonvale::Models::PlayType;
using Tonvale::UI::PopupGlobalPlayOption2;
using Tonvale::UI::PopupGlobalPlayOption2Args;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

// An opener that counts its animations.
class OpenerProbe : public Tonvale::UI::IGlobalPlayOption {
public:
    // Finishes without suspending, so the popup's opening is not held up by the opener; the count
    // tells whether it was called.
    engine::Task<void> AnimationBeforOpen() override {
        ++opened;
        co_return;
    }
    // Counted apart from the opening, so a test can tell a close that was refused from one that
    // ran.
    engine::Task<void> PlayOptionCloseAction() override {
        ++closed;
        co_return;
    }
    // The counts are not reset, but gtest builds a new fixture, and with it a new probe, for each
    // test.
    int opened = 0;
    int closed = 0;
};

// Gives each test a started game, a published user with one pack of two tracks, and an opener to
// pass to the popup.
class PlayOptionPopup : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // Nothing listens there: a preview download fails at once.
        Tonvale::ServerHosts::SetServer("http://127.0.0.1:9");
        world.AddPack(1, "pack.one");
        // The list names the modes that get a chart. Track 7 has 0 to 2 and track 8 has 0, 3 and
        // 4; the difficulty and finger tests depend on these gaps.
        world.AddTrackWithModes(7, 1, "seven", {0, 1, 2});
        world.AddTrackWithModes(8, 1, "eight", {0, 3, 4});
        // Published after the tracks are added. Tests that extend the world publish again and
        // replace this user.
        user = world.Publish();
    }
    std::shared_ptr<const Tonvale::Models::Track> TrackOf(int64_t id) {
        const auto* track = Tonvale::FirstOf(user->Tracks, [id](const Tonvale::Models::Track& t) { return t.TrackID == id; });
        // The track is copied, so the args keep a valid one even after a later Publish replaces
        // the user. An unknown id gives null.
        return track ? std::make_shared<const Tonvale::Models::Track>(*track) : nullptr;
    }
    // Opens the popup and steps until its opening has ended.
    PopupGlobalPlayOption2* Open(const PopupGlobalPlayOption2Args& args) {
        PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(args, true, IndicatorFlags::DO_NOT_OVERRIDE);
        // A non-void function cannot use gtest's ASSERT macros, so failure is reported here and
        // the caller stops on the null pointer.
        EXPECT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>() != nullptr; }, 30));
        PopupGlobalPlayOption2* popup = PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
        if (popup) {
            // EscControl is true while the opening runs and blocks closing, so its fall marks the
            // point from which the back key works.
            EXPECT_TRUE(host.StepUntil([popup] { return !popup->EscControl; }, 400));
        }
        return popup;
    }
    PopupGlobalPlayOption2Args FreePlay(int64_t trackID, int32_t mode, SceneRoot root = SceneRoot::SCENE_PLAYLIST) {
        return PopupGlobalPlayOption2Args(TrackOf(trackID), mode, PlayType::FREE_PLAY, &opener, root, std::nullopt, nullptr);
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    // The args carry its address, so it is a fixture member and outlasts the helper calls that
    // build them.
    OpenerProbe opener;
};

TEST_F(PlayOptionPopup, TheRuleSetIsFixedForADarkMoonAndACourseAndFreeOtherwise) {
    // ALL_COMBO differs from the fixed rule sets expected below, so a case that shows it must have
    // taken the stored setting.
    UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(RestrictionMode::ALL_COMBO));
    UserConfigs::PlayListLunaticMode.SetValue(true);
    auto darkMoon = std::make_shared<const Tonvale::Models::DarkMoon>(tests::ParsedJson(tests::nodes::DarkMoon({})).Reader(), false);
    struct Case {
        const char* name;
        PopupGlobalPlayOption2Args args;
        RestrictionMode shown;
        bool fixed;
        bool lunatic;
    };
    PopupGlobalPlayOption2Args moon(TrackOf(7), 0, PlayType::DARKMOON, &opener, SceneRoot::SCENE_DARK_MOON, std::nullopt, nullptr);
    // This constructor form takes no dark moon, so it is set on the args afterwards.
    moon.DarkMoon = darkMoon;
    // In the two story cases the leading number alone differs: with 0 the stored rule stays and
    // can be changed, with 1 RISK is forced. Lunatic follows the stored true except in the course,
    // which turns it off.
    const std::vector<Case> cases = {
        {"dark moon", moon, RestrictionMode::RISK, true, true},
        {"course", PopupGlobalPlayOption2Args(std::vector<std::string>{"pack.one"}, 0, PlayType::DARK_AREA, &opener,
                                              SceneRoot::SCENE_DARK_MOON, std::nullopt, nullptr),
         RestrictionMode::DARK_AREA, true, false},
        {"story stage without a mission", PopupGlobalPlayOption2Args(0, TrackOf(7), 0, PlayType::ZOVE_CURATION, &opener,
                                                                      SceneRoot::SCENE_ZOVE_STAGESELECT, std::nullopt, nullptr),
         RestrictionMode::ALL_COMBO, false, true},
        {"story stage with a mission", PopupGlobalPlayOption2Args(1, TrackOf(7), 0, PlayType::ZOVE_CURATION, &opener,
                                                                   SceneRoot::SCENE_ZOVE_STAGESELECT, std::nullopt, nullptr),
         RestrictionMode::RISK, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupGlobalPlayOption2* popup = Open(c.args);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ControlOptionGameRestictionMode->RestrictionMode, c.shown);
        EXPECT_EQ(popup->ControlOptionGameRestictionMode->IsFixed, c.fixed);
        EXPECT_EQ(popup->lunaticMode, c.lunatic);
        // Open finds the popup by its type, so one left from this case could be taken for the next
        // case's popup.
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(PlayOptionPopup, TheBackKeyWaitsForTheOpeningThenClosesThroughTheOpener) {
    // Shown directly, since Open would wait until EscControl has dropped and the early close could
    // not be tried.
    PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(FreePlay(7, 0), true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>() != nullptr; }, 30));
    PopupGlobalPlayOption2* popup = PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
    ASSERT_TRUE(popup->EscControl);
    popup->ClosePopup();
    host.Step();
    // The early close is refused before it reaches the opener.
    EXPECT_EQ(opener.closed, 0);
    ASSERT_TRUE(host.StepUntil([popup] { return !popup->EscControl; }, 400));
    EXPECT_EQ(opener.opened, 1);
    popup->ClosePopup();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::Count() == 0; }, 200));
    // Exactly one close also shows that the refused request was not kept and run later.
    EXPECT_EQ(opener.closed, 1);
}

TEST_F(PlayOptionPopup, ThePriceShowsOnTheReadyPanelAndTheEventToggleOnlyFromSongSelect) {
    PopupGlobalPlayOption2Args args(TrackOf(7), 0, PlayType::ROZEZUZ_LINKED_MELODY, &opener, SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY,
                                    Tonvale::Models::RewardItem("energy.green", 3), nullptr);
    PopupGlobalPlayOption2* popup = Open(args);
    ASSERT_NE(popup, nullptr);
    const auto& costs = popup->ControlPlayListReady->CostRewardItemList();
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0]->Key(), "energy.green");
    EXPECT_EQ(costs[0]->Value, 3);
    // The toggle stays hidden here because the scene is not SCENE_PLAYLIST.
    EXPECT_FALSE(popup->ControlPlayListReady->ControlPlayEventToggle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->IsCanUseAstralBoost());
    // What the player sees on the ready button: its word's picture, "play", and under it the price's amount.
    const auto& ready = *popup->ControlPlayListReady;
    ASSERT_TRUE(ready.ImageReadyTitle && ready.ImageReadyTitle->GetSprite());
    EXPECT_EQ(ready.ImageReadyTitle->GetSprite(), ready.SpritePlay);
    // The pixel counts below mean something only if the word's real picture was loaded.
    EXPECT_FALSE(ready.SpritePlay->IsPlaceholder());
    const engine::Image* word = ready.ImageReadyTitle.Get();
    // The single price fills the first slot and leaves the second hidden.
    ASSERT_TRUE(ready.CostSlots[0].Root->ActiveInHierarchy());
    EXPECT_EQ(ready.CostSlots[0].TextAmount->GetText(), "3");
    EXPECT_FALSE(ready.CostSlots[1].Root->ActiveInHierarchy());
    host.Step(30);  // the right side's opening clip, which the back key does not wait for without a character
    const std::string path = tests::TestFolders::Root() + "/play-options.png";
    // The frame is written to disk and loaded back, so the checks below see what was really drawn,
    // not just the state of the controls.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // Optional copy for looking at by hand. Its result is not checked, so a bad folder does not
    // fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/play-options.png");
    const auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The word's white letters, outlined in dark ink, stand on the button's light.
    const engine::Rect box = engine::TestHost::ScreenRect(word->GetGameObject());
    int ink = 0, letters = 0;
    // Walks one pixel row through the middle of the word's box; with y 100 and height 40 that is
    // row 120.
    for (int32_t x = static_cast<int32_t>(box.x); x < static_cast<int32_t>(box.x + box.width); ++x) {
        const engine::Color c = shot->GetPixel(x, static_cast<int32_t>(box.y + box.height / 2));
        // Blue is left out, so dark blue ink counts too. No pixel can count as both ink and
        // letter, since a letter needs red above 0.85.
        ink += c.r < 0.2f && c.g < 0.2f ? 1 : 0;
        letters += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f ? 1 : 0;
    }
    // At least five pixels of each kind are needed, so a few stray ones do not pass for a word.
    EXPECT_GT(ink, 4);
    EXPECT_GT(letters, 4);
}

TEST_F(PlayOptionPopup, ACourseShowsItsBonusWidgetInsteadOfTheTrackAndCostsTheNextDraw) {
    struct Case {
        const char* name;
        std::vector<int64_t> byPlayCount;
        int64_t expected;
    };
    // With {4, 6} the first draw costs the first entry, 4. An empty table has no entry for it, so
    // DarkAreaDrawPriceAfterOver, 9, applies.
    const std::vector<Case> cases = {{"the first draw's price", {4, 6}, 4}, {"no table: the price past its end", {}, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto meta = std::make_shared<Tonvale::MetaData>();
        meta->DarkAreaDrawMoneyType = "energy.purple";
        meta->DarkAreaDrawPriceByPlayCount = c.byPlayCount;
        meta->DarkAreaDrawPriceAfterOver = 9;
        // Set before Open, because the course's set-up takes the draw price from it.
        Tonvale::Global::SetMetaData(meta);
        // The ready panel shows the opener's price, drawn before the course's set-up; the play's cost
        // is then the next draw's.
        PopupGlobalPlayOption2* popup = Open(PopupGlobalPlayOption2Args(std::vector<std::string>{"pack.one"}, 0, PlayType::DARK_AREA,
                                                                        &opener, SceneRoot::SCENE_DARK_MOON,
                                                                        Tonvale::Models::RewardItem("energy.green", 1), nullptr));
        ASSERT_NE(popup, nullptr);
        const auto& costs = popup->ControlPlayListReady->CostRewardItemList();
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_EQ(costs[0]->Key(), "energy.green");
        ASSERT_TRUE(popup->playCost);
        // The currency differs from the opener's energy.green, which proves that the play's cost
        // came from MetaData and not from the args.
        EXPECT_EQ(popup->playCost->Key(), "energy.purple");
        EXPECT_EQ(popup->playCost->Value, c.expected);
        EXPECT_TRUE(popup->UI->ControlAstralBonusUI->GetGameObject().ActiveSelf());
        EXPECT_FALSE(popup->UI->ControlPlayListItem->GetGameObject().ActiveSelf());
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
    // The counterpart: for a free play the two widgets swap their visibility.
    PopupGlobalPlayOption2* popup = Open(FreePlay(7, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->UI->ControlAstralBonusUI->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->UI->ControlPlayListItem->GetGameObject().ActiveSelf());
}

TEST_F(PlayOptionPopup, LunaticFlipsAndIsSavedAndTheDifficultyFollowsTheSongSelectLocks) {
    UserConfigs::PlayListLunaticMode.SetValue(false);
    PopupGlobalPlayOption2* popup = Open(FreePlay(7, 0));
    ASSERT_NE(popup, nullptr);
    popup->OnClickChangeLunatic();
    // The saved setting is polled because the flip need not reach it in the same frame as the
    // click.
    ASSERT_TRUE(host.StepUntil([] { return UserConfigs::PlayListLunaticMode.Value(); }, 60));
    EXPECT_TRUE(popup->lunaticMode);

    popup->OnClickChangeDifficultyMode(2);
    EXPECT_EQ(popup->currentDifficultiMode, 2);
    // The track held by the popup has to move with the popup's mode, so both are checked after a
    // change.
    EXPECT_EQ(popup->currentPlayListTrack->CurrentMode, 2);
    popup->OnClickChangeDifficultyMode(3);  // no chart there
    EXPECT_EQ(popup->currentDifficultiMode, 2);
}

TEST_F(PlayOptionPopup, TheFingerSwitchFindsAChartOrKeepsTheMode) {
    struct Case {
        int64_t track;
        int32_t from;
        int32_t to;
    };
    // Track 7 has no chart at modes 3 to 6; track 8 has one at mode 3; leaving multi goes to mode 0.
    for (const Case& c : {Case{7, 1, 1}, Case{8, 0, 3}, Case{8, 4, 0}}) {
        // Gives each case its own label, 71, 80 and 84, as track 8 appears twice.
        SCOPED_TRACE(c.track * 10 + c.from);
        PopupGlobalPlayOption2* popup = Open(FreePlay(c.track, c.from));
        ASSERT_NE(popup, nullptr);
        popup->OnClickChangeFingerMode();
        EXPECT_EQ(popup->currentDifficultiMode, c.to);
        EXPECT_EQ(popup->currentPlayListTrack->CurrentMode, c.to);
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(PlayOptionPopup, TheDarkMoonFormsTakeTheChartsTrackModeAndPrice) {
    // Added without modes, so its charts are just the two maps below: 12 at mode 4 and 15 at mode
    // 6.
    world.AddTrackWithModes(9, 1, "nine", {});
    world.AddMap(12, 9, 4, 9);
    world.AddMap(15, 9, 6, 11);
    // The args look up the chart's track, so the new maps have to be published before they are
    // built.
    user = world.Publish();
    auto darkMoon = std::make_shared<const Tonvale::Models::DarkMoon>(tests::ParsedJson(tests::nodes::DarkMoon({})).Reader(), false);
    // The integer type picks the constructor: int32_t is a stage number, int64_t a chart's id. A
    // plain literal would blur the two.
    PopupGlobalPlayOption2Args stage(darkMoon, int32_t{1}, &opener, Tonvale::Models::RewardItem("darkmooncoin", 10));
    ASSERT_NE(stage.Track, nullptr);
    EXPECT_EQ(stage.Track->TrackID, 9);
    EXPECT_EQ(stage.mode, 4);
    EXPECT_EQ(stage.FixRestrictionMode, 5);
    EXPECT_EQ(stage.SceneRoot, SceneRoot::SCENE_DARK_MOON);
    PopupGlobalPlayOption2Args special(darkMoon, int32_t{4}, &opener, std::nullopt);
    EXPECT_EQ(special.mode, 6);
    // No price is passed here, yet PriceItem is filled, so this form takes it from the dark moon.
    PopupGlobalPlayOption2Args random(darkMoon, int64_t{12}, &opener);
    EXPECT_TRUE(random.IsDarkMoonRandomPlay);
    EXPECT_EQ(random.FixRestrictionMode, -1);
    ASSERT_TRUE(random.PriceItem.has_value());
    EXPECT_EQ(random.PriceItem->Key(), "darkmooncoin");
    EXPECT_EQ(random.PriceItem->Value, 10);

    PopupGlobalPlayOption2* popup = Open(special);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsCanUseAstralBoost());  // the special stage has no boost
    // The stage determines the chart, so there is no difficulty to choose.
    EXPECT_FALSE(popup->ControlPlayListDifficultyMode->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->ControlOptionGameRestictionMode->RestrictionMode, RestrictionMode::RISK);
}

TEST_F(PlayOptionPopup, TheBoostsCostJoinsAPriceOfTheSameItemInOneSum) {
    world.AddPack(40, "veziradovova", songworld::NormalPack, false);
    user = world.Publish();
    const int64_t melody = user->GetItemIDFromKey("veziradovova");
    // The holdings are copied, extended and swapped in as a new list, so the published one is not
    // edited.
    auto holdings = std::make_shared<std::vector<Tonvale::Models::UserItem>>(*user->UserItems);
    // Holding 9 covers the largest total asked for below, 5.
    holdings->emplace_back(tests::ParsedJson(tests::nodes::Holding({{"pk", 99}, {"ItemPk", melody}, {"amount", 9}})));
    user->UserItems = holdings;
    auto boosts = std::make_shared<std::vector<Tonvale::Models::AstralBoost>>();
    // Step 1 costs 2 and step 2 costs 3.
    for (const auto& [step, cost] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}})
        boosts->emplace_back(tests::ParsedJson(tests::nodes::AstralBoost({{"step", step}, {"cost", cost}})));
    user->AstralBoosts = boosts;
    auto meta = std::make_shared<Tonvale::MetaData>();
    // The limit has to reach 2, or the stored step 2 would lie above it.
    meta->AstralBoostStepLimit = 2;
    Tonvale::Global::SetMetaData(meta);
    UserConfigs::AstralBoostStep.SetValue(2);
    for (bool withPrice : {false, true}) {
        SCOPED_TRACE(withPrice);
        PopupGlobalPlayOption2Args args(TrackOf(7), 0, PlayType::FREE_PLAY, &opener, SceneRoot::SCENE_PLAYLIST,
                                        withPrice ? std::optional(Tonvale::Models::RewardItem("veziradovova", 2)) : std::nullopt, nullptr);
        PopupGlobalPlayOption2* popup = Open(args);
        ASSERT_NE(popup, nullptr);
        const auto& costs = popup->ControlPlayListReady->CostRewardItemList();
        // A price in the same item must not add a second entry.
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_EQ(costs[0]->Key(), "veziradovova");
        // Step 2 costs 3 alone; with the price of 2 the sum is 5.
        EXPECT_EQ(costs[0]->Value, withPrice ? 5 : 3);
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(PlayOptionPopup, ClosingLeavesTheMusicAndAPreviewAsTheyWereBeforeThePopup) {
    using VodiVoza::UI::SceneManager;
    SceneManager* manager = SceneManager::singleton.Get();
    ASSERT_NE(manager, nullptr);
    // 80000 mono samples at 8000 per second make ten seconds of sound.
    auto clip = [](const char* name) { return engine::AudioClip::FromSamples(std::vector<float>(80000, 0.1f), 1, 8000, name); };
    // A preview already playing: nothing is downloaded, it goes on, and the paused music stays paused.
    SceneManager::PlayBGMClip(clip("bgm"));
    // Starting the preview pauses the music, which the two checks after it confirm; the order of
    // these calls sets up the first case.
    SceneManager::PlayPreview(clip("preview"));
    ASSERT_TRUE(SceneManager::IsPreviewPlaying());
    ASSERT_FALSE(SceneManager::IsBGMPlaying());
    PopupGlobalPlayOption2* popup = Open(FreePlay(7, 0));
    ASSERT_NE(popup, nullptr);
    // With a preview already running the popup creates no audio source of its own.
    EXPECT_FALSE(popup->audioSource);
    popup->OnClickBack();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::Count() == 0; }, 200));
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
    EXPECT_FALSE(SceneManager::IsBGMPlaying());

    // No preview, the music playing: the popup's preview is cleared and the music plays again.
    manager->AudioSourcePreview->Stop();
    // Sets up the opposite start: the preview is silent and the music runs again.
    SceneManager::SetBgmPause(false);
    ASSERT_TRUE(SceneManager::IsBGMPlaying());
    popup = Open(FreePlay(7, 0));
    ASSERT_NE(popup, nullptr);
    // The popup pauses the music while it is open, so the check after closing shows a real resume.
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
    popup->OnClickBack();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::Count() == 0; }, 200));
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
    // The clip is removed, not just stopped, so the preview source is left empty.
    EXPECT_EQ(manager->AudioSourcePreview->Clip(), nullptr);
}

}  // namespace
