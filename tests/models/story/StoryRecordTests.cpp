/*
 * Checks how the story chapters, parts and stages are read from JSON, together with the player's
 * progress on each. Every record is built from a complete node in which a test overrides or erases
 * single members; FailedPath then names the member at which reading stopped. The catalogue record
 * and the progress record are separate types, and a chapter's percentage needs both, since the
 * goals are handed to the progress record at the call.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

TEST(ZoveChapter, ProgressIsTheShareOfItsGoals) {
    const auto chapter = Build<ZoveChapter>(nodes::ZoveChapter({}));
    const auto progress = Build<UserZoveChapter>(nodes::UserZoveChapter({}));
    EXPECT_EQ(chapter.Goals, (std::vector<int64_t>{10, 20}));
    EXPECT_EQ(progress.Currents, (std::vector<int64_t>{5, 10}));
    // The percentage is the sum of the currents over the sum of the goals: (5 + 10) / (10 + 20)
    // gives 50. The next case tells this from an average of the single shares: (10 + 10) / 30
    // gives 66.7, where averaging 100 and 50 would give 75.
    EXPECT_FLOAT_EQ(progress.ProgressPercent(chapter.Goals), 50.0f);
    EXPECT_FLOAT_EQ(Build<UserZoveChapter>(nodes::UserZoveChapter({{"currents", {10, 10}}})).ProgressPercent(chapter.Goals),
                    200.0f / 3.0f);
    // Without goals the sum to divide by is 0, and the result has to be 0, not NaN.
    EXPECT_EQ(progress.ProgressPercent({}), 0.0f) << "no goals";
    EXPECT_EQ(progress.State, UserZoveChapterState::UNLOCKED);
    EXPECT_EQ(progress.ZoveChapterID, 1);
    EXPECT_EQ(FailedPath<UserZoveChapter>(nodes::UserZoveChapter({{"currents", {1, "x"}}})), "currents[1]");
}

TEST(ZoveChapter, StateKeepsItsLowEightBits) {
    // 260 is 256 + 4, so its low eight bits leave 4. A larger number therefore wraps round to a
    // state and is not refused.
    const std::pair<int, int> cases[] = {{4, 4}, {3, 3}, {1, 1}, {260, 4}};
    for (const auto& [sent, kept] : cases) {
        SCOPED_TRACE(sent);
        EXPECT_EQ(static_cast<int>(Build<ZoveChapter>(nodes::ZoveChapter({{"state", sent}})).State), kept);
    }
    EXPECT_EQ(Build<ZoveChapter>(nodes::ZoveChapter({{"state", 4}})).State, StateType::DELETED_SERVER);

    const auto chapter = Build<ZoveChapter>(nodes::ZoveChapter({}));
    EXPECT_EQ(chapter.UnlockMoneyType, "fragment");
    EXPECT_EQ(chapter.UnlockPrice, 100);
    EXPECT_EQ(chapter.PackID, 4);
    ASSERT_EQ(chapter.RewardItems.size(), 1u);
    EXPECT_EQ(FailedPath<ZoveChapter>(nodes::ZoveChapter({{"items", nullptr}})), "items");
    // The chapter was built before these texts were loaded, so Name() and the two descriptions
    // look their text up when called and do not store it at reading time.
    const Testing::LocalisedTexts texts(
        "noahchapter.name.chapter.first,Dawn\nnoahchapter.description.chapter.first,Morning\n"
        "noahchapter.blockeddescription.chapter.first,Locked\n");
    EXPECT_EQ(chapter.Name(), "Dawn");
    EXPECT_EQ(chapter.Description(), "Morning");
    EXPECT_EQ(chapter.BlockedDescription(), "Locked");
    EXPECT_EQ(ZoveChapter().Goals.size(), 0u);
}

TEST(ZoveStage, TheCurationListNeedsItsFlag) {
    const auto stage = Build<ZoveStage>(nodes::ZoveStage({}));
    EXPECT_TRUE(stage.HasCuration);
    EXPECT_EQ(stage.CurationList(), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(stage.Goal, 3);
    EXPECT_EQ(stage.MissionCategory, 5);
    EXPECT_EQ(stage.VeziraDovova, 2);
    EXPECT_EQ(stage.StoryCategory, "simulation");

    // The node still carries curationList here; the flag alone decides whether it is read. With
    // the flag true a missing list is an error, as the last check shows.
    EXPECT_TRUE(Build<ZoveStage>(nodes::ZoveStage({{"hasCuration", false}})).CurationList().empty()) << "present but not read";
    Json noFlag = nodes::ZoveStage({});
    noFlag.erase("hasCuration");
    EXPECT_EQ(FailedPath<ZoveStage>(noFlag), "hasCuration");
    Json noList = nodes::ZoveStage({});
    noList.erase("curationList");
    EXPECT_EQ(FailedPath<ZoveStage>(noList), "curationList");
}

TEST(StoryRecords, PartsAndThePlayersProgress) {
    const auto part = Build<ZovePart>(nodes::ZovePart({}));
    // The C++ literal "\\n" is two characters, a backslash and an n. Reading does not turn them
    // into a line break, so whoever shows the text has to.
    EXPECT_EQ(part.Comment, "first\\nlight") << "a line break travels as a backslash and an n, kept as sent";
    EXPECT_EQ(part.BlockedComment, "locked\\nfor now");
    EXPECT_EQ(part.Title, "Dawn");
    EXPECT_EQ(part.BlockedTitle, "???");
    EXPECT_EQ(part.EndStoryCategory, "journal");
    EXPECT_EQ(part.TrackID, 5);
    EXPECT_EQ(ZovePart().ID, 0);

    const auto partProgress = Build<UserZovePart>(nodes::UserZovePart({{"state", 2}}));
    EXPECT_EQ(partProgress.State, UserZovePartState::COMPLETABLE);
    EXPECT_EQ(partProgress.ZovePartID, 1);
    const auto stageProgress = Build<UserZoveStage>(nodes::UserZoveStage({{"state", 3}, {"PickedTrackPk", 9}}));
    EXPECT_EQ(stageProgress.State, ZoveState::RECALLED);
    EXPECT_EQ(stageProgress.PickedTrackPk, 9);
    EXPECT_EQ(stageProgress.Current, 2);
    // Compared as a number, because the value has to come through as 57, neither refused nor
    // replaced by a default.
    EXPECT_EQ(static_cast<int>(Build<UserZoveStage>(nodes::UserZoveStage({{"state", 57}})).State), 57);
    Json noPick = nodes::UserZoveStage({});
    // PickedTrackPk is required, and its absence is reported, not read as 0.
    noPick.erase("PickedTrackPk");
    EXPECT_EQ(FailedPath<UserZoveStage>(noPick), "PickedTrackPk");
}

}  // namespace
}  // namespace Tonvale::Models
