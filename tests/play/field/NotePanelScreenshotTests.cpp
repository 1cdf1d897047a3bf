#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/PanelNoteInfo.h"
#include "support/TestFolders.h"

namespace {

using namespace notepanel;

void ExpectColorAt(const engine::Texture& shot, engine::Vector2 at, engine::Color expected) {
    SCOPED_TRACE(testing::Message() << "pixel " << at.x << "," << at.y);
    const engine::Color c = shot.GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
}

using NotePanelScreenshot = NotePanelField;

// A play under way, a finger on lane 1: five lanes, taps of both looks, a hold being held.
TEST_F(NotePanelScreenshot, TheRunningFieldShowsFiveLanesWithNotes) {
    Setup({tests::Bpm(0, 150000, 4), tests::Note(1450, 0), tests::Note(1550, 2), tests::Note(1650, 3), tests::Note(1650, 4),
           tests::Note(1800, 0), tests::Note(1250, 1, 900), tests::Note(1700, 2, 300)},
          1000.0f);
    panel->Play();
    PlayUntil(1.26f);
    host.PressTouch(At(0.3f));
    host.Step(6);

    const std::string path = tests::TestFolders::Root() + "/play-field.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/play-field-notes.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);

    // Each shown tap draws its lane's look at its place; the held hold draws its pressed page.
    int taps = 0;
    for (uint8_t lane = 0; lane < 5; ++lane) {
        for (const auto& view : panel->ShownNoteViews(lane)) {
            if (!view->GetGameObject().ActiveInHierarchy()) continue;
            const engine::Rect rect = engine::TestHost::ScreenRect(view->PageShortNote->GetGameObject());
            const float x = rect.x + rect.width / 2.0f;
            const float y = rect.y + rect.height / 2.0f;
            const bool isHold = view->Entry()->TargetNote->ParameterA() > 0;
            if (isHold && view->Entry()->Status == Tonvale::UI::IngameNoteInfoStatus::PRESS) {
                ExpectColorAt(*shot, {x, JudgementLine + 20.0f}, PressColor);  // its bottom rests on the line
            } else if (isHold) {
                ExpectColorAt(*shot, {x, y + 20.0f}, HoldColor);
            } else {
                ++taps;
                ExpectColorAt(*shot, {x, y}, lane % 2 == 0 ? TapOdd : TapEven);
            }
        }
    }
    EXPECT_EQ(taps, 5);
    // Between the notes the lanes show through, with gaps between them.
    ExpectColorAt(*shot, {0.5f * 256.0f + 4.0f * 256.0f, 40.0f}, LaneColor);
    ExpectColorAt(*shot, {256.0f, 40.0f}, Backdrop);
}

}  // namespace
