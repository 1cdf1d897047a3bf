#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "play/ChartBuilder.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlPulseItemBase.h"
#include "play/field/view/PlaySkinTemplates.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/TestFolders.h"

namespace {

using PlayScenePulse = playscene::InTheGame;

// The built-in skin's pulse: its pool of circles is made for the play, a bar's pulse shows one, and the
// circle, drawn in the world behind the field, is seen through the field's lanes.
TEST_F(PlayScenePulse, TheBuiltInSkinsCircleIsPooledShownOnTheBarAndSeenThroughTheField) {
    Tonvale::PlaySkin::RegisterTemplates(engine::TemplateRegistry::Main());
    // 150 beats a minute in four: a pulse every 1.6 s.
    const std::vector<tests::ChartRecord> records = {tests::Bpm(0, 150000, 4), tests::Note(6000, 0)};
    const auto chart = tests::ChartBytes(records);
    server.On("GET", "/audfiles/song.ogg", {200, playscene::OggSeconds(10), "audio/ogg", playscene::kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, std::string(chart.begin(), chart.end()), "application/octet-stream", playscene::kClose});
    Tonvale::UI::SceneGamePlay* scene = Started(Bag(Tonvale::SceneRoot::SCENE_LOBBY));
    ASSERT_TRUE(scene);
    auto* pulse = scene->ControlIngamePanelBase->ControlIngamePlaySkinParts->ControlIngamePulseEffect.Get();
    ASSERT_TRUE(pulse);
    ASSERT_EQ(pulse->ControlPortalList.size(), 20u);
    for (const auto& copy : pulse->ControlPortalList) ASSERT_TRUE(dynamic_cast<Tonvale::UI::ControlPulseCircle*>(copy.Get()));
    const auto shownCircle = [pulse]() -> engine::GameObject* {
        for (const auto& circle : pulse->ControlPortalList)
            if (circle && circle->GetGameObject().ActiveInHierarchy()) return &circle->GetGameObject();
        return nullptr;
    };
    const std::string before = tests::TestFolders::Root() + "/pulse-before.png";
    const std::string during = tests::TestFolders::Root() + "/pulse-during.png";
    ASSERT_TRUE(StepUntil([&] { return shownCircle() == nullptr; }, 300));
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(before));
    ASSERT_TRUE(StepUntil([&] { return shownCircle() != nullptr; }, 300));
    host.Step(20);
    ASSERT_TRUE(shownCircle());
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(during));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/play-pulse.png");
    const auto a = engine::Texture::Load(before);
    const auto b = engine::Texture::Load(during);
    ASSERT_TRUE(a && b);
    // The middle of the screen, which the field covers: the ring brightens it in blue.
    int brighter = 0;
    for (int32_t y = 160; y < 560; y += 2)
        for (int32_t x = 440; x < 840; x += 2) brighter += b->GetPixel(x, y).b - a->GetPixel(x, y).b > 0.06f ? 1 : 0;
    EXPECT_GT(brighter, 200);
}

}  // namespace
