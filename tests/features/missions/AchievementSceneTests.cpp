// The achievement scene against a loopback server: the pack tabs it makes, the rows of each filter in
// their order, the pack's progress, a reload that fails, and a look at the list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/achievement/ControlAchievementItem.h"
#include "features/lobby/achievement/ControlPackItem.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/SceneAchievement.h"
#include "frame/popups/PopupAlert.h"
#include "frame/settings/UserConfigs.h"
#include "models/missions/Achievement.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::SceneAchievement;
using Json = nlohmann::json;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// The key, pack and 1 of 3 progress are the same for each node, so tests tell rows apart by pk.
// The default achievementState of 1 makes a released achievement; 0 is unreleased and 2 is legacy.
Json General(int pk, int state, int order, int achievementState = 1) {
    return nodes::Achievement({{"pk", pk}, {"key", "general.firstplay"}, {"packKey", "general"}, {"state", state}, {"order", order},
                               {"achievementState", achievementState}, {"current", 1}, {"goal", 3}});
}

std::vector<M::Achievement> Parsed(const std::vector<Json>& list) {
    std::vector<M::Achievement> achievements;
    for (const Json& node : list) achievements.emplace_back(tests::ParsedJson(node));
    return achievements;
}

TEST(AchievementCounts, DoneOverCountedIsATruncatedPercentage) {
    struct Case {
        std::vector<int> states;
        int percent;
    };
    // 0 in progress, 1 claimable, 2 completed, 3 a completed step.
    const Case cases[] = {{{2, 0, 0}, 33}, {{2, 3, 1}, 66}, {{2, 2, 2}, 100}, {{0}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        std::vector<Json> list;
        for (std::size_t i = 0; i < c.states.size(); ++i) list.push_back(General(static_cast<int>(i) + 1, c.states[i], 0));
        EXPECT_EQ(SceneAchievement::Percent(SceneAchievement::Count(Parsed(list))), c.percent) << c.states.size();
    }
    // Unreleased ones and legacy ones still open or at a next step are left out; a legacy completed one counts.
    const auto counted = SceneAchievement::Count(Parsed({General(1, 2, 0), General(2, 0, 0, 0), General(3, 0, 0, 2), General(4, 4, 0, 2),
                                                        General(5, 2, 0, 2), General(6, 1, 0)}));
    // The three counted are pk 1, 5 and 6. Pk 2 is unreleased, and pk 3 and 4 are legacy ones not
    // completed.
    EXPECT_EQ(counted.total, 3);
    // Pk 1 and the legacy pk 5 are done; pk 6 is the claimable one.
    EXPECT_EQ(counted.done, 2);
    EXPECT_EQ(counted.claimable, 1);
}

TEST(AchievementCounts, AClaimableRowAndOneWithoutAStateListFirst) {
    Json stateless = General(9, 0, 7);
    // The field is removed rather than set to null, so the parser meets a record with no state at
    // all.
    stateless.erase("state");
    // With true, Rows gives the achievements still open, so the completed pk 2 drops out.
    // Claimable rows come first and are sorted by order among themselves: pk 4 (order 5), then pk
    // 9 (order 7). Pk 1 follows although its order is 0.
    const auto rows = SceneAchievement::Rows(Parsed({General(1, 0, 0), General(2, 2, 1), stateless, General(4, 1, 5)}), true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].AchievementID, 4);
    EXPECT_EQ(rows[1].AchievementID, 9) << "no state is claimable";
    EXPECT_EQ(rows[2].AchievementID, 1);
    // With false, only states 2 and 3 remain. Pk 2 has order 1 and pk 3 has order 0, so sorting by
    // order alone would swap them.
    const auto completed = SceneAchievement::Rows(Parsed({General(1, 0, 0), General(2, 2, 1), General(3, 3, 0)}), false);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].AchievementID, 2) << "by state number before order";
}

// Runs the real scene against scripted replies. A test calls Groups before Enter, because the
// scene loads its groups on entry, and may call Groups again to change what the next Refresh
// receives.
class AchievementScene : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
    }
    // The body has the same shape whatever the status, so a test of a failed load differs from a
    // good one only in the status code.
    void Groups(const Json& groups, int status = 200) {
        server.On("GET", "/api/achievement/grouped", apitest::Reply({{"achievements", groups}}, status));
    }
    // Waits until the groups have been stored, then steps three more frames before the test looks
    // at tabs and rows. Gives null when the scene did not become current, so callers assert on the
    // result before using it.
    SceneAchievement* Enter() {
        SwitchTo<SceneAchievement>();
        auto* scene = Current<SceneAchievement>();
        if (scene) StepUntil([scene] { return scene->AchievementGroups.has_value(); });
        host.Step(3);
        return scene;
    }
    // Reads the ids from the row controls themselves, in list order, so it checks what was put on
    // screen and not just the sorted data. Empty row entries are skipped.
    static std::vector<int64_t> RowIDs(const SceneAchievement& scene) {
        std::vector<int64_t> ids;
        for (const auto& row : scene.AchievementItems)
            if (row) ids.push_back(row->GetComponent<Tonvale::UI::ControlAchievementItem>()->achievement->AchievementID);
        return ids;
    }
};

