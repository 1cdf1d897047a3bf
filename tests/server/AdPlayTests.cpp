// Ad plays against the stand-in server: the rotation and the ad count of the initial information, a chart
// of the list starts with the real request, a watched ad is counted and each start hands out a token and
// the server's public key; and a whole ad play on the desktop ad service, from the option popup to the
// record saved on the result after a second ad.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/items/UserItem.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/DeviceServices.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "models/play/IngameEndState.h"
#include "play/result/SceneResult3.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "models/catalogue/Track.h"
#include "net/ApiGetInitialInfo.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/crypto/RsaPublicKey.h"
#include "net/play/ApiADPlayStart.h"
#include "net/play/ApiAlbumPlayStart.h"
#include "net/play/ApiRecordStart.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;

// Its tests share one server, each with an account of its own.
class StandInAdPlayTest : public StandInServerTest {
protected:
    StandInAdPlayTest() { shareTheServer = true; }
};

TEST_F(StandInAdPlayTest, WatchedAdsAreCountedAndTheStartHandsOutTokenAndKey) {
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed);
    const Tonvale::Models::Map& map = info.Maps->front();
    Tonvale::Models::Track track;
    for (const auto& entry : *info.Tracks)
        if (entry.TrackID == map.TrackID()) track = entry;

    const auto start = [&](bool viewed) {
        Tonvale::Api::ApiADPlayStart ad(Tonvale::Models::PlayType::FREE_PLAY, viewed, track, map, Tonvale::GameMode::NONE,
                                        Tonvale::RestrictionMode::NONE, false, token, Tonvale::EventType::NONE, 0, 0);
        EXPECT_TRUE(Run(ad));
        EXPECT_TRUE(ad.Response->IsSucceed) << ad.Response->Message;
        EXPECT_FALSE(ad.PlayToken.value_or("").empty());
        EXPECT_TRUE(platform::RsaPublicKey::FromXml(ad.PublicKey.value_or("")));
        EXPECT_TRUE(ad.TriggeredSkills && ad.TriggeredSkills->character);
    };
    start(true);
    EXPECT_EQ(user->AdSawCount, 1);
    start(false);
    EXPECT_EQ(user->AdSawCount, 1);
    start(true);
    EXPECT_EQ(user->AdSawCount, 2);
}

TEST_F(StandInAdPlayTest, ARecordStartHandsOutATokenAndTheStartOfAnUnknownAlbumIsRefused) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed);
    const Tonvale::Models::Map& map = info.Maps->front();
    Tonvale::Models::Track track;
    for (const auto& entry : *info.Tracks)
        if (entry.TrackID == map.TrackID()) track = entry;

    Tonvale::Api::ApiRecordStart record(Tonvale::Models::PlayType::FREE_PLAY, 0, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::NONE,
                                        false, false, track, map, token, 0, 0, "", Tonvale::EventType::NONE);
    ASSERT_TRUE(Run(record));
    EXPECT_TRUE(record.Response->IsSucceed) << record.Response->Message;
    EXPECT_FALSE(record.PlayToken.value_or("").empty());

    // An album the sample catalogue does not hold.
    Tonvale::Api::ApiAlbumPlayStart album(99, token);
    ASSERT_TRUE(Run(album));
    EXPECT_FALSE(album.Response->IsSucceed);
    EXPECT_FALSE(album.Response->Message.empty());
    EXPECT_FALSE(album.PublicKey);
}

// The account's initial information as the client copies it: the week's rotation of every sample track,
// current, and no ad watched yet.
TEST_F(StandInAdPlayTest, TheInitialInformationCarriesTheRotationAndTheAdCount) {
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    bool signedIn = false;
    ASSERT_TRUE(RunTask(user->UpdateInitialInfo([&](bool succeeded, const std::string&) { signedIn = succeeded; })));
    ASSERT_TRUE(signedIn);
    ASSERT_TRUE(user->AdPlayRotationSong);
    const auto& rotation = *user->AdPlayRotationSong;
    std::vector<int64_t> ids = rotation.DefaultTrackIds;
    ids.insert(ids.end(), rotation.NewTrackIds.begin(), rotation.NewTrackIds.end());
    ids.insert(ids.end(), rotation.FinalTrackIds.begin(), rotation.FinalTrackIds.end());
    EXPECT_EQ(ids.size(), user->Tracks->size());
    EXPECT_EQ(rotation.FinalTrackIds.size(), 1u);
    EXPECT_FALSE(Tonvale::AdPlayListHelper::IsAdPlayNeedUpdate());
    EXPECT_LE(Tonvale::AdPlayListHelper::GetRemainTime(), 7.0 * 24 * 3600);
    EXPECT_EQ(user->AdSawCount, 0);
    EXPECT_EQ(Tonvale::AdPlayListHelper::GetAdPlayTrackList().size(), user->Tracks->size());
}

