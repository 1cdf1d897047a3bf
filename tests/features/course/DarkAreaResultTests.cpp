// The course result scene opened with the parameters a course's end writes: the course figures, the
// stage rows, the gains over the course and chart bests, the reward box, the season's cumulated score, the
// unlocked-chart toasts and a stage the catalogue lacks.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "features/course/AstralBonusHelper.h"
#include "features/course/ControlDarkAreaResultItem.h"
#include "features/course/SceneDarkAreaResult.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Util.h"
#include "frame/toasts/ToastMessage.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/UpdatedUserItem.h"
#include "net/ApiTestKit.h"
#include "play/JudgementScript.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UI::SceneDarkAreaResult;
using VodiVoza::UI::SceneParameters;
namespace nodes = tests::nodes;

template <class T>
T Read(const Json& node) {
    // The parsed document is a temporary that lives until this return expression ends, so T has to
    // take what it needs from the reader inside its constructor.
    return T(tests::ParsedJson(node).Reader());
}

// A stage cleared with every note perfect.
std::shared_ptr<Tonvale::IngameLogic> Stage(int32_t perfect, double score, int32_t maxCombo) {
    // The chart holds a single note and is not played; the figures are written in afterwards. Each
    // perfect is worth 100 points on the result rows, so 6000 gives 600,000. The score argument is
    // the rate, with a million for 100%, so 989999.7 shows as 98.99%.
    auto logic = std::make_shared<Tonvale::IngameLogic>(Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig,
                                                        std::make_shared<Tonvale::PatternMap>(tests::ChartBytes({tests::Bpm(0, 120000, 4), tests::Note(1000, 0)}),
                                                                                              Tonvale::GameMode::NONE),
                                                        5);
    logic->SetClearScore(perfect, 0);
    // Assigned after SetClearScore, so these values stand whatever that call leaves behind.
    logic->Score = score;
    logic->MaxCombo = maxCombo;
    return logic;
}

