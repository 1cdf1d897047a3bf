// The ad-play list scene: the rotation's rows in one mode, the selection saved in its settings, the
// countdown, the finger switch, the stale rotation at opening and the ad-play options from a tap.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "features/songs/adplay/ControlAdPlayListScrollView.h"
#include "features/songs/adplay/ControlAdPlayListTrackInfo.h"
#include "features/songs/adplay/SceneAdPlayList.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "features/lobby/tutorials/ControlAdPlayListTutorial.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneAdPlayList;
using VodiVoza::UI::SceneManager;

// Tracks 1 (held, modes 0 and 3), 2 (not held, modes 0 and 5) and 3 (not held, mode 3 only); the rotation
// lists 2 twice and ends a day, two hours, three minutes and four seconds from now.
class AdPlayListScene : public apitest::ApiTest {
protected:
    // The first-visit flag is cleared so that the tutorial does not come up over the list. The
    // tutorial's own test sets it again before it opens the scene.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        UserConfigs::ADPlayListFirst.SetValue(false);
        world.AddPack(1, "pack.one");
        world.AddTrackWithModes(1, 1, "Aurora", {0, 3});
        world.AddTrackWithModes(2, 1, "Borealis", {0, 5}, 5, false);
        world.AddTrackWithModes(3, 1, "Cascade", {3}, 5, false);
    }
    // Publishes the account, the rotation and the constants first and changes the scene last,
    // because the scene reads them while it opens. The result is null when the ad-play scene is
    // not the current one after the wait, so callers check it before use.
    SceneAdPlayList* Open(const std::string& endDate = "2025-04-16T10:03:04Z", std::shared_ptr<VodiVoza::UI::SceneParameters> bag = nullptr) {
        user = world.Publish();
        user->Token = "tok";
        user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>(tests::ParsedJson(
            tests::nodes::AdPlayRotationSong({{"defaultTrackPks", {1, 2}}, {"newTrackPks", {3}}, {"middleTrackPks", nlohmann::json::array()},
                                              {"finalTrackPks", {2}}, {"endDate", endDate}})));
        Tonvale::Global::SetMetaData(std::make_shared<Tonvale::MetaData>());
        // With a cap of 999 the number of ads seen is not checked, so a tap on a chart cannot be
        // refused for that reason.
        Tonvale::Global::MetaData()->AdMaxCount = 999;
        SceneManager::SceneTo<SceneAdPlayList>(bag);
        // Waits for the opening to pass and for the touch guard to be lifted, so that a test does
        // not act on a scene that is still coming in.
        StepUntil([] {
            auto* scene = Current<SceneAdPlayList>();
            return scene && scene->time > 0.8f && !scene->ControlPreventTouch->IsPreventActive();
        });
        return Current<SceneAdPlayList>();
    }
    // Reads the track IDs in the order of the rows on screen, repeats included, so one comparison
    // covers filtering, sorting and duplicates.
    static std::vector<int64_t> Shown(const SceneAdPlayList& scene) {
        std::vector<int64_t> ids;
        for (const auto& row : *scene.ControlAdPlayListScrollView->currentPlayListItemInfoList) ids.push_back(row->Track->TrackID);
        return ids;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
};

// The rows are those tracks of the rotation that have a chart in the current mode. Mode 0 gives 1,
// 2, 2, as Cascade has no chart there. Mode 3 gives 1 and 3, as Borealis has none at 3.
TEST_F(AdPlayListScene, TheRotationInOneModeWithPlayableRowsFirstAndTheSelectionSaved) {
    UserConfigs::PlayListOrderType.SetValue(0);  // by title
    SceneAdPlayList* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Shown(*scene), (std::vector<int64_t>{1, 2, 2})) << "mode 0; track 2 stands in two lists";
    ASSERT_TRUE(scene->ControlAdPlayListScrollView->CurrentPlayListTrack);
    // Compared with whatever row is selected and not with a fixed ID, so the test does not depend
    // on which row the scene picks at first.
    EXPECT_EQ(UserConfigs::ADPlayListLastTrackID.Value(), scene->ControlAdPlayListScrollView->CurrentPlayListTrack->Track->TrackID);
    EXPECT_EQ(scene->UI->TextCategoryTitle->GetText(), Tonvale::L::Get("word.adplay"));

    // The switch changes two stored settings together, the thumb flag and the difficulty mode,
    // which goes from 0 to 3. The list is then rebuilt for the new mode, for which the test allows
    // two frames.
    scene->OnClickChangeFingerMode();
    host.Step(2);
    EXPECT_FALSE(UserConfigs::ADPlayListThumb.Value());
    EXPECT_EQ(UserConfigs::ADPlayListDifficultyMode.Value(), 3);
    EXPECT_EQ(Shown(*scene), (std::vector<int64_t>{1, 3})) << "mode 3";
}

