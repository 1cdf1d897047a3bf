/*
 * Checks how the lab records are built from JSON. The nodes:: functions give a complete node with
 * the passed members replaced, and a test then erases or changes members to reach a default or a
 * failure. Build returns the finished record, and FailedPath names the member at which building
 * failed. Names and descriptions are looked up when they are asked for, so LocalisedTexts can be
 * set up after the record was built.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

TEST(LabProduct, RequiredPackAndLinkedMelodies) {
    const auto product = Build<LabProduct>(nodes::LabProduct({}));
    EXPECT_EQ(product.LabProductID, 1);
    EXPECT_EQ(product.BuyMoneyType, "darkmatter");
    EXPECT_EQ(product.BuyPrice, 50);
    EXPECT_EQ(product.PackID, 3);
    EXPECT_EQ(product.State, LabProductState::SELLING);
    EXPECT_EQ(product.CloseDate, engine::DateTime(2024, 12, 31, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(product.RequiredPackID, 2);
    ASSERT_EQ(product.RewardItems.size(), 1u);
    EXPECT_EQ(product.RewardItems[0].Key(), "pack.third");
    EXPECT_TRUE(product.HasLinkedMelody);
    EXPECT_EQ(product.LinkedTracksIDs, (std::vector<int64_t>{5, 6}));

    // The list stays in the node while the flag is false, so an empty result shows that the flag
    // decides and not the list.
    Json plain = nodes::LabProduct({{"hasLinkedMelody", false}});
    plain.erase("requiredPackPk");
    const auto withoutPack = Build<LabProduct>(plain);
    EXPECT_EQ(withoutPack.RequiredPackID, 7) << "the title pack";
    EXPECT_TRUE(withoutPack.LinkedTracksIDs.empty()) << "the list is not read without the flag";
    plain.erase("hasLinkedMelody");
    EXPECT_FALSE(Build<LabProduct>(plain).HasLinkedMelody);

    // The flag is still set here, which makes the list required: without it the record fails.
    Json noList = nodes::LabProduct({});
    noList.erase("linkedMelodyList");
    EXPECT_EQ(FailedPath<LabProduct>(noList), "linkedMelodyList");
    EXPECT_EQ(FailedPath<LabProduct>(nodes::LabProduct({{"items", Json::object()}})), "items");

    const Testing::LocalisedTexts texts("labproduct.name.lab.first,Moon Study\nlabproduct.description.lab.first,Research\n");
    EXPECT_EQ(product.Name(), "Moon Study");
    EXPECT_EQ(product.Description(), "Research");
}

TEST(LabMission, StoryCategoryIsMatchedExactly) {
    // The match is case-sensitive: "Article" is unknown and falls back to SIMULATION, as do the
    // empty text and null. "none" is a known name with a category of its own.
    const std::pair<Json, LabMissionStoryCategory> cases[] = {
        {"article", LabMissionStoryCategory::ARTICLE},       {"Article", LabMissionStoryCategory::SIMULATION},
        {"calm_journal", LabMissionStoryCategory::CALM_LAB_TYPE}, {"", LabMissionStoryCategory::SIMULATION},
        {nullptr, LabMissionStoryCategory::SIMULATION},      {"none", LabMissionStoryCategory::NONE},
    };
    for (const auto& [text, category] : cases) {
        SCOPED_TRACE(text.dump());
        EXPECT_EQ(Build<LabMission>(nodes::LabMission({{"storyCategory", text}})).StoryCategory, category);
    }
    // An absent key ends like a null one, without a failure.
    Json withoutStory = nodes::LabMission({});
    withoutStory.erase("storyCategory");
    EXPECT_EQ(Build<LabMission>(withoutStory).StoryCategory, LabMissionStoryCategory::SIMULATION);
}

TEST(LabMission, GoalsAndTheCurationList) {
    const auto mission = Build<LabMission>(nodes::LabMission({}));
    EXPECT_EQ(mission.LabMissionID, 1);
    EXPECT_EQ(mission.Order, 1);
    EXPECT_EQ(mission.Category0, LabMissionCategory::DAILY);
    EXPECT_EQ(mission.Goal0, 3);
    EXPECT_EQ(mission.Category1, LabMissionCategory::FREE_PLAY);
    EXPECT_EQ(mission.Goal1, 5);
    EXPECT_TRUE(mission.HasCuration);
    EXPECT_EQ(mission.CurationTrackIDs, (std::vector<int64_t>{7, 8}));

    // The curation list remains in the node, but without the flag it is not read.
    Json plain = nodes::LabMission({});
    plain.erase("hasCuration");
    const auto uncurated = Build<LabMission>(plain);
    EXPECT_FALSE(uncurated.HasCuration);
    EXPECT_TRUE(uncurated.CurationTrackIDs.empty());
    // Starts from a complete node again, because plain has lost its flag and a missing list would
    // then not matter.
    plain = nodes::LabMission({});
    plain.erase("curationList");
    EXPECT_EQ(FailedPath<LabMission>(plain), "curationList");

    // The number in the key belongs to the category and not to the place of the goal: goal 1 is
    // FREE_PLAY and finds category.3.
    const Testing::LocalisedTexts texts("labmission.category.3,free plays\nlabmission.category.1,daily missions\n");
    EXPECT_EQ(mission.CategoryString1(), "free plays");
    EXPECT_EQ(mission.CategoryString0(), "daily missions");
}

TEST(LabRecords, ThePlayersMissionsAndProducts) {
    // State 1 means that the reward is waiting to be shown as REWARD.
    const auto mission = Build<UserLabMission>(nodes::UserLabMission({{"state", 1}}));
    EXPECT_EQ(mission.UserLabMissionID, 1);
    EXPECT_EQ(mission.State, UserLabMissionState::REWARD);
    EXPECT_EQ(mission.Current0, 1);
    EXPECT_EQ(mission.Current1, 2);
    EXPECT_EQ(mission.LabMissionID, 1);
    const auto product = Build<UserLabProduct>(nodes::UserLabProduct({{"LabProductPk", 4}}));
    EXPECT_EQ(product.UserID, 7);
    EXPECT_EQ(product.LabProductID, 4);
    for (const char* key : {"pk", "UserPk", "LabProductPk"}) {
        // A fresh node for each key, so exactly one member is missing and the failure must name
        // it.
        Json without = nodes::UserLabProduct({});
        without.erase(key);
        EXPECT_EQ(FailedPath<UserLabProduct>(without), key);
    }
}

}  // namespace
}  // namespace Tonvale::Models
