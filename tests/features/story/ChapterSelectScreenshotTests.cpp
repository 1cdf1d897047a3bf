/*
 * Opens the chapter select scene for a signed-in player and takes a picture of it, once for each
 * chapter state in the list at the end. SetUp fixes the screen and the clock, starts the game and
 * fills the user with records that refer to each other by pk; the test then opens the scene, waits
 * until it is ready, saves the picture and checks the live objects for unfinished looks. The
 * records must be in place before the scene is opened, since it is built from them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Pack.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "net/ApiTestKit.h"
#include "support/LooksFinished.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UI::SceneZoveChapterSelect;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// The parameter is the state written into the user's chapter record.
class ChapterSelectLook : public apitest::ApiTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        // A handler that does nothing keeps a resolution request from changing the 1280 by 720
        // surface set above.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        Tonvale::UserConfigs::ZoveChapterSelectGuideFirst.SetValue(false);
        user = SignedInUser();
        user->Packs = nodes::Records<M::Pack>(
            R"([{"pk": 4, "title": "Initium", "packItemKey": "pack.initium", "category": 2, "iconAtlasPositionID": 4}])", nodes::Pack);
        // PackPk 4 ties the chapter to the pack above. With the currents below, 3 of 3, 1 of 3, 0
        // and 0, the progress is 4 of 12.
        user->ZoveChapters = nodes::Records<M::ZoveChapter>(
            R"([{"pk": 1, "key": "pack.initium", "PackPk": 4, "goals": [3, 3, 3, 3], "unlockPrice": 300, "unlockMoneyType": "fragment"}])",
            nodes::ZoveChapter);
        const std::string chapter = R"([{"pk": 9, "ZoveChapterPk": 1, "state": )" + std::to_string(GetParam()) + R"(, "currents": [3, 1, 0, 0]}])";
        user->UserZoveChapters = nodes::Records<M::UserZoveChapter>(chapter.c_str(), nodes::UserZoveChapter);
        user->ZoveParts = nodes::Records<M::ZovePart>(
            R"([{"pk": 1, "order": 0, "TrackPk": 11}, {"pk": 2, "order": 1, "TrackPk": 12}, {"pk": 3, "order": 2, "TrackPk": 13},
                {"pk": 4, "order": 3, "TrackPk": 14}])",
            nodes::ZovePart);
        // Each record points to its part by ZovePartPk, giving one part at state 3, one at 1 and
        // two at 0.
        user->UserZoveParts = nodes::Records<M::UserZovePart>(
            R"([{"pk": 1, "ZovePartPk": 1, "state": 3}, {"pk": 2, "ZovePartPk": 2, "state": 1}, {"pk": 3, "ZovePartPk": 3, "state": 0},
                {"pk": 4, "ZovePartPk": 4, "state": 0}])",
            nodes::UserZovePart);
    }
    void TearDown() override {
        // The fixed clock is global and would otherwise carry over into later tests.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_P(ChapterSelectLook, TheChapterCardAndItsPanel) {
    VodiVoza::UI::SceneManager::SceneTo<SceneZoveChapterSelect>();
    // The current scene can still be null or unfinished for some frames, so both are tested in
    // each step.
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Current<SceneZoveChapterSelect>();
        return scene && scene->isReady;
    }));
    host.StepSeconds(1.0);
    auto* scene = Current<SceneZoveChapterSelect>();
    // The state is part of the name, as in zove-chapter-select-1.png, so the two runs do not
    // overwrite each other's picture.
    const std::string name = "zove-chapter-select-" + std::to_string(GetParam()) + ".png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // With the variable set, a second copy goes to that folder; its result does not decide the
    // test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Reading the file back shows that a picture was written that can be decoded.
    ASSERT_TRUE(engine::Texture::Load(path));

    // Nothing a player would take for unfinished: no missing picture, no text past its box or without its text.
    tests::ExpectLooksFinished(scene->GetGameObject());
}

// Unlockable (the lock and the price) and unlocked (the progress, half in colour).
INSTANTIATE_TEST_SUITE_P(States, ChapterSelectLook, ::testing::Values(1, 2));

}  // namespace