// The first visit's tutorial opens on its first message, in the current language.
TEST_F(AdPlayListScene, TheBackKeyLeavesForTheHomeAsTheBackButtonDoes) {
    ASSERT_NE(Open(), nullptr);
    // The key press only starts the way out. The change of scene takes many frames, so the wait
    // for the lobby has a wide limit.
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }, 600));
}

TEST_F(AdPlayListScene, TheFirstVisitsTutorialShowsItsFirstMessage) {
    // Has to come before Open, since the scene decides about the tutorial while it opens.
    UserConfigs::ADPlayListFirst.SetValue(true);
    SceneAdPlayList* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Checks both the tutorial and its list of pages before the first page is taken by index.
    ASSERT_TRUE(scene->ControlAdPlayListTutorial && !scene->ControlAdPlayListTutorial->RectContentList.empty());
    engine::GameObject* first = scene->ControlAdPlayListTutorial->RectContentList[0].Get();
    ASSERT_TRUE(first);
    // Being active in the hierarchy also requires the parents to be active, so this waits until
    // the page can really be seen.
    ASSERT_TRUE(StepUntil([&] { return first->ActiveInHierarchy(); }, 120));
    const auto* text = first->GetComponentInChildren<Tonvale::UI::CRichText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), Tonvale::L::Get("scene.adplaylist.toturial_step_1"));
    // The comparison above takes both sides from the same text table and would accept a bad entry.
    // This looks at the words themselves.
    EXPECT_EQ(text->GetText().find("None"), std::string::npos);
}

// 93784 seconds are 86400 for one day, 7200 for two hours, 180 for three minutes and 4 seconds.
// The remaining 0.6 is dropped, not rounded up.
TEST_F(AdPlayListScene, TheCountdownShowsWholeDaysHoursMinutesAndSeconds) {
    SceneAdPlayList* scene = Open();
    ASSERT_NE(scene, nullptr);
    scene->remainTime = 93784.6;  // 1 d 02:03:04
    // The format is set by hand, so the expected text does not hang on the one the scene chose.
    // RemainTimeText is called before the next frame can take time off the value.
    scene->remainTextFormat = "{0}d {1:D2}:{2:D2}:{3:D2}";
    EXPECT_EQ(scene->RemainTimeText(), Tonvale::L::Get("scene.adplaylist.remaintime", "1d 02:03:04"));
    // Less than the three frames use up, so the countdown passes its end and has to stop at
    // exactly 0, with the label following.
    scene->remainTime = 0.01;
    host.Step(3);
    EXPECT_EQ(scene->remainTime, 0.0) << "never below 0";
    EXPECT_EQ(scene->TextRemainTime->GetText(), Tonvale::L::Get("scene.adplaylist.remaintime", "0d 00:00:00"));
}

// The stored settings would open mode 3, in which track 2 has no chart and so no row. A track
// given as a parameter must therefore override both settings, and the overriding values are
// stored.
TEST_F(AdPlayListScene, ATrackParameterOpensOnItInMode0) {
    UserConfigs::ADPlayListDifficultyMode.SetValue(3);
    UserConfigs::ADPlayListThumb.SetValue(false);
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("trackID", int64_t{2});
    SceneAdPlayList* scene = Open("2025-04-16T10:03:04Z", bag);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(UserConfigs::ADPlayListDifficultyMode.Value(), 0);
    EXPECT_TRUE(UserConfigs::ADPlayListThumb.Value());
    ASSERT_TRUE(scene->ControlAdPlayListScrollView->CurrentPlayListTrack);
    EXPECT_EQ(scene->ControlAdPlayListScrollView->CurrentPlayListTrack->Track->TrackID, 2);
}

// Track 2 is not held, which makes its chart an ad chart, and the parameter makes it the selected
// row. Ready must then lead to the ad-play options, which appear some frames later.
TEST_F(AdPlayListScene, ATapOnAnAdChartOpensTheAdPlayOptions) {
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("trackID", int64_t{2});
    SceneAdPlayList* scene = Open("2025-04-16T10:03:04Z", bag);
    ASSERT_NE(scene, nullptr);
    scene->OnClickReady(scene->ControlAdPlayListScrollView->CurrentPlayListTrack);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAdPlayOption>() != nullptr; }));
}

TEST_F(AdPlayListScene, AStaleRotationIsFetchedAgainWhenTheSceneOpens) {
    // Moves the clock one second past the end given to Open below, so the rotation is already
    // stale when the scene first looks at it.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
    Open("2025-04-15T08:00:00Z");
    // The cast gives null both when no popup is open and when it is of another kind, so the wait
    // simply goes on until the update message is there.
    ASSERT_TRUE(StepUntil([] {
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent->GetText() == Tonvale::L::Get("scene.adplaylist.update");
    }));
    // The wait above has just shown that the current popup is an alert, so the cast cannot give
    // null here. Confirming the message leaves the list for the lobby.
    dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
}

}  // namespace
