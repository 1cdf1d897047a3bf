/*
 * Renders two lobby screens in a running game, saves them as image files and reads single pixels
 * back to judge what was drawn. The fixture fixes the clock, starts the game and signs a user in;
 * a test then opens a scene or popup, steps frames until it reports itself ready, and captures.
 * Colour checks take their position from an object's rectangle on screen, so layout may move
 * without breaking them. A state flag alone would not show that something covers the widget, which
 * is what the pixels add.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/notices/ControlNoticeTabItem.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/lobby/SceneLobby.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;

class HomeScreenshot : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The clock is fixed before the game starts, so that code reading the time during start-up
        // already sees noon on 5 May 2025.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
        Tonvale::UserConfigs::IsFirstSync.SetValue(false);
        Tonvale::UserConfigs::IsFirstLobby.SetValue(false);
    }
    void TearDown() override {
        // The fixed time is set through a static call and would otherwise outlast this test and
        // reach the next one in the same process.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Writes the screen under the test's folder and, for a person to look at, into the screenshot folder.
    std::shared_ptr<engine::Texture> Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        // A failed capture is recorded but does not stop here; callers assert on the returned
        // texture before they read pixels from it.
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        // This second copy is optional: without the variable nothing is written, and the result is
        // not checked, so an unwritable folder does not fail the test.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path);
    }
    static engine::Color CentreOf(const engine::Texture& shot, const engine::GameObject& object) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        // The cast drops the fraction: a rectangle at x 10 with width 25 gives 22.5 and so pixel
        // 22.
        return shot.GetPixel(static_cast<int32_t>(rect.x + rect.width / 2), static_cast<int32_t>(rect.y + rect.height / 2));
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(HomeScreenshot, TheHomeSceneAfterItsOpening) {
    user->NoticeShown = true;
    SwitchTo<Tonvale::UI::SceneLobby>();
    auto* lobby = Current<Tonvale::UI::SceneLobby>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(StepUntil([&] { return lobby->LobbyReady; }, 300));
    // Readiness is a flag, not a drawn frame; a few more frames let the picture catch up before
    // the capture.
    host.Step(3);
    auto shot = Capture("lobby-home-scene.png");
    ASSERT_TRUE(shot);
    // The fade cover has cleared: the free-play button shows the play's light, sky blue at its left.
    const engine::Rect freePlayRect = engine::TestHost::ScreenRect(lobby->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
    const engine::Color freePlay =
        shot->GetPixel(static_cast<int32_t>(freePlayRect.x + 12), static_cast<int32_t>(freePlayRect.y + freePlayRect.height / 2));
    EXPECT_GT(freePlay.b, 0.9f);
    EXPECT_LT(freePlay.r, 0.5f);
}

TEST_F(HomeScreenshot, ATextNotice) {
    // The reply has to be in place before the popup opens and asks for it. The doubled backslashes
    // put a literal backslash and letter into the text, not a line break, so the popup itself has
    // to turn them into breaks and tabs.
    server.On("GET", "/api/notice",
              apitest::Reply({{"notices",
                               {{{"state", 1}, {"type", 1}, {"actionType", 0}, {"title", "Version notes"}, {"title_en", "Version notes"},
                                 {"category", 0}, {"textContent", "What is new:\\n\\t- three sample packs\\n\\t- a\\nb\\tc"}},
                                {{"state", 1}, {"type", 1}, {"actionType", 0}, {"title", "Server hours"}, {"title_en", "Server hours"},
                                 {"category", 0}, {"textContent", "Always open."}}}}}));
    PopupManager::ShowPopup<Tonvale::UI::PopupNotice>(Tonvale::UI::PopupNoticeArgs{}, false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The popup may not exist during the first frames, hence the null test before its loading flag
    // is read. The wait gives up after 120 steps.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupNotice>();
        return popup && !popup->isFirstLoad;
    }, 120));
    host.Step(3);
    auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupNotice>();
    auto shot = Capture("lobby-text-notice.png");
    ASSERT_TRUE(shot);
    // The first notice is the one displayed, with its escapes turned into real line breaks and
    // tabs.
    EXPECT_EQ(popup->TextContent->GetText(), "What is new:\n\t- three sample packs\n\t- a\nb\tc");
    // The second row keeps its unopened mark.
    const engine::Color alarm = CentreOf(*shot, *popup->controlNoticeTabItemList[1]->RectAlarm);
    EXPECT_NEAR(alarm.r, Tonvale::UI::Palette::Danger.r, 0.05f);
    EXPECT_NEAR(alarm.g, Tonvale::UI::Palette::Danger.g, 0.08f);
}

}  // namespace
