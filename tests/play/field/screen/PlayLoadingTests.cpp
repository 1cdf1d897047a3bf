/*
 * Tests the screens shown before a play starts: the loading screen with its album strip, the
 * choice and playback of opening animations, and an older loading bar. The loading screen tests
 * share a fixture that puts cover files in the download cache, gives the user an album and builds
 * the screen. SetLoading, or SetLoadingWait followed by PlayAnimationLoading, brings the screen
 * up, and CloseLoading takes it down. Screen setup and openings run as tasks, so the tests step a
 * host with a fixed frame time and then read the state of the UI objects.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "frame/AsyncTestKit.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "play/field/screen/ControlGameLoadingProgress.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"
#include "play/field/screen/ControlGamePlayLoading.h"
#include "play/field/screen/ControlGamePlayOpening.h"
#include "play/field/screen/ControlGamePlayOpeningItem.h"
#include "play/field/screen/ControlIngameLoading.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace {

using Tonvale::GamePlayOpeningType;
using Tonvale::Helper::ReziAlbumHelper;
using Tonvale::Models::PlayType;
using Tonvale::UI::ControlGameLoadingProgressItem;
using Tonvale::UI::ControlGamePlayLoading;
using Tonvale::UI::ControlGamePlayOpening;

// Covers cover_1.png .. cover_3.png are in the download cache; album 5 has the charts 21, 22, 23 and
// hides the cover of the charts in `hiddenCovers`.
class PlayLoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        for (int i = 1; i <= 3; ++i) {
            const std::string path = Tonvale::Api::ApiDownloadImageV2::CachePath("cover_" + std::to_string(i) + ".png");
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // The three covers are copies of one white image, so the tests tell them apart by
            // their cached texture objects and not by their pixels. Overwriting lets the copy
            // succeed when an earlier test has already left the file there.
            std::filesystem::copy_file(tests::TestFolders::Content() + "/sprite/white.png", path,
                                       std::filesystem::copy_options::overwrite_existing);
            tracks.emplace_back(tests::ParsedJson(tests::nodes::Track(
                {{"pk", 10 + i}, {"title", "Song " + std::to_string(i)}, {"coverFileName", "cover_" + std::to_string(i) + ".png"}})));
        }
        user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
        SetAlbum({23});
        screenObject = engine::Build("ControlGamePlayLoading", ControlGamePlayLoading::BuildTemplate);
        screen = screenObject->GetComponent<ControlGamePlayLoading>();
    }
    // Swaps in a new list holding one album, whose charts 21, 22 and 23 line up with the stage
    // indexes 0, 1 and 2; an empty argument hides no cover.
    void SetAlbum(const std::vector<int>& hiddenCovers) {
        std::vector<Tonvale::Models::Album> albums;
        albums.emplace_back(tests::ParsedJson(tests::nodes::Album(
            {{"pk", 5}, {"mapCount", 3}, {"mapPk1", 21}, {"mapPk2", 22}, {"mapPk3", 23}, {"hiddenCoverMapPks", hiddenCovers}})));
        user->Albums = std::make_shared<const std::vector<Tonvale::Models::Album>>(std::move(albums));
    }
    // Callers assert the result, since the checks after it need the finished screen.
    bool Run(engine::Task<void> task) { return frametest::RunToEnd(host, std::move(task), 200); }
    ControlGameLoadingProgressItem& Mark(size_t i) { return *screen->ControlGameLoadingProgress->ControlGameLoadingProgressItems[i]; }
    std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text) const { return text->GetText(); }

    engine::TestHost host{0.05};
    std::vector<Tonvale::Models::Track> tracks;
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> screenObject;
    engine::Ref<ControlGamePlayLoading> screen;
};

TEST_F(PlayLoadingScreen, TheBarAndItsPercentFollowTheProgressInWholePercents) {
    struct ProgressCase { float progress; const char* text; };
    // The percent is cut, not rounded: 0.999 shows 99% and 0.014 shows 1%, while the fill keeps
    // the exact fraction. Going from 1.0 down to 0.0 also shows that the bar may move back.
    const ProgressCase cases[] = {{0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.014f, "1%"}};
    screenObject->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        screen->Progress(c.progress);
        EXPECT_EQ(Text(screen->TextPercent), c.text);
        EXPECT_FLOAT_EQ(screen->ImageLoadingFill->FillAmount(), c.progress);
    }
}

TEST_F(PlayLoadingScreen, TheOneTrackScreenShowsTheTiledCoverWithoutTheStripAndItsCloseFreesThePlayCaches) {
    // A leftover progress is set first so that the 0 read after SetLoading must come from its
    // reset.
    screen->Progress(0.7f);
    ASSERT_TRUE(Run(screen->SetLoading(tracks[0])));
    EXPECT_TRUE(screenObject->ActiveSelf());
    EXPECT_EQ(screen->Progress(), 0.0f);
    EXPECT_EQ(Text(screen->TextTitle), "Song 1");
    EXPECT_EQ(Text(screen->TextArtist), tracks[0].Artist.Name);
    EXPECT_FALSE(screen->ControlGameLoadingProgress->GetGameObject().ActiveSelf());
    const auto cover = Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_1.png");
    ASSERT_TRUE(cover);
    EXPECT_EQ(screen->ImageBG->texture, cover);
    EXPECT_EQ(screen->ImageCenter->texture, cover);
    EXPECT_EQ(cover->wrapMode, engine::TextureWrapMode::Repeat);
    // The appearance has played to its end by the time the setup ends.
    EXPECT_FALSE(screen->AnimationController->IsPlaying());

    ASSERT_TRUE(Run(screen->CloseLoading()));
    EXPECT_FALSE(screenObject->ActiveSelf());
    // The images must let go of the texture when the cover dictionary is emptied, or they would go
    // on referring to a cover the cache has dropped.
    EXPECT_FALSE(screen->ImageBG->texture);
    EXPECT_FALSE(screen->ImageCenter->texture);
    EXPECT_TRUE(Tonvale::PlayPoolingHelper::GetDictionaryCover().empty());
}

TEST_F(PlayLoadingScreen, AnAlbumStripOfThreeStagesAtTheSecondHidesTheCoverOfAHiddenStageAhead) {
    // Stage indexes start at 0, so 1 is the second stage of album 5. The line between three marks
    // has two sections and one of them is done, which gives the fill of 0.5.
    ASSERT_TRUE(Run(screen->SetLoading(tracks, 1, 5)));
    const auto& strip = *screen->ControlGameLoadingProgress;
    EXPECT_TRUE(strip.GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(screen->TextTitle), "Song 2");
    EXPECT_FLOAT_EQ(strip.RectBG->SizeDelta().x, 450.0f);
    EXPECT_FLOAT_EQ(strip.RectBG->SizeDelta().y, 120.0f);
    EXPECT_FLOAT_EQ(strip.ImageProgress->FillAmount(), 0.5f);
    // Marks up to and including the current stage are active, and the position marker sits on the
    // current one alone.
    const engine::Color expectedColours[] = {ReziAlbumHelper::ColorProgressActive, ReziAlbumHelper::ColorProgressActive,
                                             ReziAlbumHelper::ColorProgressDisabled};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Mark(i).GetGameObject().ActiveSelf());
        EXPECT_EQ(Mark(i).ImageProgressState->color, expectedColours[i]);
        EXPECT_EQ(Mark(i).RectCurentPosition->GetGameObject().ActiveSelf(), i == 1);
    }
    EXPECT_EQ(Mark(0).ImageCover->texture, Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_1.png"));
    EXPECT_EQ(Mark(1).ImageCover->texture, Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_2.png"));
    EXPECT_EQ(Mark(2).ImageCover->texture, Mark(2).SpriteHidden->GetTexture());
    // The hidden cover is not even loaded, as opposed to loaded and covered up.
    EXPECT_FALSE(Tonvale::PlayPoolingHelper::GetDictionaryCover().contains("cover_3.png"));
    for (size_t i = 3; i < strip.ControlGameLoadingProgressItems.size(); ++i) EXPECT_FALSE(Mark(i).GetGameObject().ActiveSelf());
    // The strip slides in from 150 above with the appearance.
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(strip.RectMain->LocalPosition().y, 0.0f);
}

TEST_F(PlayLoadingScreen, AHiddenCoverShowsOnceItsStageIsReachedOrWhenTheAlbumDoesNotHideIt) {
    // Chart 23 is still listed as hidden, but its stage is now the current one, so the cover
    // shows. Both sections are done: 2 / 2 = 1.0.
    ASSERT_TRUE(Run(screen->SetLoading(tracks, 2, 5)));
    EXPECT_EQ(Mark(2).ImageCover->texture, Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_3.png"));
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->ImageProgress->FillAmount(), 1.0f);
    // Closing empties the cover dictionary, so the next screen has to bring cover 3 in anew.
    ASSERT_TRUE(Run(screen->CloseLoading()));

    SetAlbum({});
    ASSERT_TRUE(Run(screen->SetLoading(tracks, 0, 5)));
    EXPECT_EQ(Mark(2).ImageCover->texture, Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_3.png"));
    // Showing the cover does not mark the stage as reached: index 2 is still ahead of stage 0.
    EXPECT_EQ(Mark(2).ImageProgressState->color, ReziAlbumHelper::ColorProgressDisabled);
}

TEST_F(PlayLoadingScreen, AnAlbumOfOneStageHasTheNarrowestStripAndAnEmptyLine) {
    ASSERT_TRUE(Run(screen->SetLoading({tracks[0]}, 0, 5)));
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->RectBG->SizeDelta().x, 230.0f);
    // One mark leaves no section to divide by, 0 / 0 in the ratio used above, and the fill must
    // still come out as a plain 0.
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->ImageProgress->FillAmount(), 0.0f);
    EXPECT_FALSE(Mark(1).GetGameObject().ActiveSelf());
}

TEST_F(PlayLoadingScreen, APreparedScreenStaysHiddenUntilItsAppearanceIsPlayed) {
    // This call fills in the title, cover and strip but leaves the object inactive and the strip
    // 150 above its resting place, so the screen can be prepared ahead of time.
    ASSERT_TRUE(Run(screen->SetLoadingWait(tracks, 0, 5)));
    EXPECT_FALSE(screenObject->ActiveSelf());
    EXPECT_EQ(Text(screen->TextTitle), "Song 1");
    EXPECT_EQ(screen->ImageCenter->texture, Tonvale::PlayPoolingHelper::GetCoverTexture2D("cover_1.png"));
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->RectMain->LocalPosition().y, 150.0f);

    ASSERT_TRUE(Run(screen->PlayAnimationLoading()));
    EXPECT_TRUE(screenObject->ActiveSelf());
    host.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->RectMain->LocalPosition().y, 0.0f);
    // Closing slides the strip back out.
    ASSERT_TRUE(Run(screen->CloseLoading()));
    // The strip may still be moving when CloseLoading ends, so the host runs on for another 0.6
    // seconds.
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(screen->ControlGameLoadingProgress->RectMain->LocalPosition().y, 150.0f);
}

TEST_F(PlayLoadingScreen, AStagePastTheAlbumIsRefused) {
    // Three tracks allow the indexes 0 to 2. With 3 the task still ends normally; the sign of the
    // refusal is the object that stays inactive.
    ASSERT_TRUE(Run(screen->SetLoading(tracks, 3, 5)));
    EXPECT_FALSE(screenObject->ActiveSelf());
}

// One row of the choice table. Album type 1 stands for a challenge album and 0 for a normal one.
struct OpeningCase {
    PlayType playType;
    int albumType;  // -1: no album
    int difficulty;
    int stage;
    bool lunatic;
    GamePlayOpeningType expected;
};

TEST(PlayOpeningChoice, AChallengeAlbumOpensByItsDifficultyAndEveryOtherPlayByLunaticMode) {
    // With difficulty 12 the stage picks the opening, and the row with index 4 shows that stages
    // past 2 also count as the last. Some challenge rows set lunatic to true to show that the flag
    // has no say there.
    const OpeningCase cases[] = {
        {PlayType::FREE_PLAY, -1, 0, 0, true, GamePlayOpeningType::LUNATIC},
        {PlayType::FREE_PLAY, -1, 0, 0, false, GamePlayOpeningType::ASTRAL_LINK_IN},
        {PlayType::REZI_ALBUM, 1, 12, 0, false, GamePlayOpeningType::REZI_ALBUM_FIRST_STAGE},
        {PlayType::REZI_ALBUM, 1, 12, 1, true, GamePlayOpeningType::REZI_ALBUM_SECOND_STAGE},
        {PlayType::REZI_ALBUM, 1, 12, 2, false, GamePlayOpeningType::REZI_ALBUM_LAST_STAGE},
        {PlayType::REZI_ALBUM, 1, 12, 4, false, GamePlayOpeningType::REZI_ALBUM_LAST_STAGE},
        {PlayType::REZI_ALBUM, 1, 11, 0, true, GamePlayOpeningType::REZI_ALBUM_INVITATION},
        {PlayType::REZI_ALBUM, 1, 10, 1, false, GamePlayOpeningType::REZI_ALBUM_LAST_TRAIL},
        {PlayType::REZI_ALBUM, 1, 3, 1, true, GamePlayOpeningType::REZI_ALBUM_TRIAL},
        // A normal album opens like any other play.
        {PlayType::REZI_ALBUM, 0, 12, 0, true, GamePlayOpeningType::LUNATIC},
        {PlayType::REZI_ALBUM, 0, 12, 0, false, GamePlayOpeningType::ASTRAL_LINK_IN},
        {PlayType::REZI_ALBUM, -1, 0, 0, false, GamePlayOpeningType::ASTRAL_LINK_IN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        // Stays null when the row has no album, and that null goes straight to GetOpeningType,
        // which must then fall back to the rule for other plays.
        std::unique_ptr<Tonvale::Models::Album> album;
        if (c.albumType >= 0)
            album = std::make_unique<Tonvale::Models::Album>(
                tests::ParsedJson(tests::nodes::Album({{"type", c.albumType}, {"difficulty", c.difficulty}})));
        EXPECT_EQ(ControlGamePlayOpening::GetOpeningType(c.playType, album.get(), c.stage, c.lunatic), c.expected);
    }
}

// Half a second that moves the opening's object from x 0 to x 100.
constexpr const char* kOpeningClip = R"({"name": "OPENING", "length": 0.5,
  "curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [0.5, 100]]}]})";

TEST(PlayOpenings, AnOpeningIsShownOnlyWhileItsClipPlays) {
    engine::TestHost host{0.05};
    VodiVoza::LoomTask::Init();
    auto holder = engine::GameObject::Create("ControlGamePlayOpening");
    auto& openings = holder->AddComponent<ControlGamePlayOpening>();
    std::vector<Tonvale::UI::ControlGamePlayOpeningAnimation*> items;
    // The list position is the opening type, so the order of adding matters: LUNATIC is found at
    // index 1 below, and the eight entries cover types 0 to 7.
    for (int i = 0; i < 8; ++i) {
        auto object = engine::GameObject::Create("Opening" + std::to_string(i), holder.Get());
        auto& animation = object->AddComponent<engine::Animation>();
        animation.AddClip(engine::AnimationClip::FromJson(kOpeningClip));
        auto& controller = object->AddComponent<AnimationController>();
        controller.currentClipName = "OPENING";
        auto& item = i == 1 ? object->AddComponent<Tonvale::UI::ControlGamePlayLunaticOpening>()
                            : object->AddComponent<Tonvale::UI::ControlGamePlayOpeningAnimation>();
        item.AnimationOpening = &controller;
        openings.OpeningList.emplace_back(&item);
        items.push_back(&item);
    }
    openings.InitOpening();
    for (auto* item : items) EXPECT_FALSE(item->GetGameObject().ActiveSelf());

    bool done = false;
    engine::Run(frametest::Flagging(openings.PlayOpening(static_cast<int>(GamePlayOpeningType::LUNATIC)), &done));
    // Four steps of 0.05 make 0.2 seconds of the 0.5 second clip, so the object has moved and the
    // task is still running.
    host.Step(4);
    EXPECT_TRUE(items[1]->GetGameObject().ActiveSelf());
    EXPECT_GT(items[1]->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(host.StepUntil([&] { return done; }, 40));
    EXPECT_FALSE(items[1]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(items[1]->GetTransform().LocalPosition().x, 100.0f);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->GetGameObject().ActiveSelf(), false) << i;

    // A type without an opening ends at once.
    done = false;
    // Index 8 is one past the last entry. No step follows, so the task must have ended inside Run.
    engine::Run(frametest::Flagging(openings.PlayOpening(8), &done));
    EXPECT_TRUE(done);
}

TEST(OlderPlayLoading, OnceHiddenItDrivesItsPhaseOverItsDurationAndGoes) {
    engine::TestHost host{0.25};
    auto object = engine::GameObject::CreateUI("ControlIngameLoading");
    auto& animator = object->AddComponent<engine::Animator>();
    auto fill = engine::GameObject::CreateUI("Fill", object.Get());
    auto& loading = object->AddComponent<Tonvale::UI::ControlIngameLoading>();
    loading.ImageLoadingFill = &fill->AddComponent<engine::Image>();
    loading.AnimatorMain = &animator;
    loading.Progress(0.4f);
    host.Step();
    EXPECT_FLOAT_EQ(loading.ImageLoadingFill->FillAmount(), 0.4f);
    // Hiding starts a closing phase and does not switch the object off at once: two steps of 0.25
    // seconds bring phase to 0.5, and after four, a full second, the object is inactive.
    loading.Hide();
    EXPECT_FLOAT_EQ(loading.ImageLoadingFill->FillAmount(), 0.0f);
    host.Step(2);
    EXPECT_FLOAT_EQ(animator.GetFloat("phase"), 0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    host.Step(2);
    EXPECT_FALSE(object->ActiveSelf());
    // The bar no longer follows the progress.
    loading.Progress(0.9f);
    EXPECT_FLOAT_EQ(loading.ImageLoadingFill->FillAmount(), 0.0f);
}

}  // namespace
