/*
 * Renders the profile editor popup at two window sizes, saves a PNG of each state and checks that
 * the result looks finished. The fixture pins the surface size and the clock, signs a user in,
 * fills that user's records and registers a canned profile reply. Each test then adds any data of
 * its own, opens the popup through the lobby, lets it settle, captures the screen and inspects the
 * live popup. User data has to be in place before the lobby is opened, and the shared user pointer
 * is how the tests change it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lobby/SceneLobby.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/LooksFinished.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupUserProfile2;

// Aggregate filled in order, so Window{1280, 720} is 1280 wide and 720 high.
struct Window {
    int32_t width;
    int32_t height;
};

class UserProfileLook : public apitest::ApiTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        // The empty handler ignores resolution requests routed to it, so they cannot replace the
        // size set from the test parameter.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        // Fixed before the game starts, so date-dependent output is the same on every run. The
        // icon test's end date is chosen against this noon.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->NickName = "Starling";
        user->NoticeShown = true;
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
            R"([{"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "state": 1, "belong": 0},
                {"pk": 2, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 1, "belong": 0},
                {"pk": 3, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "state": 1, "belong": 1}])",
            tests::nodes::ConstellationCharacter);
        // ConstellCharacterPk refers to the pk in the list above, so the user has a row for
        // character 1 only; characters 2 and 3 have none.
        user->UserConstellationCharacters = tests::nodes::Records<Tonvale::Models::UserConstellationCharacter>(
            R"([{"pk": 1, "ConstellCharacterPk": 1, "characterKey": "character.oruna", "currentReverse": 2}])",
            tests::nodes::UserConstellationCharacter);
        Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
        Tonvale::UserConfigs::IsFirstSync.SetValue(false);
        Tonvale::UserConfigs::IsFirstLobby.SetValue(false);
        // The path carries user id 77, the same id as in the reply and in the profile the icon
        // test sets. A request for another id would not match this route.
        server.On("GET", "/api/public/user/77/profile",
                  apitest::Reply({{"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"uid", 1024}, {"nickname", "Starling"}})},
                                  {"userPublicProfile", tests::nodes::UserPublicProfile({{"totalCntClearAchievement", 37},
                                                                                         {"totalCntClearNormal", 42}, {"totalCntClearHard", 31},
                                                                                         {"totalCntClearHardPlus", 12}, {"totalCntClearAbyss", 3},
                                                                                         {"totalCntAllComboNormal", 25}, {"totalCntAllComboHard", 9},
                                                                                         {"totalCntAllComboHardPlus", 2},
                                                                                         {"totalCntAllPerfectNormal", 6}})},
                                  {"darkAreaBestScores", {{"acc", 1284000}, {"thumb", 962000}, {"multi", 0}}}}));
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning
    // void. The image is read back from the test folder, so callers check the returned pointer.
    // When TONVALE_SCREENSHOT_DIR is set, a second copy goes there, and its result does not affect
    // the test.
    std::shared_ptr<engine::Texture> Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path);
    }

    // Opens the editor from the home scene's profile button; null when it did not open.
    PopupUserProfile2* OpenFromTheHome() {
        SwitchTo<Tonvale::UI::SceneLobby>();
        auto* lobby = Current<Tonvale::UI::SceneLobby>();
        if (!lobby || !StepUntil([&] { return lobby->LobbyReady; }, 300)) return nullptr;
        // The handle is kept in the fixture, so it outlives this function while the test works
        // with the popup.
        opening = engine::Run(lobby->OpenMyProfile());
        auto* popup = static_cast<PopupUserProfile2*>(nullptr);
        // The popup is looked up again on each poll, since it may not be registered yet. Being
        // found is not enough: PreventCount must also reach 0. The wait's own result is dropped,
        // so the return line repeats the condition and turns a timeout into null.
        StepUntil([&] {
            popup = PopupManager::GetPopupFromOpenPopup<PopupUserProfile2>();
            return popup && popup->PreventCount == 0;
        }, 600);
        return popup && popup->PreventCount == 0 ? popup : nullptr;
    }

    std::shared_ptr<Tonvale::User> user;
    engine::TaskHandle opening;
};

TEST_P(UserProfileLook, TheEditorOnItsHomeTab) {
    PopupUserProfile2* popup = OpenFromTheHome();
    ASSERT_TRUE(popup);
    host.StepSeconds(1.0);
    const std::string name = "user-profile-home-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    // Captured before the look checks, so the picture exists even when one of them fails.
    auto shot = Capture(name);
    ASSERT_TRUE(shot);

    tests::ExpectLooksFinished(popup->GetGameObject());
    // The open tab shows its word on the bright plate.
    EXPECT_EQ(popup->UI->ImageButtonTab[0]->GetSprite(), popup->UI->SpriteTabButtonON);
}

TEST_P(UserProfileLook, TheEditorOnItsIconTab) {
    // The doubled backslash puts a literal backslash and n into the CSV text, which keeps the
    // description on one row; the single \n ends a row.
    const std::string texts = "key,en\nitem.name.icon.sample_sun,Sun Icon\nitem.description.icon.sample_sun,Warm as a summer encore.\\nLent for a week.\n"
                              "item.name.icon.sample_moon,Moon Icon\nitem.description.icon.sample_moon,For night owls.\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(texts.data()), texts.size()});
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([
        {"pk": 10, "key": "icon.default", "category": 401, "state": 1, "order": 0},
        {"pk": 100, "key": "icon.sample_sun", "category": 401, "state": 1, "order": 1},
        {"pk": 101, "key": "icon.sample_moon", "category": 401, "state": 1, "order": 2}])", tests::nodes::Item);
    // The user holds items 10 and 100 but not the moon, 101. Against the fixed clock of 5 May
    // 12:00 UTC, the sun's end on 8 May 09:30 leaves 2 days, 21 hours and 30 minutes.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
        R"([{"pk": 1, "ItemPk": 10}, {"pk": 2, "ItemPk": 100, "state": 1, "startDate": "2025-05-01T00:00:00Z", "endDate": "2025-05-08T09:30:00Z"}])",
        tests::nodes::Holding);
    // The profile wears icon.default, which is why entry 0 is expected to be in use below.
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "Starling", "icon.default", "title.default", "iconborder.default",
                                                                    "background.default", "character.oruna"));
    PopupUserProfile2* popup = OpenFromTheHome();
    ASSERT_TRUE(popup);
    engine::TaskHandle tab = engine::Run(popup->ClickButtonTab(PopupUserProfile2::AnimationTabType::CTR_USERPROFILE_TAB_ICON));
    ASSERT_TRUE(StepUntil([&] { return tab.IsDone(); }, 600));
    // Three entries means the unowned moon is listed too. The check is fatal because indexes 0 and
    // 1 are read next.
    ASSERT_EQ(popup->CTR_IconItemList.size(), 3u);
    EXPECT_TRUE(popup->CTR_IconItemList[0]->IsUse) << "the applied default icon";
    // The timed sun is chosen: its countdown shows under its description.
    engine::TaskHandle select = engine::Run(popup->ClickButtonIconItem(popup->CTR_IconItemList[1]));
    ASSERT_TRUE(StepUntil([&] { return select.IsDone(); }, 600));
    host.StepSeconds(1.0);
    const std::string name = "user-profile-icon-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    ASSERT_TRUE(Capture(name));
    EXPECT_TRUE(popup->UI->RectEndTimeIcon->GetGameObject().ActiveInHierarchy());
    tests::ExpectLooksFinished(popup->GetGameObject());
}

// Two tests at two sizes give four runs. The generator supplies the suffix, as in
// Windows/UserProfileLook.TheEditorOnItsHomeTab/1280x720; gtest requires suffixes to be unique and
// made of letters, digits or underscores, so a repeated size would clash.
INSTANTIATE_TEST_SUITE_P(Windows, UserProfileLook, ::testing::Values(Window{1280, 720}, Window{2340, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