// Charts 11 (track 1, mode 0), 12 (track 2, mode 5) and 13 (track 3, mode 3) of the catalogue.
class DarkAreaResult : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.one");
        world.AddTrack(1, 1, "Dawn");
        world.AddTrack(2, 1, "Dusk");
        world.AddTrack(3, 1, "Night");
        world.AddMap(11, 1, 0, 5);
        world.AddMap(12, 2, 5, 9);
        world.AddMap(13, 3, 3, 7);
        user = world.Publish();
        user->Token = "tok";
        // With this static flag off the scene shows a dash in place of the cumulated score, so it
        // has to be on before a scene opens.
        Tonvale::Helper::AstralBonusHelper::SeasonProgressing = true;
    }
    void TearDown() override {
        // The flag outlives the fixture, so it is turned off again for the tests that follow.
        Tonvale::Helper::AstralBonusHelper::SeasonProgressing = false;
        ApiTest::TearDown();
    }

    // Two stages of 6,000 and 4,000 perfects (1,000,000 points), rates 989,999.7 and 970,000.2, a new
    // chart record on the first, five rewards and a season total of 1,200,000.
    std::shared_ptr<SceneParameters> Bag(int64_t cumulated = 1200000, bool withBests = true, std::vector<bool> news = {true, false}) {
        auto bag = SceneParameters::Create();
        std::vector<std::shared_ptr<Tonvale::IngameLogic>> logics = {Stage(6000, 989999.7, 800), Stage(4000, 970000.2, 321)};
        // Three tracks against two logics stand for a course that ended after its second stage;
        // the third row stays hidden.
        std::vector<Tonvale::Models::CourseTrack> tracks = {Tonvale::Models::CourseTrack(11), Tonvale::Models::CourseTrack(12),
                                                          Tonvale::Models::CourseTrack(13)};
        std::vector<Tonvale::Models::UpdatedUserItem> rewards;
        for (int pk = 1; pk <= 5; ++pk) rewards.push_back(Read<Tonvale::Models::UpdatedUserItem>(nodes::UpdatedUserItem({{"pk", pk}, {"ItemPk", pk}}, {})));
        bag->AddData("ingameLogics", logics)
            .AddData("courseTracks", tracks)
            .AddData("endState", Tonvale::IngameEndState::CLEAR)
            .AddData("darkAreaIsNewRecord", true);
        // Without bests both keys stay out of the bag, so the scene has to cope with parameters
        // that were not added.
        if (withBests) {
            bag->AddData("darkAreaBestRecord", Read<Tonvale::Models::DarkAreaRecord>(nodes::DarkAreaRecord({{"pk", 9}, {"avgRate", 979999}, {"totalScore", 1000000}})))
                .AddData("previousDarkAreaBestRecord", Read<Tonvale::Models::DarkAreaRecord>(
                                                           nodes::DarkAreaRecord({{"pk", 8}, {"avgRate", 900000}, {"totalScore", 990000}, {"totalMaxCombo", 400}})));
        }
        // Records and flags are matched by position: the first flag belongs to chart 11, the
        // second to chart 12. A longer flag list therefore has entries without a record.
        bag->AddData("challengeRecords", std::vector<Tonvale::Models::ChallengeRecord>{Read<Tonvale::Models::ChallengeRecord>(
                                             nodes::ChallengeRecord({{"MapPk", 11}, {"TrackPk", 1}, {"rate", 962500}, {"score", 91000}})),
                                                                                        Read<Tonvale::Models::ChallengeRecord>(
                                             nodes::ChallengeRecord({{"MapPk", 12}, {"TrackPk", 2}, {"rate", 970000}, {"score", 40000}}))})
            .AddData("challengeRecordIsNews", news)
            .AddData("updatedUserItems", rewards)
            .AddData("unlockedCharts", std::vector<Tonvale::Models::UnlockedChart>{Read<Tonvale::Models::UnlockedChart>(Json{{"TrackPk", 3}, {"mode", 5}})})
            .AddData("totalAccScore", cumulated)
            .AddData("lunaticMode", false);
        return bag;
    }

    // Opens the scene and steps until its build-up has ended and the counters have stopped. The build-up
    // counts for thousands of frames once its pictures have loaded, which come in real time: a loaded machine
    // takes more frames before it starts.
    SceneDarkAreaResult* Open(std::shared_ptr<SceneParameters> bag) {
        VodiVoza::UI::SceneManager::SceneTo<SceneDarkAreaResult>(std::move(bag));
        // The scene may not be current yet in the early frames, hence the null test first. A
        // filled cumulated text and a lifted touch blocker together mark the end of the build-up.
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneDarkAreaResult>();
            return scene && scene->TextCumulationScore && !scene->TextCumulationScore->GetText().empty() &&
                   !scene->ControlPreventTouch->IsPreventActive();
        }, 6000);
        host.Step(90);
        // Null tells the caller that the wait ran out, so callers assert on it before reading the
        // scene.
        return ready ? Current<SceneDarkAreaResult>() : nullptr;
    }

    static std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text) { return text ? text->GetText() : std::string("(none)"); }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(DarkAreaResult, TheCourseFiguresComeFromItsStagesAndTheGainsFromThePreviousBest) {
    // The chart best has to be in place before the scene opens, as the scene overwrites it with
    // the new record. Against it the first row gains 962,500 - 950,000 = 12,500, shown as +1.25%,
    // and 91,000 - 90,000 = 1,000 points.
    user->BestMapRecords = tests::nodes::Records<Tonvale::Models::ChallengeRecord>(
        R"([{"MapPk": 11, "TrackPk": 1, "score": 90000, "rate": 950000}])", tests::nodes::ChallengeRecord);
    SceneDarkAreaResult* scene = Open(Bag());
    ASSERT_NE(scene, nullptr);
    // The mean of 989,999.7 and 970,000.2 is 979,999.95 and is cut, not rounded, to 979,999. The
    // text cuts again, to 97.99%, where rounding would show 98%.
    EXPECT_EQ(scene->avgRate, 979999);
    EXPECT_EQ(scene->result, 6);
    EXPECT_EQ(scene->ImageRank->GetSprite(), scene->SpriteResults[6]);
    EXPECT_EQ(Text(scene->TextRate), "97.99%");
    EXPECT_EQ(scene->totalScore, 1000000);
    EXPECT_EQ(Text(scene->TextScore), "1,000,000");
    EXPECT_EQ(Text(scene->TextMaxCombo), "321") << "the last stage's max combo";
    // Gains over the best from before the run: 979,999 - 900,000, 1,000,000 - 990,000; no combo gain.
    EXPECT_TRUE(scene->RectNewRecord->ActiveSelf());
    EXPECT_EQ(Text(scene->TextNewRecordRate), "7.99%");
    EXPECT_EQ(Text(scene->TextNewRecordScore), "10,000");
    // The previous best had a combo of 400 against 321 now, and a loss is left blank, not shown as
    // a negative number.
    EXPECT_EQ(Text(scene->TextNewRecordMaxCombo), "");
    // The best record of the bag, number 9, is now the user's stored one.
    ASSERT_TRUE(user->DarkAreaBestRecord);
    EXPECT_EQ(user->DarkAreaBestRecord->RecordID, 9);
    EXPECT_FLOAT_EQ(scene->RectRewardBox->SizeDelta().x, 664.0f);
    // Its caption stays within the box as it widens.
    const engine::GameObject* caption = scene->RectRewardBox->GetGameObject().Find("RewardsCaption");
    ASSERT_NE(caption, nullptr);
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to test
    // that the caption lies within the box.
    engine::Vector3 box[4];
    engine::Vector3 words[4];
    scene->RectRewardBox->GetWorldCorners(box);
    engine::RectTransformOf(*caption)->GetWorldCorners(words);
    EXPECT_GE(words[0].x, box[0].x);
    EXPECT_LE(words[2].x, box[2].x);
    EXPECT_GE(words[0].y, box[0].y);
    EXPECT_LE(words[2].y, box[2].y);

    ASSERT_EQ(scene->ResultItems.size(), 3u);
    EXPECT_TRUE(scene->ResultItems[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->ResultItems[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene->ResultItems[2]->GetGameObject().ActiveSelf()) << "a course that ended after two stages";
    const auto& first = *scene->ResultItems[0];
    EXPECT_EQ(Text(first.TextTitle), "Dawn");
    EXPECT_EQ(Text(first.TextRate), "98.99%");
    EXPECT_EQ(Text(first.TextScore), "600,000");
    EXPECT_TRUE(first.RectNewRecordRate->ActiveSelf());
    EXPECT_EQ(Text(first.TextNewRecordRate), "+1.25%");
    EXPECT_TRUE(first.RectNewRecordScore->ActiveSelf());
    EXPECT_EQ(Text(first.TextNewRecordScore), "+1,000");
    const auto& second = *scene->ResultItems[1];
    EXPECT_FALSE(second.RectNewRecordRate->ActiveSelf()) << "its record is not new";
    // Only the new chart record is stored, after the rows took their gains.
    const Tonvale::Models::ChallengeRecord* stored =
        Tonvale::FirstOf(user->BestMapRecords, [](const Tonvale::Models::ChallengeRecord& r) { return r.MapID == 11; });
    // The search yields null when chart 11 has no record, so this comes before the rate is read.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Rate, 962500);

    // 1,200,000 of 1,000,000: 120 in the blue form; the clone without its colour.
    const std::string detail = Tonvale::L::Get("scene.darkareareult.cumulatingscore", "<color=#0080FF>120%▲</color>");
    EXPECT_TRUE(scene->RectCumulatingDetail->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(scene->TextCumulatingDetail), detail);
    // The clone repeats the text with the colour tags taken out; the wording and the 120% stay the
    // same.
    EXPECT_EQ(Text(scene->TextCumulatingDetailClone), Tonvale::Util::RemoveRichTextColor(detail));
    EXPECT_EQ(Text(scene->TextCumulatingDetailClone).find("<color"), std::string::npos);
    EXPECT_EQ(Text(scene->TextCumulationScore), "1,200,000");

    const std::string shot = tests::TestFolders::Root() + "/darkarea-result.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(shot));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/darkarea-result.png");
}

TEST_F(DarkAreaResult, TheCumulatedShareReadsBlueAbovePlainAtAndRedBelowAHundred) {
    // The share is the first number in whole percent of the second: 1,200,000 * 100 / 1,000,000 =
    // 120. Above 100 it is blue with an up mark, below it red with a down mark, and at exactly 100
    // it is bare. A second number of 0 cannot be divided by and gives 0%, which lands in the red
    // form.
    EXPECT_EQ(SceneDarkAreaResult::CumulatingRateText(1200000, 1000000), "<color=#0080FF>120%▲</color>");
    EXPECT_EQ(SceneDarkAreaResult::CumulatingRateText(1000000, 1000000), "100%");
    EXPECT_EQ(SceneDarkAreaResult::CumulatingRateText(900000, 1000000), "<color=#FF002A>90%▼</color>");
    EXPECT_EQ(SceneDarkAreaResult::CumulatingRateText(500, 0), "<color=#FF002A>0%▼</color>");
}

TEST_F(DarkAreaResult, NoCumulatedScoreOrNoSeasonShowsADashAndNoBubble) {
    struct Case {
        const char* name;
        int64_t cumulated;
        bool season;
    };
    // Each case takes away one of two conditions and keeps the other, which shows that a cumulated
    // score and a running season are both needed.
    for (const Case& c : {Case{"nothing cumulated", 0, true}, Case{"no season running", 1200000, false}}) {
        SCOPED_TRACE(c.name);
        // Set before Open, since the scene depends on it while building up; TearDown puts it back
        // even when an assertion ends the test early.
        Tonvale::Helper::AstralBonusHelper::SeasonProgressing = c.season;
        SceneDarkAreaResult* scene = Open(Bag(c.cumulated));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Text(scene->TextCumulationScore), "-");
        EXPECT_FALSE(scene->RectCumulatingDetail->GetGameObject().ActiveSelf());
        for (const auto& button : scene->ButtonCumulatingDetail) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    }
}

