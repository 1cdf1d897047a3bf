/*
 * Opens two social popups, the friend room list and another player's profile, at two window sizes
 * and saves a picture of each. The fixture pins the surface size and the clock, starts the game
 * with a signed-in user and registers canned server replies, so neither today's date nor a real
 * server shapes the picture. A test body then shows its popup, steps frames until the popup has
 * its data or reports itself open, lets more game time pass, captures the screen and passes the
 * popup's object to the finished-look check. The replies must be registered before a popup is
 * shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/social/PopupFriend.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/LooksFinished.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using Tonvale::UI::PopupManager;
using json = nlohmann::json;

// One window size, the parameter of the fixture. It sets the surface and is written into both the
// test's name and the picture's file name.
struct Window {
    int32_t width;
    int32_t height;
};

class FriendsLook : public apitest::ApiTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The surface gets its size before StartGame, so the game starts up in the window under
        // test.
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        // The handler does nothing, so a resolution change that arrives here leaves the surface at
        // the parameter's size.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        // A fixed moment in UTC keeps anything drawn from the clock the same from run to run.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        auto profile = std::make_shared<Tonvale::Models::UserProfile>(77, "Starling", "icon", "title", "border", "background", "character");
        profile->UID = 10000077;
        user->SetProfile(profile);
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->MaxFriendCount = 50;
        metaData->IsCanNotPlayPlayWithFriend = false;
        Tonvale::Global::SetMetaData(metaData);
        // The profile reply below refers to these records by number: its one holding has ItemPk
        // 10, so character.oruna's item is owned and item 20 is not.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 10, "key": "rootcharacter.oruna", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
                {"pk": 20, "key": "rootcharacter.zuzu", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.zuzu"}])",
            tests::nodes::Item);
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
            R"([{"pk": 100, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "state": 1, "belong": 0, "order": 1},
                {"pk": 200, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 1, "belong": 1, "order": 2}])",
            tests::nodes::ConstellationCharacter);
        json rooms = json::array();
        // These six names fill the room list that TheRoomTab waits for.
        const char* hosts[] = {"Starling", "Mira", "Quill", "Onyx", "Tamsin", "Vale"};
        for (int i = 0; i < 6; ++i) {
            json nicknames = json::array({hosts[i]});
            // Rooms 1 and 4 get a second nickname, so the list shows rooms with one name beside
            // rooms with two.
            if (i % 3 == 1) nicknames.push_back("Juniper");
            // The codes run K40210, K40217 and so on up to K40245, so no two rooms share one.
            rooms.push_back({{"roomCode", "K" + std::to_string(40210 + i * 7)}, {"nicknames", nicknames}});
        }
        server.On("GET", "/api/multiplay/rooms", apitest::Reply({{"rooms", rooms}}));
        json statistics = {{"pk", 1}, {"UserPk", 5}, {"isThumb", true}, {"totalCntClearAchievement", 37}};
        const char* groups[] = {"Normal", "Hard", "HardPlus", "Abyss", "SHard", "SHardPlus", "Chaos", "Cosmos"};
        for (int i = 0; i < 8; ++i) {
            // The three counts fall as i grows but stay above zero: at i = 7 they are 120 - 91 =
            // 29 clears, 64 - 49 = 15 all combos and 18 - 14 = 4 all perfects.
            statistics[std::string("totalCntClear") + groups[i]] = 120 - i * 13;
            statistics[std::string("totalCntAllCombo") + groups[i]] = 64 - i * 7;
            statistics[std::string("totalCntAllPerfect") + groups[i]] = 18 - i * 2;
        }
        // The 5 in this path is the user number AnotherPlayersProfile passes to its popup; the two
        // have to change together.
        server.On("GET", "/api/public/user/5/profile",
                  apitest::Reply({{"userProfile", tests::nodes::UserProfile({{"UserPk", 5},
                                                                             {"uid", 31415926},
                                                                             {"nickname", "Vesper"},
                                                                             {"showThumbRating", 1},
                                                                             {"showMultiRating", 1},
                                                                             {"thumbAstralRating", 12.5},
                                                                             {"multiAstralRating", 9.25}})},
                                  {"friendState", 1},
                                  {"userPublicProfile", statistics},
                                  {"userRootCharacterItems", json::array({tests::nodes::Holding({{"pk", 1}, {"ItemPk", 10}})})},
                                  {"darkAreaBestScores", {{"acc", 1480020}, {"thumb", 987654}, {"multi", 0}}}}));
    }
    void TearDown() override {
        // The clock is set through static calls, so it has to be reset here or a later test in the
        // same process would still see the fixed time.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // The window size is part of the name, for example friends-rooms-1280x720.png, so the runs at
    // the two sizes don't overwrite each other's picture.
    std::string Name(const std::string& what) const {
        return what + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    }
    void Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        // With TONVALE_SCREENSHOT_DIR set, a second capture goes to that folder for people to look
        // at. Its result isn't checked, so a bad folder doesn't fail the test.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        // Loading the file back shows that a readable picture was written, which the return value
        // of the capture alone doesn't prove.
        EXPECT_TRUE(engine::Texture::Load(path));
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_P(FriendsLook, TheRoomTab) {
    PopupManager::ShowPopup<Tonvale::UI::PopupFriend>(Tonvale::UI::PopupFriendArgs(Tonvale::FriendTabType::FRIEND_MULTIPLAY_ROOMLIST), true,
                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The popup is looked up again on each try, since it is null until it opens. Waiting for rooms
    // in the list, and not just for the popup, keeps an empty tab out of the picture.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupFriend>();
        return popup && !popup->multiPlayRoomList.empty();
    }));
    // Having the data isn't yet a finished picture: another 1.2 seconds pass for whatever still
    // moves or loads.
    host.StepSeconds(1.2);
    auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupFriend>();
    Capture(Name("friends-rooms"));
    tests::ExpectLooksFinished(popup->GetGameObject());
}

TEST_P(FriendsLook, AnotherPlayersProfile) {
    PopupManager::ShowPopup<Tonvale::UI::PopupOtherUserProfile>(Tonvale::UI::PopupOtherUserProfileArgs(5), true,
                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // ASSERT ends the test here if the popup never opens, so the pointer fetched below is not used
    // in that case.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupOtherUserProfile>();
        return popup && popup->IsOpened;
    }));
    host.StepSeconds(1.0);
    auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupOtherUserProfile>();
    Capture(Name("other-user-profile"));
    tests::ExpectLooksFinished(popup->GetGameObject());
}

// Two sizes times two tests make four runs.
INSTANTIATE_TEST_SUITE_P(Windows, FriendsLook, ::testing::Values(Window{1280, 720}, Window{2340, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             // The result, such as 1280x720, becomes the end of the test name,
                             // where GoogleTest accepts only letters, digits and underscores and
                             // wants no duplicates.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
