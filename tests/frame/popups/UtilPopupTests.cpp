/*
 * Drives Util's guide, sign-in and story calls inside a stepped game host and checks which popups
 * PopupManager then holds. The base fixture registers the guide and lab story templates before it
 * starts the game, and the story fixture adds a user with one pack and one track, plus preview
 * audio in the download cache. Tests make a request, step some frames and then look at the popups,
 * because the state is read after the host has run. The story tests also run the task that Util
 * returns and watch a shared flag that tells when it has ended.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Content.h"
#include "engine/core/Task.h"
#include "features/lobby/tutorials/GuidePopups.h"
#include "features/lobby/tutorials/GuideTemplates.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/story/LabStoryTemplates.h"
#include "features/story/PopupLabStory.h"
#include "features/story/player/PopupStory2.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "models/lab/LabMission.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace {

using Tonvale::Guide;
using Tonvale::Util;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

class UtilPopups : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Both template sets go into the main registry before StartGame, so they are in place by
        // the time the first popup is requested.
        Tonvale::Lobby::RegisterGuideTemplates(engine::TemplateRegistry::Main());
        Tonvale::Story::RegisterLabStoryTemplates(engine::TemplateRegistry::Main());
        StartGame();
    }
    // Five frames are run after each request or close, so that the next check sees the settled
    // popup state and not the one of the calling frame.
    void Settle() { host.Step(5); }
    // The open popup of class T with the arguments it was opened with, or null.
    template <class T, class A>
    const A* OpenedWith() {
        // The cast gives null both when no T is open and when T was opened with arguments of
        // another type, so a test asserts on the result before it reads a field. The pointer does
        // not own the arguments; they are held by the popup, so read them before closing it.
        T* popup = PopupManager::GetPopupFromOpenPopup<T>();
        return popup ? dynamic_cast<const A*>(popup->OpenedWith.get()) : nullptr;
    }
    template <class T>
    void CloseOpen() {
        // The looked-up popup is passed on without a null check. Callers first assert that a popup
        // of this type is open.
        PopupManager::ClosePopup(PopupManager::GetPopupFromOpenPopup<T>());
        Settle();
    }
};

// Each guide is tied to a stored flag that is true until the guide has been shown. For every row
// the flag goes from true to false on the first call, and the popup count goes 1, 0 after closing,
// then 0 again after the second call.
TEST_F(UtilPopups, FirstTimeGuidesShowOnce) {
    struct Case {
        Guide guide;
        Tonvale::UserConfig::UserConfigBool* first;
    };
    const Case cases[] = {
        {Guide::ZOVE_CHAPTER_SELECT, &Tonvale::UserConfigs::ZoveChapterSelectGuideFirst},
        {Guide::ZOVE_PART_SELECT, &Tonvale::UserConfigs::ZovePartSelectGuideFirst},
        {Guide::ZOVE_STAGE_SELECT, &Tonvale::UserConfigs::ZoveStageSelectGuideFirst},
        {Guide::REZI_ALBUM, &Tonvale::UserConfigs::ReziAlbumGuideFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.guide));
        // Set here so that the row does not depend on what the setting held before the test.
        c.first->SetValue(true);
        Util::CheckAndShowGuide(c.guide);
        Settle();
        EXPECT_FALSE(c.first->Value());
        ASSERT_EQ(PopupManager::Count(), 1);
        // The first popup has to be gone before the second call, or the final count of 0 could not
        // tell whether that call opened anything.
        PopupManager::CloseAllPopup();
        Settle();
        Util::CheckAndShowGuide(c.guide);
        Settle();
        EXPECT_EQ(PopupManager::Count(), 0) << "the second call shows nothing";
    }
    // The loop left this flag false, so it is raised again; otherwise no guide would open and the
    // lookup below would return null.
    Tonvale::UserConfigs::ZoveChapterSelectGuideFirst.SetValue(true);
    Util::CheckAndShowGuide(Guide::ZOVE_CHAPTER_SELECT);
    Settle();
    const auto* guide = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGuideZoveChapterSelect>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->page, 0);
    PopupManager::CloseAllPopup();
    Settle();

    // These two guides open nothing through the first-time check, although GLOBALPLAYOPTION_OPTION
    // does open when it is requested directly with ShowGuide.
    Util::CheckAndShowGuide(Guide::HOME);
    Util::CheckAndShowGuide(Guide::GLOBALPLAYOPTION_OPTION);
    Settle();
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(UtilPopups, GuidesOnRequest) {
    // With this flag false CheckAndShowGuide would stay silent, so the guide opening below proves
    // that ShowGuide does not consult it.
    Tonvale::UserConfigs::ZovePartSelectGuideFirst.SetValue(false);
    // Shows one guide and reports whether the given check held while it was up. The answer is
    // stored before the popups are closed, since closing would turn it false. Closing after each
    // guide also lets the next call start from a count of zero, which the two Count() checks at
    // the end rely on.
    const auto shows = [&](Guide guide, auto isOpen) {
        Util::ShowGuide(guide);
        Settle();
        const bool open = isOpen();
        PopupManager::CloseAllPopup();
        Settle();
        return open;
    };
    using namespace Tonvale::UI;
    EXPECT_TRUE(shows(Guide::ZOVE_PART_SELECT, [] { return PopupManager::IsPopupOpend<PopupGuideZovePartSelect>(); }))
        << "without the first-time check";
    EXPECT_TRUE(shows(Guide::ZOVE_CHAPTER_SELECT, [] { return PopupManager::IsPopupOpend<PopupGuideZoveChapterSelect>(); }));
    EXPECT_TRUE(shows(Guide::ZOVE_STAGE_SELECT, [] { return PopupManager::IsPopupOpend<PopupGuideZoveStageSelect>(); }));
    EXPECT_TRUE(shows(Guide::GLOBALPLAYOPTION_OPTION,
                      [] { return PopupManager::IsPopupOpend<PopupGuideGlobalPlayOptionTooltipOption>(); }));
    EXPECT_TRUE(shows(Guide::GLOBALPLAYOPTION_PATTERN,
                      [] { return PopupManager::IsPopupOpend<PopupGuideGlobalPlayOptionTooltipPatternType>(); }));
    EXPECT_TRUE(shows(Guide::GLOBALPLAYOPTION_PLAYTYPE,
                      [] { return PopupManager::IsPopupOpend<PopupGuideGlobalPlayOptionTooltipPlayType>(); }));
    EXPECT_TRUE(shows(Guide::GLOBALPLAYOPTION_RATING,
                      [] { return PopupManager::IsPopupOpend<PopupGuideGlobalPlayOptionTooltipRatingApply>(); }));
    // The negative cases count popups of every type, so a wrong popup would fail them as well as
    // the expected one.
    EXPECT_FALSE(shows(Guide::REZI_ALBUM, [] { return PopupManager::Count() > 0; })) << "the album guide is first-time only";
    EXPECT_FALSE(shows(Guide::HOME, [] { return PopupManager::Count() > 0; }));
}

TEST_F(UtilPopups, SignInPopup) {
    Util::Login();
    Settle();
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
}

class UtilStories : public UtilPopups {
protected:
    void SetUp() override {
        UtilPopups::SetUp();
        // The records share their numbers on purpose: the pack has pk 7, the track has PackPk 7
        // and stageNum 2, and Mission() defaults to pack 7 and order 2.
        auto user = std::make_shared<Tonvale::User>();
        user->Packs = std::make_shared<const std::vector<Tonvale::Models::Pack>>(std::vector<Tonvale::Models::Pack>{
            Tonvale::Models::Pack(tests::ParsedJson(tests::nodes::Pack({{"pk", 7}, {"packItemKey", "Pack.Lab"}})))});
        user->Tracks = std::make_shared<const std::vector<Tonvale::Models::Track>>(std::vector<Tonvale::Models::Track>{
            Tonvale::Models::Track(tests::ParsedJson(
                tests::nodes::Track({{"pk", 1}, {"PackPk", 7}, {"stageNum", 2}, {"audioPreviewFileName", "stage2.ogg"}})))});
        Tonvale::Global::SetUser(user);
        // The previews come from the download cache.
        const auto ogg = std::filesystem::path(engine::Content::ContentFolder()) / "bgm" / "lobby.ogg";
        // The same lobby clip is stored under both names, because the tests check whether a
        // preview plays and not what it sounds like. The first name is the track's
        // audioPreviewFileName. Overwriting lets the setup run again for the next test, where
        // copy_file would otherwise throw on a file that already exists.
        for (const char* name : {"stage2.ogg", "calm"}) {
            const std::filesystem::path cached = Tonvale::Api::ApiDownloadTrackMp3::CachePath(name);
            std::filesystem::create_directories(cached.parent_path());
            std::filesystem::copy_file(ogg, cached, std::filesystem::copy_options::overwrite_existing);
        }
    }
    // Builds a mission from a JSON record, so the category string passes through the model's own
    // parsing. The default order and pack match the fixture's track and pack.
    static Tonvale::Models::LabMission Mission(const char* category, int order = 2, int64_t pack = 7) {
        return Tonvale::Models::LabMission(tests::ParsedJson(
            tests::nodes::LabMission({{"pk", 1}, {"PackPk", pack}, {"order", order}, {"storyCategory", category}})));
    }
    // Starts the story and steps until its popup is open.
    bool Start(const Tonvale::Models::LabMission& mission) {
        engine::Run(frametest::Flagging(Util::ShowStoryPopup(mission), &ended));
        // Stops at the first open popup, at the end of the story, or after 200 rounds. Each round
        // gives the HTTP client a short time to work before the frame is stepped. The result is
        // true for exactly one open popup, so a story that ends without showing anything returns
        // false.
        for (int i = 0; i < 200 && PopupManager::Count() == 0 && !ended; ++i) {
            platform::HttpClient::Main().WaitForActivity(5);
            host.Step();
        }
        return PopupManager::Count() == 1;
    }
    // Set when the story's task ends. It is a member because the task keeps its address after
    // Start has returned. Start does not clear it, so a test that starts another story resets it
    // first; a leftover true would end the stepping loop before its first round.
    bool ended = false;
};

TEST_F(UtilStories, LabStoriesPlayTheirMusicAndWaitForThePopup) {
    const auto mission = Mission("journal", 3);
    // Checked first, so that a mistake in the record's keys shows up here and not as a puzzling
    // popup failure further down.
    ASSERT_EQ(mission.StoryCategory, Tonvale::Models::LabMissionStoryCategory::LAB_TYPE) << "the fixture's keys";
    ASSERT_EQ(mission.PackID, 7);
    ASSERT_TRUE(Start(mission));
    const auto* args = OpenedWith<Tonvale::UI::PopupLabStory, Tonvale::UI::PopupLabStoryArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->Preposition, "labstory");
    // "Pack.Lab" is split at the dot and its second part is put in lower case, which gives "lab".
    EXPECT_EQ(args->PackKey, "lab") << "the pack item key's second part";
    EXPECT_EQ(args->Chapter, 3);
    EXPECT_FALSE(args->UseCalmBGM);
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
    EXPECT_EQ(SceneManager::singleton->prevBgm, "bgm/rozezuz");
    // Three more frames with the popup still open must not end the task; closing the popup is what
    // releases it.
    host.Step(3);
    EXPECT_FALSE(ended) << "the story waits for its popup";
    CloseOpen<Tonvale::UI::PopupLabStory>();
    EXPECT_TRUE(ended);

    ended = false;
    // The calm category opens the same popup type, and the calm music argument is what differs
    // from the first half.
    ASSERT_TRUE(Start(Mission("calm_journal")));
    args = OpenedWith<Tonvale::UI::PopupLabStory, Tonvale::UI::PopupLabStoryArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_TRUE(args->UseCalmBGM);
    CloseOpen<Tonvale::UI::PopupLabStory>();
    EXPECT_TRUE(ended);
}

TEST_F(UtilStories, SimulationsPlayAPreviewUnderTheStoryPlayer) {
    // A row of the story, so that it stays open until the test closes it.
    const std::string row = "key,en\nlabstory.Lab.2.0.stop.await.sleep.10,-\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(row.data()), row.size()});
    for (const char* category : {"simulation", "calm_simulation"}) {
        SCOPED_TRACE(category);
        ended = false;
        // Music has to be playing beforehand, so that the checks can see it stop for the preview
        // and come back once the popup is closed.
        SceneManager::PlayBGM("bgm/lobby");
        ASSERT_TRUE(Start(Mission(category)));
        const auto* story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->StoryKey, "labstory.Lab.2") << "the lab's pack and the mission's order";
        EXPECT_TRUE(story->isScenePreviewPlaying);
        EXPECT_TRUE(story->isCanSkip);
        EXPECT_TRUE(SceneManager::IsPreviewPlaying());
        EXPECT_FALSE(SceneManager::IsBGMPlaying());
        CloseOpen<Tonvale::UI::PopupStory2>();
        EXPECT_TRUE(ended);
        EXPECT_FALSE(SceneManager::IsPreviewPlaying());
        EXPECT_TRUE(SceneManager::IsBGMPlaying());
    }
}

TEST_F(UtilStories, NothingToShow) {
    // Two categories without a story, and a journal whose pack 99 is not among the user's packs.
    for (const auto& mission : {Mission("none"), Mission("article"), Mission("journal", 2, 99)}) {
        SCOPED_TRACE(static_cast<int>(mission.StoryCategory));
        ended = false;
        EXPECT_FALSE(Start(mission));
        // Start also returns false when it runs out of rounds; the flag shows that the story
        // really ended by itself.
        EXPECT_TRUE(ended);
    }
}

}  // namespace
