/*
 * Puts real lobby widgets on a canvas, captures the screen to a PNG and loads that file back to
 * sample its pixels. The fixture's user is filled first, then the content buttons are refreshed
 * and the event column is set up, and the host is stepped before the capture. The test paints
 * badges and button faces itself, so a sampled pixel can be compared with a known colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/LobbyWidgetKit.h"
#include "frame/util/Util.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::LobbyContentType;
using namespace Tonvale::UI;

const engine::Color kBadge = engine::Color::FromBytes(230, 40, 60);

class LobbyScreenshot : public lobbytest::LobbyWidgetTest {};

TEST_F(LobbyScreenshot, ContentButtonsAndTheEventColumn) {
    Tonvale::Util::convertedWidth = 1280;
    uikit::MakeImage(*canvas, "Backdrop", {}, {}, engine::Color::FromBytes(24, 28, 40)).GetRectTransform()->Stretch();
    SetProfile(2, 0);
    user->isNewFriendRequest = true;
    FillEvents();

    // Four content buttons in a row, the friend button counting 3 with its badge, the mail button's badge on.
    auto& friendButton = lobbytest::MakeContent<ControlLobbyFriend>(*canvas, "Friend", LobbyContentType::FRIEND);
    auto& mail = lobbytest::MakeContent<ControlLobbyMail>(*canvas, "Mail", LobbyContentType::MAIL);
    auto& achievement = lobbytest::MakeContent<ControlLobbyAchievement>(*canvas, "Achievement", LobbyContentType::ACHIEVEMENT);
    auto& story = lobbytest::MakeContent<ControlLobbyStoryMode>(*canvas, "Story", LobbyContentType::STORY_MODE);
    ControlLobbyContentBase* row[] = {&friendButton, &mail, &achievement, &story};
    const engine::Color faces[] = {engine::Color::FromBytes(70, 130, 220), engine::Color::FromBytes(90, 180, 120),
                                   engine::Color::FromBytes(200, 160, 60), engine::Color::FromBytes(150, 100, 200)};
    for (int i = 0; i < 4; ++i) {
        // The x positions come out as -60, 100, 260 and 420, clear of the event column at -520.
        uikit::RectOf(row[i]->GetGameObject()).SetAnchoredPosition({-60.0f + 160.0f * static_cast<float>(i), -120});
        row[i]->GetGameObject().GetComponent<engine::Image>()->color = faces[i];
        row[i]->RectAlarm->GetComponent<engine::Image>()->color = kBadge;
    }
    // The text is attached before RefreshContent runs, so that the friend button has somewhere to
    // write the count checked later.
    friendButton.TextCount = &uikit::MakeRect(*friendButton.RectAlarm, "Count", {}, {30, 30}).AddComponent<CRichText>();
    friendButton.TextCount->fontSize = 20;
    for (ControlLobbyContentBase* button : row) button->RefreshContent();

    // The column on the left: task, task, cooperative, team, pass.
    auto& generator = lobbytest::MakeEventColumn(*canvas);
    uikit::RectOf(generator.GetGameObject()).SetAnchoredPosition({-520, 0});
    engine::TaskHandle filling = engine::Run(generator.SetupAsync());
    ASSERT_TRUE(host.StepUntil([&] { return filling.IsDone(); }, 30));
    engine::GameObject& column = generator.GetGameObject();
    // FillEvents supplies three task events, two cooperative events and two battle passes, yet
    // only two, one and one of them are expected here beside the team button. Stopping on a wrong
    // count also protects the GetChild calls below from a missing child.
    ASSERT_EQ(column.ChildCount(), 5);
    // The y positions run 260, 130, 0, -130, -260, which leaves a gap of 10 between buttons built
    // from the 120-high templates.
    for (int i = 0; i < 5; ++i) uikit::RectOf(*column.GetChild(i)).SetAnchoredPosition({0, 260.0f - 130.0f * static_cast<float>(i)});
    column.GetChild(3)->GetComponent<engine::Image>()->color = engine::Color::FromBytes(240, 120, 40);
    column.GetChild(4)->GetComponent<engine::Image>()->color = engine::Color::FromBytes(60, 200, 200);
    host.Step(3);

    const std::string path = tests::TestFolders::Root() + "/lobby-home.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/lobby-home.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);

    EXPECT_EQ(friendButton.TextCount->GetText(), "3");
    const auto pixel = [&](engine::GameObject& object) {
        // Samples the middle of the width but only 3 pixels in from the rect's y, away from the
        // centre where the count text sits. A rect at (100, 50) that is 30 wide is read at (115,
        // 53).
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        return shot->GetPixel(static_cast<int32_t>(rect.x + rect.width / 2), static_cast<int32_t>(rect.y + 3));
    };
    // The friend and mail badges are drawn; the achievement's and the story's are not.
    EXPECT_NEAR(pixel(*friendButton.RectAlarm).r, kBadge.r, 0.03f);
    // Red tells badge from face: the badge has 230/255, about 0.90, while the mail face has
    // 90/255, about 0.35. The tolerance of 0.03 is under 8 steps of 255.
    EXPECT_NEAR(pixel(*mail.RectAlarm).r, kBadge.r, 0.03f);
    EXPECT_FALSE(achievement.RectAlarm->ActiveSelf());
    EXPECT_NEAR(pixel(*achievement.RectAlarm).b, faces[2].b, 0.03f);
    EXPECT_NEAR(pixel(*column.GetChild(4)).g, 200.0f / 255.0f, 0.03f);
}

}  // namespace