TEST_F(DarkAreaResult, WithoutAPreviousBestNoGainShowsAndAMissingRecordIsNotStored) {
    const auto before = user->DarkAreaBestRecord;
    SceneDarkAreaResult* scene = Open(Bag(1200000, false));
    ASSERT_NE(scene, nullptr);
    // The new record mark follows the flag in the bag, which is still true, while the gains need a
    // previous best to compare with and stay blank without one.
    EXPECT_TRUE(scene->RectNewRecord->ActiveSelf());
    EXPECT_EQ(scene->NewRate, 0);
    EXPECT_EQ(Text(scene->TextNewRecordRate), "");
    EXPECT_EQ(Text(scene->TextNewRecordScore), "");
    EXPECT_EQ(user->DarkAreaBestRecord, before);
}

TEST_F(DarkAreaResult, AStageTheCatalogueLacksStillEndsTheBuildUpAndAnUnlockedChaosChartIsToasted) {
    // A new flag whose record is missing, and a stage whose chart is gone from the catalogue.
    auto bag = Bag(1200000, true, {true, true, true});
    // The catalogue now holds chart 13 and track 3 alone, so charts 11 and 12 of the two stages
    // are not found. Track 3 stays because the toast for the unlocked chart shows its title,
    // Night.
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(R"([{"pk": 13, "TrackPk": 3, "mode": 3}])", tests::nodes::Map);
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(R"([{"pk": 3, "PackPk": 1, "title": "Night"}])", tests::nodes::Track);
    // A toast already queued by the course's end holds the queue, so the chart's toast can be seen waiting.
    ASSERT_TRUE(Tonvale::UI::ToastMessageManager::Instance);
    Tonvale::UI::ToastMessageManager::AddMessage(Tonvale::UI::ToastMessage("ranking", -1.0f));
    std::vector<std::string> toasts;
    SceneDarkAreaResult* scene = nullptr;
    VodiVoza::UI::SceneManager::SceneTo<SceneDarkAreaResult>(bag);
    // Open is not used here because the toast queue has to be watched during the build-up. A toast
    // can leave the queue before the build-up ends, so titles are collected frame by frame.
    const bool ready = StepUntil([&] {
        if (auto* manager = Tonvale::UI::ToastMessageManager::Instance.Get())
            for (const auto& message : manager->MessageQueue)
                if (toasts.empty() || toasts.back() != message.Title) toasts.push_back(message.Title);
        scene = Current<SceneDarkAreaResult>();
        return scene && !scene->TextCumulationScore->GetText().empty() && !scene->ControlPreventTouch->IsPreventActive();
    }, 3000);
    ASSERT_TRUE(ready);
    // The stage whose chart is missing has an empty title and no cover, and the build-up has still
    // ended.
    EXPECT_EQ(Text(scene->ResultItems[0]->TextTitle), "");
    EXPECT_FALSE(scene->ResultItems[0]->RawImageCover->texture);
    // Mode 5 of the unlocked chart reads as CHAOS in the toast, though the one chart left in the
    // catalogue has mode 3.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), Tonvale::L::Get("toast.unlockchart", "Night", "CHAOS")), toasts.end());
}

}  // namespace