class StandInAdPlayRoad : public StandInAdPlayTest {
protected:
    void SetUp() override {
        StandInAdPlayTest::SetUp();
        playscene::RegisterPlaySkin();
        // Before the game starts, so that the ad manager listens to this service.
        ads = std::make_shared<platform::DesktopAdService>(0.2);
        platform::DeviceServices::SetAds(ads);
        StartGame();
        ASSERT_TRUE(Tonvale::AdManager::Instance);
        Tonvale::AdManager::Instance->Init();
        host.Step(5);
    }
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    }

    std::shared_ptr<platform::DesktopAdService> ads;
};

// A chart the player does not hold, of a rotation track: the rewarded ad, the rotation tested again, the
// ad-play start, the play's end through the ad-play end, and the record saved after a second ad.
TEST_F(StandInAdPlayRoad, ALockedRotationChartIsPlayedAfterAnAdAndItsRecordSavedAfterASecond) {
    using Tonvale::UI::PopupManager;
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    ASSERT_TRUE(RunTask(user->UpdateInitialInfo()));
    ASSERT_TRUE(user->AdPlayRotationSong && !user->AdPlayRotationSong->DefaultTrackIds.empty());
    const int64_t trackID = user->AdPlayRotationSong->DefaultTrackIds.front();
    const Tonvale::Models::Map* chart = nullptr;
    for (const auto& map : *user->Maps)
        if (map.TrackID() == trackID && map.Mode() == 0) chart = &map;
    ASSERT_NE(chart, nullptr);
    // The sample gives every account everything: this account lacks the chart's item.
    const int64_t chartItem = user->GetItemIDFromKey(chart->MapItemKey());
    std::vector<Tonvale::Models::UserItem> holdings;
    for (const auto& holding : *user->UserItems)
        if (holding.ItemID != chartItem) holdings.push_back(holding);
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::move(holdings));
    std::shared_ptr<const Tonvale::Models::Track> track;
    for (const auto& entry : *user->Tracks)
        if (entry.TrackID == trackID) track = std::make_shared<const Tonvale::Models::Track>(entry);
    ASSERT_TRUE(track);
    ASSERT_TRUE(Tonvale::AdPlayListHelper::IsAdMap(*track, 0));

    Tonvale::UserConfigs::IsFirstPlayGame.SetValue(false);
    VodiVoza::UI::SceneManager::SceneTo<Tonvale::UI::SceneLobby>(nullptr);
    host.Step(5);
    PopupManager::ShowPopup<Tonvale::UI::PopupAdPlayOption>(Tonvale::UI::PopupAdPlayOptionArgs(track, 0, nullptr), false,
                                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAdPlayOption>();
        return popup && !popup->EscControl;
    }));
    PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAdPlayOption>()->ClickGameStart();
    ASSERT_TRUE(StepUntil([this] { return ads->IsShowing(); }));
    EXPECT_EQ(user->AdSawCount, 0) << "nothing is sent while the ad shows";

    // The reward: the audio is fetched with the player's leave, then the play opens.
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 600));
    Top<Tonvale::UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 1200));
    Top<Tonvale::UI::PopupAlert>()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] {
        auto* play = Current<Tonvale::UI::SceneGamePlay>();
        return play && play->loaded;
    }, 3000));
    auto* play = Current<Tonvale::UI::SceneGamePlay>();
    EXPECT_EQ(play->playType, Tonvale::Models::PlayType::AD_PLAY);
    EXPECT_EQ(user->AdSawCount, 1) << "the server counted the watched ad";

    VodiVoza::LoomTaskExtension::Run(play->Exit(Tonvale::IngameEndState::CLEAR, false), VodiVoza::LoomTaskLevel::LEVEL_1);
    ASSERT_TRUE(StepUntil([this] {
        return ResultOpened() != nullptr;
    }, 3000));
    auto* result = Current<Tonvale::UI::SceneResult3>();
    EXPECT_TRUE(result->RectADUI->GetGameObject().ActiveSelf()) << "the record is offered after an ad";
    EXPECT_FALSE(result->ButtonOK->GetGameObject().ActiveSelf());

    result->ButtonSaveRecord->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return ads->IsShowing(); }));
    const std::string saved = Tonvale::L::Get("scene.result.saverecord");
    ASSERT_TRUE(StepUntil([&] {
        auto* alert = Top<Tonvale::UI::PopupAlert>();
        return alert && alert->TxtContent->GetText() == saved;
    }, 1200));
    bool recorded = false;
    for (const auto& record : *user->BestMapRecords)
        if (record.MapID == chart->MapID()) recorded = true;
    EXPECT_TRUE(recorded) << "the saved record is the player's best";
}

}  // namespace
