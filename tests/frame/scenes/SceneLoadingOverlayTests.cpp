/*
 * Checks three loading displays reached through SceneManager: the counted spinner, the background
 * cover and the play loading screen. The tests call the static SceneManager functions and then
 * inspect the controls that its singleton holds, so the game has to be started first. Displays
 * that animate are run as tasks while the host steps frames, which lets a test look at the state
 * in the middle of a clip. The play loading test also follows the cover and preview caches from
 * being filled to being emptied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/ControlBackgroundLoading.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "play/field/screen/ControlGamePlayLoading.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/screen/ScreenMetrics.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "support/ParsedJson.h"

namespace {

using frametest::Flagging;
using Tonvale::UI::LoadingType;
using VodiVoza::UI::SceneManager;

class LoadingOverlays : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    Tonvale::UI::ControlBackgroundLoading& Cover() { return *SceneManager::singleton->ControlBackLoading; }
    // A missing rect counts as hidden. ActiveSelf reads the object's own switch, so a background
    // can be hidden while the cover that holds it is still active.
    static bool Shown(const engine::Ref<engine::RectTransform>& rect) { return rect && rect->GetGameObject().ActiveSelf(); }
};

TEST_F(LoadingOverlays, TheSpinnerCountsNestedRequestsAndShowsTheLookOfTheLastOn) {
    Tonvale::UI::ControlLoading& spinner = *SceneManager::singleton->ControlLoading;
    // Both looks are indexed below, 0 for BASIC and 1 for SIMPLE, so a wrong size stops the test
    // here.
    ASSERT_EQ(spinner.RectLoading.size(), 2u);
    EXPECT_FALSE(SceneManager::IsLoading());

    // Two "on" calls and one "off" leave the count at 1, so the spinner stays up. The "off" passes
    // BASIC, yet the SIMPLE look remains, because an "off" does not change the look.
    SceneManager::SetLoading(true, LoadingType::SIMPLE, false);
    SceneManager::SetLoading(true, LoadingType::SIMPLE, false);
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_TRUE(Shown(spinner.RectLoading[1]));
    EXPECT_FALSE(Shown(spinner.RectLoading[0]));
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    EXPECT_FALSE(SceneManager::IsLoading());
    // One "off" too many keeps the count at 0. If it fell to -1, the next "on" would only bring it
    // back to 0 and the spinner would stay hidden.
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(spinner.LoadingCount, 0);

    // An unmatched "off" left nothing behind: one "on" shows it again, and switches the look.
    SceneManager::SetLoading(true, LoadingType::SIMPLE, false);
    // The SIMPLE request is still open here; the newer BASIC request takes over the look without
    // waiting for it to end.
    SceneManager::SetLoading(true, LoadingType::BASIC, false);
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_TRUE(Shown(spinner.RectLoading[0]));
    EXPECT_FALSE(Shown(spinner.RectLoading[1]));
}

TEST_F(LoadingOverlays, TheBackgroundScreenShowsItsTextOverAnOptionalPicture) {
    EXPECT_FALSE(Cover().GetGameObject().ActiveSelf());
    SceneManager::SetBackgroundLoading("scene.loading.gacha", nullptr);
    EXPECT_TRUE(Cover().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(Cover().RectBG));
    // Without a picture the image is switched off and holds no sprite, while the text is still
    // shown.
    EXPECT_FALSE(Cover().ImageBG->Enabled());
    EXPECT_FALSE(Cover().ImageBG->GetSprite());
    EXPECT_EQ(Cover().TextDescription->GetText(), "scene.loading.gacha");

    auto picture = engine::Content::LoadResource<engine::Sprite>("sprite/white");
    ASSERT_TRUE(picture);
    // The cover is already up, so this call replaces the text and the picture in place without a
    // close in between.
    SceneManager::SetBackgroundLoading("scene.loading.lab", picture);
    EXPECT_TRUE(Cover().ImageBG->Enabled());
    EXPECT_EQ(Cover().ImageBG->GetSprite(), picture);
    EXPECT_EQ(Cover().TextDescription->GetText(), "scene.loading.lab");
    // Sized to the picture's pixels (4 x 4), then grown with its aspect kept to cover the canvas.
    const engine::Vector2 size = Cover().ImageBG->GetRectTransform()->SizeDelta();
    // A square that must cover a canvas wider than it is tall takes the canvas width for both
    // sides. A canvas of 1280 x 720 would give 1280 x 1280.
    EXPECT_EQ(size.x, Tonvale::UI::ScreenMetrics::Width());
    EXPECT_EQ(size.y, size.x);
}

TEST_F(LoadingOverlays, ClosingDuringTheOpeningClipWaitsForIt) {
    SceneManager::SetBackgroundLoading("scene.loading", nullptr);
    bool closed = false;
    // Started without waiting for it, so that the test can step through the clip; the flag turns
    // true when the close returns.
    engine::Run(Flagging(SceneManager::BackgroundLoadingClose(), &closed));
    // The opening clip lasts 0.3 s: the background stays until it has played.
    host.StepSeconds(0.2);
    // At 0.2 s the opening clip still has 0.1 s to run, so the close must not have returned.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(Shown(Cover().RectBG));
    ASSERT_TRUE(host.StepUntil([&] { return closed; }, 60));
    // By the time the close returns, the background and picture are hidden, but the cover object
    // itself is still active.
    EXPECT_FALSE(Shown(Cover().RectBG));
    EXPECT_FALSE(Cover().ImageBG->Enabled());
    // The closing clip still runs after the close has returned; then the cover goes.
    EXPECT_TRUE(Cover().GetGameObject().ActiveSelf());
    ASSERT_TRUE(host.StepUntil([&] { return !Cover().GetGameObject().ActiveSelf(); }, 60));
}

TEST_F(LoadingOverlays, ThePlayLoadingScreenShowsForATrackAndItsCloseEmptiesThePlayCaches) {
    auto& screen = *SceneManager::singleton->ControlGamePlayLoading;
    const std::string cover = tests::TestFolders::Content() + "/sprite/white.png";
    // The cover is placed at its cache path before loading, so that the screen can take it from
    // disk. The copy does not overwrite and would throw if a file were already there.
    std::filesystem::create_directories(std::filesystem::path(Tonvale::Api::ApiDownloadImageV2::CachePath("cover_1.png")).parent_path());
    std::filesystem::copy_file(cover, Tonvale::Api::ApiDownloadImageV2::CachePath("cover_1.png"));
    const Tonvale::Models::Track track(tests::ParsedJson(tests::nodes::Track({{"coverFileName", "cover_1.png"}})));

    // The waiting view of an album stage does not show the screen.
    ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::GamePlayLoadingWait({track}, 0, 7)));
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::GamePlayLoading(track)));
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    // Loading the track also put its cover texture into the pooling cache under its file name,
    // which gives the close below something to empty.
    EXPECT_TRUE(Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_1.png"));
    ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::GamePlayLoaidngAnimation()));

    // 800 mono samples at 8000 Hz make a silent clip of 0.1 s. The test puts it into the preview
    // cache by hand and keeps its own reference.
    auto preview = engine::AudioClip::FromSamples(std::vector<float>(800, 0.0f), 1, 8000, "preview");
    Tonvale::PlayPoolingHelper::GetDictionaryPreviewAudio()["preview.ogg"] = preview;
    ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::GamePlayLoadingOff()));
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Tonvale::PlayPoolingHelper::GetDictionaryCover().empty());
    EXPECT_TRUE(Tonvale::PlayPoolingHelper::GetDictionaryPreviewAudio().empty());
    // The clip object still exists through the test's reference, so this shows that the close
    // unloads the audio data as well as dropping the cache entry.
    EXPECT_FALSE(preview->IsLoaded());

    // The overload that takes a list of tracks shows the screen again after a close, with its
    // progress starting from zero.
    ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::GamePlayLoading({track}, 0, 7)));
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.Progress(), 0.0f);
}

}  // namespace