TEST_F(AchievementScene, TabsRowsAndProgressOfTheChosenPack) {
    // "general" with three counted (one done, one claimable) and an unreleased one; a pack the player
    // does not have; a group with nothing counted.
    Groups(Json::array({{{"packKey", "general"}, {"achievements", {General(1, 0, 0), General(2, 2, 1), General(3, 1, 9), General(4, 0, 2, 0)}}},
                        {{"packKey", "pack.unknown"}, {"achievements", {General(5, 1, 0)}}},
                        {{"packKey", "general.legacy"}, {"achievements", Json::array()}}}));
    auto* scene = Enter();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->PackItems.size(), 1u);
    auto* tab = scene->PackItems[0]->GetComponent<Tonvale::UI::ControlPackItem>();
    EXPECT_EQ(tab->PackKey, "general");
    // Only pk 3 is claimable, so the tab's notice reads 1.
    EXPECT_EQ(tab->TextNotice->GetText(), "1");
    EXPECT_EQ(scene->PackKey(), "general");
    // One of three is done, as the unreleased pk 4 is not counted. The label shows the truncated
    // percentage, while the bar's fill keeps the exact third.
    EXPECT_EQ(scene->TextProgress->GetText(), "33%");
    EXPECT_NEAR(scene->ImageProgress->FillAmount(), 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(RowIDs(*scene), (std::vector<int64_t>{3, 1})) << "the claimable one first";

    // False switches the list to completed achievements, which leaves pk 2 alone.
    scene->SetProgress(false);
    host.Step(2);
    EXPECT_EQ(RowIDs(*scene), (std::vector<int64_t>{2}));
    EXPECT_FALSE(Shown(scene->TextNothing.Get()));

    // A failed reload keeps the tabs and rows and tells the server's text.
    Groups(Json::array(), 500);
    // The task reports its end through a pointer to this local, so the test waits for the flag
    // before going on.
    bool ended = false;
    scene->StartTask(MarkTaskEnded(scene->Refresh(), &ended));
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    alert->Close();
    ASSERT_TRUE(StepUntil([&ended] { return ended; }));
    EXPECT_EQ(scene->PackItems.size(), 1u);
    EXPECT_EQ(RowIDs(*scene), (std::vector<int64_t>{2}));
    ASSERT_TRUE(scene->AchievementGroups);
    // The stored data still has all three groups, though only one of them earned a tab.
    EXPECT_EQ(scene->AchievementGroups->size(), 3u);

    // A reload keeps the pack and the filter.
    Groups(Json::array({{{"packKey", "general"}, {"achievements", {General(1, 2, 0), General(2, 2, 1), General(3, 2, 9)}}}}));
    // The flag is still true from the failed reload. Without this reset the wait below would
    // return at once, before the new data arrived.
    ended = false;
    scene->StartTask(MarkTaskEnded(scene->Refresh(), &ended));
    ASSERT_TRUE(StepUntil([&ended] { return ended; }));
    host.Step(2);
    EXPECT_FALSE(scene->Progress());
    EXPECT_EQ(scene->TextProgress->GetText(), "100%");
    // All three are now completed, so the filter for open achievements has no rows and the scene
    // shows its all-complete text instead.
    scene->SetProgress(true);
    host.Step(2);
    EXPECT_TRUE(Shown(scene->TextCompleteAll.Get()));
    EXPECT_TRUE(RowIDs(*scene).empty());
}

// Lists a claimable, an open, a completed and a hidden achievement together, so the captured
// picture covers these row kinds.
TEST_F(AchievementScene, TheList) {
    Groups(Json::array({{{"packKey", "general"},
                         {"achievements",
                          {nodes::Achievement({{"pk", 1}, {"key", "general.firstplay"}, {"packKey", "general"}, {"state", 1}, {"current", 3}, {"goal", 3}}),
                           nodes::Achievement({{"pk", 2}, {"key", "general.fullcombo"}, {"packKey", "general"}, {"state", 0}, {"current", 2}, {"goal", 5}, {"order", 1}}),
                           nodes::Achievement({{"pk", 3}, {"key", "credit"}, {"packKey", "general"}, {"state", 2}, {"current", 1}, {"goal", 1}, {"order", 2}}),
                           nodes::Achievement({{"pk", 4}, {"key", "harbour.secret"}, {"packKey", "general"}, {"state", 0}, {"isHidden", 1}, {"current", 0}, {"goal", 1}, {"order", 3}})}}}}));
    auto* scene = Enter();
    ASSERT_TRUE(scene);
    host.StepSeconds(1.0);
    const std::string path = tests::TestFolders::Root() + "/achievement-scene.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the variable is set, a second copy goes to that folder. This capture is optional, so
    // its result does not decide the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/achievement-scene.png");
    // Pk 3 is the one completed out of four. The hidden pk 4 counts toward the total and also
    // stays in the list.
    EXPECT_EQ(scene->TextProgress->GetText(), "25%");
    EXPECT_EQ(RowIDs(*scene), (std::vector<int64_t>{1, 2, 4}));
}

}  // namespace
