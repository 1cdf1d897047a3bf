// The song-select scene's play button by the chart's lock: the option popups, the membership shop, the
// obtain flows and the login popup for a guest; the scene hides behind an option popup and comes back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/lobby/signin/PopupLogin2.h"
#include "features/shop/PopupShopManager.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using songworld::World;
using Tonvale::PlayListMapLockType;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::ScenePlayList;
using VodiVoza::UI::SceneManager;

// Track 1 owned with charts at modes 0 and 1; track 2 in a pack that is not held; track 3 in the basic
// membership pack.
class PlayRouting : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        UserConfigs::PlayListFirstPlay.SetValue(false);
        world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        world.AddPack(2, "pack.shop", songworld::NormalPack, false, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 2);
        world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 3);
        world.AddTrackWithModes(1, 1, "Aurora", {0, 1});
        world.AddTrackWithModes(2, 2, "Borealis", {0, 1, 5}, 5, false);
        world.AddTrackWithModes(3, 4, "Cascade", {0, 1}, 5, false);
        UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int>(Tonvale::PlayListMainCategoryType::ORIGINAL_CHARACTER));
        UserConfigs::PlayListFilterKey.SetValue("-");
    }
    ScenePlayList* Open(bool guest = false) {
        user = world.Publish();
        user->Token = "tok";
        user->IsGuest = guest;
        SceneManager::SceneTo<ScenePlayList>(nullptr);
        EXPECT_TRUE(StepUntil([] {
            auto* scene = Current<ScenePlayList>();
            return scene && scene->time > 0.8f && !scene->ControlPreventTouch->IsPreventActive();
        }));
        scene = Current<ScenePlayList>();
        return scene;
    }
    // The row of that track in that mode, made the list's current row.
    std::shared_ptr<Tonvale::PlayListTrack> Row(int64_t trackID, int32_t mode, bool adTrack = false) {
        std::shared_ptr<const Tonvale::Models::Track> track;
        for (const auto& entry : *user->Tracks)
            if (entry.TrackID == trackID) track = std::make_shared<const Tonvale::Models::Track>(entry);
        EXPECT_TRUE(track);
        auto row = std::make_shared<Tonvale::PlayListTrack>(track);
        row->CurrentMode = mode;
        row->SetAdTrack(adTrack);
        scene->ControlPlayListScrollView->CurrentPlayListTrack = row;
        return row;
    }
    void Press(const std::shared_ptr<Tonvale::PlayListTrack>& row) {
        scene->OnClickReady(row);
        StepUntil([] { return PopupManager::Count() > 0; }, 60);
        host.Step(2);
    }
    template <class T>
    static T* Open() {
        return PopupManager::GetPopupFromOpenPopup<T>();
    }

    World world;
    std::shared_ptr<Tonvale::User> user;
    ScenePlayList* scene = nullptr;
};

TEST_F(PlayRouting, AnAdRowWhoseChartIsPlayableOpensTheFreePlayOptions) {
    ASSERT_TRUE(Open());
    auto row = Row(1, 1, true);
    ASSERT_EQ(row->GetPlayListMapLockTypeFromMode(1), PlayListMapLockType::NONE);
    Press(row);
    auto* options = Open<Tonvale::UI::PopupGlobalPlayOption2>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->playType, Tonvale::Models::PlayType::FREE_PLAY);
    EXPECT_EQ(Open<Tonvale::UI::PopupAdPlayOption>(), nullptr);
}

// Charts locked by release or level, and an ad row that ad play may not play, do nothing.
TEST_F(PlayRouting, LocksThatTheButtonDoesNotAddressDoNothing) {
    ASSERT_TRUE(Open());
    auto noChart = Row(1, 3);
    ASSERT_EQ(noChart->GetPlayListMapLockTypeFromMode(3), PlayListMapLockType::LOCK_NOT_RELEASE);
    Press(noChart);
    EXPECT_EQ(PopupManager::Count(), 0);
    // CHAOS without the cosmic membership or the chart item: ad play does not allow it.
    auto adLocked = Row(2, 5, true);
    ASSERT_NE(adLocked->GetPlayListMapLockTypeFromMode(5), PlayListMapLockType::NONE);
    Press(adLocked);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());
}

TEST_F(PlayRouting, AGuestOnAMembershipOrATrackLockGetsTheLoginPopup) {
    ASSERT_TRUE(Open(true));
    for (int64_t trackID : {3, 2}) {
        SCOPED_TRACE(trackID);
        auto row = Row(trackID, 0);
        const auto lock = row->GetPlayListMapLockTypeFromMode(0);
        EXPECT_TRUE(lock == PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC || lock == PlayListMapLockType::LOCK_PACK ||
                    lock == PlayListMapLockType::LOCK_TRACK);
        Press(row);
        EXPECT_NE(Open<Tonvale::UI::PopupLogin2>(), nullptr);
        EXPECT_EQ(Open<Tonvale::UI::PopupShopManager>(), nullptr);
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(PlayRouting, ASignedInPlayerGoesToTheMembershipShopOrTheObtainFlow) {
    ASSERT_TRUE(Open());
    auto member = Row(3, 0);
    ASSERT_EQ(member->GetPlayListMapLockTypeFromMode(0), PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC);
    Press(member);
    auto* shop = Open<Tonvale::UI::PopupShopManager>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab, Tonvale::ShopTabType::MEMBERSHIP);
    PopupManager::CloseAllPopup();
    host.Step(2);

    // Track 2 is locked and so is its pack, whose item is asked for; it has no obtain place, so the alert says so.
    auto locked = Row(2, 0);
    ASSERT_EQ(locked->GetPlayListMapLockTypeFromMode(0), PlayListMapLockType::LOCK_TRACK);
    Press(locked);
    auto* alert = Open<Tonvale::UI::PopupAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("global.notobtaindefault"));
    // The flow ends with the alert.
    alert->ButtonOk->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() == 0 && !VodiVoza::LoomTask::IsTaskRunning(VodiVoza::LoomTaskLevel::LEVEL_1); }));
}

// The option popup's close hands back to the scene: its parts come back and its touches are released.
TEST_F(PlayRouting, TheScenesReturnRefreshesTheListAndReleasesItsTouches) {
    ASSERT_TRUE(Open());
    Row(1, 0);
    bool ended = false;
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(scene->AnimationBeforOpen(), &ended));
    EXPECT_TRUE(StepUntil([&] { return ended; }, 200));
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());
    ended = false;
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(scene->PlayOptionCloseAction(), &ended));
    host.Step();
    EXPECT_TRUE(scene->ControlPreventTouch->IsPreventActive());
    EXPECT_TRUE(StepUntil([&] { return ended; }, 600));
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());
    EXPECT_EQ(scene->ControlPlayListScrollView->CurrentPlayListTrack->Track->TrackID, 1);
}

}  // namespace
