/*
 * Drives the course scene as a player would, against a scripted world and a scripted ranking
 * server, and checks the scene's public controls, the saved settings and the popups. The fixture
 * builds the world, user and meta data first. A test then changes the settings, profile or server
 * replies it cares about and calls Open(), so anything read while the scene comes up has to be set
 * before that call. After that, input goes through button events, screen taps or keys, and
 * StepUntil or RunTask moves frames on until the effect shows. A few tests need no scene and check
 * static helpers alone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/ControlDarkareaSelectPack.h"
#include "features/course/SceneDarkArea2.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "models/account/UserProfile.h"
#include "models/course/DarkAreaRecord.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Json = nlohmann::json;
using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlAstralBonusUI;
using Tonvale::UI::ControlDarkareaSelectPack;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneDarkArea2;

// Packs oruna (1), b (2), c to f (3 to 6) with four tracks each, a locked pack (7) and a pack of two tracks
// (8); the astral period runs for another hour and no season runs unless a test says so.
class DarkAreaScene : public apitest::ApiTest {
protected:
    // The order matters here: the game is started first, the world is filled next, and Publish()
    // then yields the user on which the token, profile and reset time are set. Tests change that
    // same user later, before they open the scene.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        const std::vector<std::string> keys = {"pack.oruna", "pack.b", "pack.c", "pack.d", "pack.e", "pack.f"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto pack = static_cast<int64_t>(i + 1);
            world.AddPack(pack, keys[i]);
            // Track ids are the pack id times ten plus the index, so pack 2 owns 20 to 23. The two
            // packs added below follow the same scheme with 70 and 80, which keeps ids from
            // colliding as long as a pack has at most ten tracks.
            for (int t = 0; t < 4; ++t) world.AddTrack(pack * 10 + t, pack, keys[i] + " " + std::to_string(t));
        }
        world.AddPack(7, "pack.locked", songworld::NormalPack, false);
        for (int t = 0; t < 4; ++t) world.AddTrack(70 + t, 7, "Locked " + std::to_string(t));
        world.AddPack(8, "pack.small");
        for (int t = 0; t < 2; ++t) world.AddTrack(80 + t, 8, "Small " + std::to_string(t));
        user = world.Publish();
        user->Token = "tok";
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "Player", "", "", "", "", ""));
        // An hour ahead lies well beyond what a test steps through, so the period stays open
        // unless a test moves this time itself.
        user->DarkareAstralBonusResetTime = engine::Clock::UtcNow() + engine::TimeSpan::FromHours(1);
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->DarkAreaDrawMoneyType = "darkmatter";
        // One price per play already made, starting at zero plays: 10, then 20, then 30. A play
        // count of 3 has no entry left and falls to the after-over price of 50.
        metaData->DarkAreaDrawPriceByPlayCount = {10, 20, 30};
        metaData->DarkAreaDrawPriceAfterOver = 50;
        metaData->AstralThreshold = 5;
        Tonvale::Global::SetMetaData(metaData);
        // The default reply describes no running season. A test that wants one registers its own
        // reply for the same path before Open().
        server.On("GET", "/api/darkarea/ranking", apitest::Reply({{"currentSeason", 0}, {"seasonProgressing", false}, {"nextSeason", 3}}));
    }

    // Changes to the scene and steps frames until it is current and its touch blocker has gone,
    // since input sent earlier would meet the blocker. Returns null when that does not happen
    // within the step limit, so callers assert on the result before using it.
    SceneDarkArea2* Open() {
        VodiVoza::UI::SceneManager::SceneTo<SceneDarkArea2>();
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneDarkArea2>();
            return scene && !scene->ImagePreventTouch->ActiveSelf();
        });
        return ready ? Current<SceneDarkArea2>() : nullptr;
    }
    // Gives the top popup if it is a T, and null when another kind is on top or none is open. That
    // makes it usable as a wait condition, because a popup may need some frames to appear.
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Reduces packs to their keys in list order, so that one comparison checks content, order and
    // repeats. A pack without a key becomes an empty string rather than being left out, which
    // keeps the length honest.
    static std::vector<std::string> Keys(const std::vector<Tonvale::Models::Pack>& packs) {
        std::vector<std::string> keys;
        for (const auto& pack : packs) keys.push_back(pack.PackItemKey.value_or(""));
        return keys;
    }
    // Taps the panel's row of that pack and lets its action run.
    void Tap(ControlDarkareaSelectPack& panel, const std::string& key) {
        // Rows may be null or carry no pack, so both are checked before the key is compared. The
        // click is invoked on the button directly and therefore does not depend on the row being
        // scrolled into view.
        for (auto& row : panel.SelectPackItemList)
            if (row && row->Pack && row->Pack->PackItemKey == key) {
                row->ButtonSelf->onClick.Invoke();
                host.Step(2);
                return;
            }
        // This records a failure without ending the calling test, which goes on to its own
        // assertions.
        ADD_FAILURE() << "no row for " << key;
    }

    songworld::World world;
    // The user that Publish() returned. Play count, best record and reset time are changed through
    // this pointer to shape what the scene will show.
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

TEST(DarkAreaModeOrder, PositionsPutAbyssLastInTheThumbRowAndTheInverseUndoesIt) {
    // Indexed by mode, the value is the button position. Mode 6 moves up to position 3, which
    // pushes modes 3, 4 and 5 to positions 4, 5 and 6, while 7 keeps its place. Positions 0 to 3
    // thus form the thumb row and the rest the multi-finger row.
    const std::vector<int32_t> positions = {0, 1, 2, 4, 5, 6, 3, 7};
    for (int32_t mode = 0; mode < 8; ++mode) {
        EXPECT_EQ(SceneDarkArea2::GetModeOrder(mode), positions[static_cast<std::size_t>(mode)]) << mode;
        EXPECT_EQ(SceneDarkArea2::GetModeUI(SceneDarkArea2::GetModeOrder(mode)), mode) << mode;
    }
}

// Both cases use a mode whose number differs from its position, so mixing up the two would fail:
// mode 3 sits at position 4 in the multi-finger row, mode 6 at position 3 in the thumb row.
TEST_F(DarkAreaScene, TheSavedDifficultyPicksItsRowAndPutsTheArrowOverItsPosition) {
    struct Case {
        int32_t mode;
        bool multi;
        std::size_t position;
    };
    for (const Case c : {Case{3, true, 4}, Case{6, false, 3}}) {
        // The setting is written before Open() because the scene picks its row and difficulty from
        // it while it comes up.
        UserConfigs::DarkAreaDifficultyMode.SetValue(c.mode);
        SceneDarkArea2* scene = Open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->playListMode == SceneDarkArea2::PlayListFingerModeType::MULTYFINGER, c.multi) << c.mode;
        EXPECT_EQ(scene->ModeUI->RectMultiFinger->ActiveSelf(), c.multi);
        EXPECT_EQ(scene->ModeUI->RectThumb->ActiveSelf(), !c.multi);
        const engine::Vector3 arrow = scene->ModeUI->RectArrow->GetTransform().Position();
        const engine::Vector3 button = scene->ModeUI->ButtonDifficulty[c.position]->GetGameObject().GetTransform().Position();
        // The arrow shares the button's x and has a smaller y, which puts it below, as y grows
        // upwards in these world positions.
        EXPECT_FLOAT_EQ(arrow.x, button.x) << c.mode;
        EXPECT_LT(arrow.y, button.y) << "under the button";
        EXPECT_EQ(scene->ModeUI->TextDifficulty[c.position]->color, engine::Color::White());
        // Position 0 is chosen in neither case, so it serves as the sample of a dimmed label at
        // half opacity.
        EXPECT_EQ(scene->ModeUI->TextDifficulty[0]->color.a, 0.5f);
    }
}

TEST_F(DarkAreaScene, SwitchingFingerModeResetsTheDifficultyToTheRowsFirstAndSavesIt) {
    UserConfigs::DarkAreaDifficultyMode.SetValue(2);
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Pressing the button of the row in use switches to the other row: the thumb button leads to
    // multi-finger, and the multi-finger button leads back. The difficulty does not carry over, so
    // mode 2 becomes 3 here, and mode 5 becomes 0 further down.
    scene->ModeUI->ButtonThumb->onClick.Invoke();
    EXPECT_EQ(scene->mode, 3);
    EXPECT_EQ(UserConfigs::DarkAreaDifficultyMode.Value(), 3);
    EXPECT_TRUE(scene->ModeUI->RectMultiFinger->ActiveSelf());
    // The button array is indexed by position, not by mode, so index 6 selects mode 5.
    scene->ModeUI->ButtonDifficulty[6]->onClick.Invoke();
    EXPECT_EQ(scene->mode, 5) << "position 6 is CHAOS";
    scene->ModeUI->ButtonMultiFinger->onClick.Invoke();
    EXPECT_EQ(scene->mode, 0);
    EXPECT_TRUE(scene->ModeUI->RectThumb->ActiveSelf());
}

// The closed pack panel is hidden and lies over nothing: the finger and difficulty buttons and the pack
// button take real taps as soon as the scene is up.
TEST_F(DarkAreaScene, TheClosedPackPanelIsHiddenAndTheButtonsUnderItTakeTaps) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Lets the opening movement settle before visibility and screen positions are read.
    host.Step(30);
    ControlDarkareaSelectPack& panel = *scene->ControlSelectPack;
    EXPECT_FALSE(panel.RectMain->ActiveInHierarchy());
    EXPECT_FALSE(panel.RectBG->ActiveInHierarchy());
    // Taps at the object's centre on the screen, so the touch has to pass whatever lies above it.
    // Invoking onClick would skip that and could not show that the hidden panel leaves the buttons
    // free.
    const auto tap = [&](const engine::GameObject& object) {
        host.Tap(engine::TestHost::ScreenCentre(object));
        host.Step(2);
    };
    tap(scene->ModeUI->ButtonThumb->GetGameObject());
    EXPECT_TRUE(scene->ModeUI->RectMultiFinger->ActiveSelf()) << "the finger button took the tap";
    // The finger mode's toast holds touches while it shows.
    host.StepSeconds(3.0);
    tap(scene->ModeUI->ButtonDifficulty[5]->GetGameObject());
    EXPECT_EQ(scene->mode, 4) << "position 5 is S_HARDPLUS";
    // A tap that had reached a pack row could have raised an alert, so an empty popup stack is
    // checked as well as the changed mode.
    EXPECT_EQ(PopupManager::Count(), 0) << "no row of the hidden panel answered";
    tap(scene->UI->ButtonSelectPack->GetGameObject());
    EXPECT_TRUE(StepUntil([&] { return panel.RectMain->ActiveInHierarchy(); }, 120)) << "the pack button opens the panel";
}

// Which finger mode is chosen reads in the shown row: its own mode in a lit chip, the other as the button.
TEST_F(DarkAreaScene, TheShownRowNamesTheChosenFingerMode) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Reads the label from whichever row is active. The chip must itself be active and carry an
    // Image. If no row passes, the result is "(none)", which matches neither expected text and
    // makes the failure readable.
    const auto chosen = [&] {
        for (const auto* row : {scene->ModeUI->RectThumb.Get(), scene->ModeUI->RectMultiFinger.Get()})
            if (row->ActiveSelf())
                if (engine::GameObject* chip = row->Find("RowCaption"))
                    if (chip->ActiveSelf() && chip->GetComponent<engine::Image>())  // a lit chip, not a bare caption
                        if (auto* label = chip->GetComponentInChildren<Tonvale::UI::CRichText>()) return label->GetText();
        return std::string("(none)");
    };
    EXPECT_EQ(chosen(), L::Get("scene.darkarea.thumbrow"));
    scene->ModeUI->ButtonThumb->onClick.Invoke();
    EXPECT_EQ(chosen(), L::Get("scene.darkarea.multirow"));
}

// The scene's title stands clear of the play button and of the gate behind it.
TEST_F(DarkAreaScene, TheTitleLiesClearOfThePlayButtonAndTheGate) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    host.Step(30);
    engine::GameObject* circle = scene->GetGameObject().Find("CTR_DARKAREA_CIRCLE");
    ASSERT_TRUE(circle);
    engine::GameObject* title = circle->Find("Title");
    engine::GameObject* gate = circle->Find("Gate");
    // Both are dereferenced below, so a renamed or missing child ends the test here instead of
    // crashing it.
    ASSERT_TRUE(title && gate);
    const engine::Rect text = engine::TestHost::ScreenRect(*title);
    const engine::GameObject* play = &scene->UI->ButtonPlay->GetGameObject();
    for (const engine::GameObject* other : {play, static_cast<const engine::GameObject*>(gate)}) {
        const engine::Rect box = engine::TestHost::ScreenRect(*other);
        // Two boxes are apart when one of them ends before the other starts on at least one axis.
        // Touching edges count as clear: a text from y 100 to 120 passes against a box that starts
        // at 120.
        EXPECT_TRUE(text.y >= box.y + box.height || text.y + text.height <= box.y || text.x >= box.x + box.width || text.x + text.width <= box.x)
            << other->name;
    }
}

// The back key closes the open pack panel first, keeping the scene; then it leaves as the back button does.
TEST_F(DarkAreaScene, TheBackKeyClosesThePackPanelThenLeaves) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlDarkareaSelectPack& panel = *scene->ControlSelectPack;
    scene->UI->ButtonSelectPack->onClick.Invoke();
    // Waits for the touch blocker as well as the panel, so the key press below is not sent while
    // the scene is still holding input back.
    ASSERT_TRUE(StepUntil([&] { return panel.RectMain->ActiveInHierarchy() && !scene->ImagePreventTouch->ActiveSelf(); }, 120));
    host.Step(30);  // past the opening clip
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return !panel.RectMain->ActiveInHierarchy(); }, 120));
    // The same pointer is still current, so the first key press was used up by the panel and did
    // not reload or leave the scene.
    EXPECT_EQ(Current<SceneDarkArea2>(), scene);
    ASSERT_TRUE(StepUntil([&] { return !scene->ImagePreventTouch->ActiveSelf(); }, 120));
    host.TapKey(engine::KeyCode::Escape);
    EXPECT_TRUE(StepUntil([] { return Current<SceneDarkArea2>() == nullptr; }, 600)) << "the back key leaves the course scene";
}

TEST_F(DarkAreaScene, TheSavedPacksRestoreOnceEachDroppingLockedShortAndUnknownOnesAndSaveAgain) {
    // Packs are saved without their "pack." prefix and joined by a dollar sign. Of the six
    // entries, locked is not owned, small has only two tracks, gone is not in the world and the
    // second oruna is a repeat. That leaves oruna and b, and the setting is rewritten to match.
    UserConfigs::DarkAreaPackList.SetValue("oruna$locked$b$small$gone$oruna");
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Keys(scene->selectedPackList), (std::vector<std::string>{"pack.oruna", "pack.b"}));
    EXPECT_EQ(UserConfigs::DarkAreaPackList.Value(), "oruna$b");
    EXPECT_TRUE(scene->ControlDarkAreaPackIconItems[1]->GetGameObject().ActiveSelf());
    // Icon slots follow the selection: two packs fill slots 0 and 1, and slot 2 stays hidden.
    EXPECT_FALSE(scene->ControlDarkAreaPackIconItems[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->ControlDarkAreaPackIconItems[1]->packIconKey, "pack.b");
}

TEST_F(DarkAreaScene, ApplyingAListWithARepeatedPackSavesItOnce) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    std::vector<Tonvale::Models::Pack> packs;
    // The lookup result is dereferenced at once, so each key listed here must exist in the
    // fixture's world.
    for (const char* key : {"pack.oruna", "pack.b", "pack.oruna"})
        packs.push_back(*Tonvale::FirstOf(user->Packs, [&](const Tonvale::Models::Pack& p) { return p.PackItemKey == key; }));
    // This calls the scene directly, without the panel, so it shows that SetPackIconAsync itself
    // removes repeats, in the list it keeps as well as in the one it saves. The first occurrence
    // decides the place.
    ASSERT_TRUE(RunTask(scene->SetPackIconAsync(packs)));
    EXPECT_EQ(UserConfigs::DarkAreaPackList.Value(), "oruna$b");
    EXPECT_EQ(Keys(scene->selectedPackList), (std::vector<std::string>{"pack.oruna", "pack.b"}));
}

TEST_F(DarkAreaScene, TheBestCourseRateIsCutToHundredthsAndThePriceFollowsThePlayCount) {
    auto best = std::make_shared<Tonvale::Models::DarkAreaRecord>();
    // Rates count in ten-thousandths of a percent, so this is 99.9999%. Rounding to two places
    // would show 100.00%; cutting shows 99.99%, and a player never sees a full rate that was not
    // reached.
    best->AvgRate = 999999;
    best->TotalScore = 2345678;
    best->AvgRank = 7;
    user->DarkAreaBestRecord = best;
    // Three plays exhaust the list of three prices, whose last entry belongs to a count of 2.
    user->Profile()->DarkAreaPlayCount = 3;
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ModeUI->TextRate->GetText(), "99.99%");
    EXPECT_EQ(scene->ModeUI->TextScore->GetText(), "2,345,678");
    // The average rank is used directly as the index into the rank sprites.
    EXPECT_EQ(scene->ModeUI->ImageRank->GetSprite(), scene->SpriteRank[7]);
    EXPECT_EQ(scene->UI->TextPriceCost->GetText(), "50") << "past the list, the after-over price";
}

TEST_F(DarkAreaScene, WithoutARecordOfTheNextSeasonThePeriodIsTheLocalisedNoSeasonText) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->UI->RectSeasonOff->ActiveSelf());
    EXPECT_FALSE(scene->UI->RectSeasonOn->ActiveSelf());
    EXPECT_FALSE(scene->UI->ButtonRankReward->GetGameObject().ActiveSelf());
    // The number comes from nextSeason in the default reply. The meta data holds no entry for that
    // season, so the period cannot be worked out and the fixed text stands in for it.
    EXPECT_EQ(scene->UI->TextSeason->GetText(), "3");
    EXPECT_EQ(scene->UI->TextPeriodNotSeason->GetText(), L::Get("scene.darkarea.nonextseason"));
    EXPECT_FLOAT_EQ(scene->UI->ImageRankBG->SizeDelta().y, SceneDarkArea2::NotSeasonHeight);
}

TEST_F(DarkAreaScene, TheClosingSeasonShowsItsTextAndTheStandingsInTheirFormats) {
    // Replaces the fixture's default reply and has to be registered before Open(), since the scene
    // asks for the ranking while it comes up.
    server.On("GET", "/api/darkarea/ranking",
              apitest::Reply({{"currentSeason", 900},
                              {"seasonProgressing", true},
                              {"nextSeason", 901},
                              {"rankingInfo",
                               {{"acc", {{"formatType", 1}, {"value", 3.5}}},
                                {"thumb", {{"formatType", 0}, {"value", 12}}},
                                {"multi", {{"formatType", -1}}}}}}));
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsCloseSeason);
    EXPECT_EQ(scene->UI->TextSeason->GetText(), L::Get("scene.darkarea.closeseason"));
    EXPECT_EQ(scene->UI->TextPeriodSeason->GetText(), "");
    EXPECT_TRUE(scene->UI->ButtonRankReward->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scene->UI->ImageRankBG->SizeDelta().y, SceneDarkArea2::SeasonHeight);
    // Format type 0 prints the value as a rank, here 12. Type -1 comes without a value and prints
    // a dash, so the value must not be required when the reply is read.
    EXPECT_EQ(scene->UI->TextThumbRank->GetText(), L::Get("scene.darkarea.seasonrank", 12));
    EXPECT_EQ(scene->UI->TextMultiFingerRank->GetText(), "-");
}

TEST_F(DarkAreaScene, PlayWithoutPacksAlertsAndOpensNoOptions) {
    UserConfigs::DarkAreaPackList.SetValue("");
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    scene->UI->ButtonPlay->onClick.Invoke();
    // The alert opens some frames after the click, so the test steps until it is on top before
    // reading its text.
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), L::Get("scene.darkarea.packunselectd"));
}

TEST_F(DarkAreaScene, TheTutorialButtonPlaysTheStepsUnderTheSpotlightLiftingEachPartAndClosesItAtTheEnd) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    auto* tutorial = dynamic_cast<Tonvale::UI::ControlStepTutorial*>(scene->Tutorial.Get());
    ASSERT_NE(tutorial, nullptr) << "the scene carries its tutorial";
    engine::GameObject& selectPack = scene->UI->ButtonSelectPack->GetGameObject();
    // Kept before the tutorial starts, because lifting a part gives it another parent. The later
    // checks compare against this one to tell whether the button is lifted or back in place.
    engine::GameObject* packPanel = selectPack.Parent();
    scene->UI->ButtonTutorial->onClick.Invoke();
    auto* spotlight = PopupManager::GetEventPopup();
    ASSERT_NE(spotlight, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tutorial->GetGameObject().ActiveInHierarchy(); }));
    EXPECT_TRUE(spotlight->GetGameObject().ActiveSelf()) << "the spotlight opens with the tutorial";
    EXPECT_EQ(tutorial->CurrentStep, 0);

    // Each press waits for the next button the clip shows at its pause. Step 2 is passed over, so the
    // second press reaches the pack choice, which is lifted out of its panel.
    const auto press = [&] {
        ASSERT_TRUE(StepUntil([&] { return tutorial->ButtonNext->GetGameObject().ActiveSelf(); }));
        tutorial->ButtonNext->onClick.Invoke();
        host.Step(6);
    };
    // Two presses are enough to go from step 0 to 1 and then straight to 4.
    for (int step : {1, 4}) {
        press();
        EXPECT_EQ(tutorial->CurrentStep, step);
    }
    EXPECT_NE(selectPack.Parent(), packPanel) << "the pack choice shows through";
    // Four presses, one for each of the steps 5 to 8. The press after them has no step left to
    // show and ends the tutorial.
    for (int step = 5; step <= 8; ++step) press();
    EXPECT_EQ(tutorial->CurrentStep, 8);
    EXPECT_EQ(selectPack.Parent(), packPanel) << "each part goes back when the next one comes up";
    press();
    ASSERT_TRUE(StepUntil([&] { return !spotlight->GetGameObject().ActiveSelf(); })) << "the end closes the spotlight";
    EXPECT_EQ(selectPack.Parent(), packPanel) << "every lifted part is back in place";
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
}

// ---- Pack panel ----

TEST_F(DarkAreaScene, TheEffectTextFollowsThePackCount) {
    // The result is optional: no packs give the word for none, one to five give an effect text,
    // and six has no value at all, because a selection cannot grow that large. From the counts
    // checked, a dark matter line comes before the extension line at four packs and at five.
    const std::string line = L::Get("scene.darkarea.applieddarkextension", "0.05");
    EXPECT_EQ(ControlDarkareaSelectPack::AppliedEffectText(0), L::Get("word.none"));
    EXPECT_EQ(ControlDarkareaSelectPack::AppliedEffectText(1), line);
    EXPECT_EQ(ControlDarkareaSelectPack::AppliedEffectText(2), L::Get("scene.darkarea.applieddarkextension", "0.5"));
    EXPECT_EQ(ControlDarkareaSelectPack::AppliedEffectText(4),
              L::Get("scene.darkarea.applieddarkmatter", 30) + "\n" + L::Get("scene.darkarea.applieddarkextension", "2"));
    EXPECT_EQ(ControlDarkareaSelectPack::AppliedEffectText(5),
              L::Get("scene.darkarea.applieddarkmatter", 40) + "\n" + L::Get("scene.darkarea.applieddarkextension", "4"));
    EXPECT_FALSE(ControlDarkareaSelectPack::AppliedEffectText(6).has_value());
}

TEST_F(DarkAreaScene, ASixthPackAlertsAndKeepsTheSelectionWhileRemovingOneKeepsTheOrder) {
    UserConfigs::DarkAreaPackList.SetValue("");
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    // The panel edits its own selectPackList, while the scene keeps selectedPackList. The taps
    // below change only the first; ApplySelectedPack() carries it over to the scene and the saved
    // setting.
    ControlDarkareaSelectPack& panel = *scene->ControlSelectPack;
    ASSERT_TRUE(RunTask(panel.OpenSelectPack()));
    for (const char* key : {"pack.oruna", "pack.b", "pack.c", "pack.d", "pack.e"}) Tap(panel, key);
    ASSERT_EQ(panel.selectPackList.size(), 5u);
    EXPECT_EQ(panel.TextPackCount->GetText(), L::Get("scene.darkarea.selectedpackcount", 5, 5));
    Tap(panel, "pack.f");
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), L::Get("scene.darkarea.packmax5"));
    EXPECT_EQ(panel.selectPackList.size(), 5u);
    // The alert has to be closed and given time to go away before the next tap, so that a later
    // look at the top popup does not find this one.
    Top<Tonvale::UI::PopupAlert>()->ClosePopup();
    host.Step(30);
    // Tapping a chosen pack again removes it. The others close the gap without being sorted anew,
    // and the effect text falls from the five-pack to the four-pack version.
    Tap(panel, "pack.b");
    EXPECT_EQ(Keys(panel.selectPackList), (std::vector<std::string>{"pack.oruna", "pack.c", "pack.d", "pack.e"}));
    EXPECT_EQ(panel.TextAppliedEffectInfo->GetText(), *ControlDarkareaSelectPack::AppliedEffectText(4));
    EXPECT_TRUE(scene->selectedPackList.empty()) << "the scene changes only on OK";

    ASSERT_TRUE(RunTask(panel.ApplySelectedPack()));
    EXPECT_EQ(UserConfigs::DarkAreaPackList.Value(), "oruna$c$d$e");
    EXPECT_FALSE(panel.RectMain->ActiveSelf());
}

TEST_F(DarkAreaScene, LockedAndShortPacksAreNotChosenAndBackDropsTheWorkingSelection) {
    UserConfigs::DarkAreaPackList.SetValue("oruna");
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlDarkareaSelectPack& panel = *scene->ControlSelectPack;
    // Unlocked packs come first; the locked one is marked.
    ASSERT_GE(panel.SelectPackItemList.size(), 8u);
    // The locked pack was added before the small one, so finding it last shows that the rows are
    // ordered by lock state and not just by insertion.
    EXPECT_EQ(panel.SelectPackItemList.back()->Pack->PackItemKey, "pack.locked");
    ASSERT_TRUE(RunTask(panel.OpenSelectPack()));
    EXPECT_TRUE(panel.SelectPackItemList.back()->RectLock->ActiveSelf());
    EXPECT_TRUE(panel.SelectPackItemList[0]->RectSelected->ActiveSelf());
    Tap(panel, "pack.small");
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), L::Get("scene.darkarea.lacktrackcount"));
    Top<Tonvale::UI::PopupAlert>()->ClosePopup();
    host.Step(30);
    Tap(panel, "pack.b");
    EXPECT_EQ(panel.selectPackList.size(), 2u);
    // Back closes the panel without applying. The two packs in the working list are dropped, and
    // the scene and the setting still hold oruna alone.
    ASSERT_TRUE(RunTask(panel.ClickButtonBack()));
    EXPECT_EQ(Keys(scene->selectedPackList), (std::vector<std::string>{"pack.oruna"}));
    EXPECT_EQ(UserConfigs::DarkAreaPackList.Value(), "oruna");
    ASSERT_TRUE(RunTask(panel.OpenSelectPack()));
    EXPECT_EQ(panel.selectPackList.size(), 1u) << "the next opening starts from the scene's selection";
}

// ---- Astral bonus ----

TEST(AstralCountDown, TheHoursAreUncappedAndMinutesAndSecondsTakeTwoDigits) {
    // 3725 seconds are 3600 + 120 + 5, hence 1:02:05. Thirty hours stay 30 instead of turning into
    // a day and six hours, and a fraction such as 0.4 is cut to zero.
    EXPECT_EQ(ControlAstralBonusUI::CountDownText(3725), "1:02:05");
    EXPECT_EQ(ControlAstralBonusUI::CountDownText(30 * 3600), "30:00:00");
    EXPECT_EQ(ControlAstralBonusUI::CountDownText(90), "0:01:30");
    EXPECT_EQ(ControlAstralBonusUI::CountDownText(0.4), "0:00:00");
}

TEST_F(DarkAreaScene, TheCountdownRunsOnTheClockToZeroAndThenThePeriodHasEnded) {
    user->DarkareAstralBonusResetTime = engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(90);
    user->Profile()->DarkAreaPlayCount = 2;
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlAstralBonusUI& bonus = *scene->CTR_AstralBonusUI;
    EXPECT_FALSE(bonus.GetRemainTimeIsEnd());
    // The label counts the play about to be made: two plays done give 3, out of the threshold of
    // 5.
    EXPECT_EQ(bonus.TextAstralBonusCount->GetText(), "ASTRAL BONUS 3/5");
    EXPECT_TRUE(bonus.RectAstralBonus->ActiveSelf());
    EXPECT_FALSE(bonus.RectOverAstralBonus->ActiveSelf());
    // The limit is 6000 steps, or 100 seconds at sixty steps a second, which leaves some room
    // beyond the 90 seconds the countdown needs.
    ASSERT_TRUE(StepUntil([&bonus] { return bonus.GetRemainTimeIsEnd(); }, 100 * 60));
    EXPECT_EQ(bonus.TextRemainTime->GetText(), "0:00:00");
}

TEST_F(DarkAreaScene, AFailingResetRequestStopsTheCountdownAndSwitchesTheInjectorOff) {
    // Equal to the threshold is already over it: with five plays done, the over block takes the
    // place of the bonus block.
    user->Profile()->DarkAreaPlayCount = 5;
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlAstralBonusUI& bonus = *scene->CTR_AstralBonusUI;
    EXPECT_TRUE(bonus.RectOverAstralBonus->ActiveSelf()) << "at the threshold the over block shows";
    bonus.isInjectOn = true;
    // The time is moved into the past only after the scene has opened normally. InitAstralBonus()
    // then finds the period over and asks the server for the next reset time, which answers with
    // status 500.
    user->DarkareAstralBonusResetTime = engine::Clock::UtcNow() - engine::TimeSpan::FromSeconds(5);
    server.On("GET", "/api/darkarea/nextresettime", apitest::Reply(Json::object(), 500));
    ASSERT_TRUE(RunTask(bonus.InitAstralBonus()));
    // A failed request must leave a definite state: the period counts as ended, the injector is
    // off although it was on before, and the time text is blank rather than showing a stale
    // countdown.
    EXPECT_TRUE(bonus.GetRemainTimeIsEnd());
    EXPECT_FALSE(bonus.IsInjectUse());
    EXPECT_FALSE(bonus.RectAstralInject->ActiveSelf());
    EXPECT_EQ(bonus.TextRemainTime->GetText(), "");
    EXPECT_EQ(bonus.TextInjectState->GetText(), "OFF");
}

TEST_F(DarkAreaScene, SwitchingTheInjectorOnWithoutOneAlertsAndChangesNothing) {
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlAstralBonusUI& bonus = *scene->CTR_AstralBonusUI;
    bool reported = false;
    // The callback notes whether a change of the injector was reported. It must stay silent when
    // the switch is refused, or a listener would act on an injector that is not in use.
    bonus.SetAstralBonusInject([&reported](bool) { reported = true; });
    bonus.ButtonAstralInject->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_FALSE(bonus.IsInjectUse());
    EXPECT_FALSE(reported);
    EXPECT_TRUE(bonus.RectAstralBonus->ActiveSelf());
}

TEST_F(DarkAreaScene, AScreenshotOfTheCourseScene) {
    UserConfigs::DarkAreaPackList.SetValue("oruna$b$c");
    UserConfigs::DarkAreaDifficultyMode.SetValue(4);
    auto best = std::make_shared<Tonvale::Models::DarkAreaRecord>();
    best->AvgRate = 987654;
    best->TotalScore = 2812345;
    best->TotalCombo = 2210;
    best->AvgRank = 6;
    user->DarkAreaBestRecord = best;
    user->Profile()->DarkAreaPlayCount = 1;
    SceneDarkArea2* scene = Open();
    ASSERT_NE(scene, nullptr);
    host.Step(3);
    const std::string name = "darkarea-scene.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the environment variable names a directory, a second copy is written there for a person
    // to look at. Its result is not checked, so a directory that cannot be written to does not
    // fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Loading the file again shows that a readable image was written. The picture is not compared
    // with a reference, so a change in layout does not fail here.
    EXPECT_TRUE(engine::Texture::Load(path));
}

}  // namespace
