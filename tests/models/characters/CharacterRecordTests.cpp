/*
 * Checks how character, awaken, story, birthday and table records are read from JSON: which keys
 * are required, which fall back to a default, and how numbered keys fill slots. A test changes or
 * erases keys in a readable node and hands it to Build, which returns the record or throws
 * RecordReadError. Where the exact key matters, FailedPath gives it instead. Character states
 * follow a looser rule than ids: a state is cut to 8 bits, while a character id that does not fit
 * throws.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/characters/Birthday.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserBirthday.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

TEST(ConstellationCharacter, ReadsItsKeysWithDefaults) {
    const auto character = Build<ConstellationCharacter>(nodes::ConstellationCharacter({}));
    EXPECT_EQ(character.RootCharacterKey, "rootcharacter.mira");
    EXPECT_EQ(character.DefaultCharacterSkinKey, "character.mira");
    EXPECT_EQ(character.State, StateType::RELEASED);
    EXPECT_EQ(character.Belong, ConstellationBelong::GUARDIAN);
    EXPECT_EQ(character.ReleasedAwaken, 2);
    ASSERT_EQ(character.Rewards.size(), 1u);
    EXPECT_EQ(character.Rewards[0].Key(), "icon.mira");
    EXPECT_EQ(character.RewardsForShow.size(), 1u);
    EXPECT_EQ(character.Element, Element::FIRE);

    // Absent keys fall back to 0 and NONE, whereas the reward list below may not even be null.
    Json bare = nodes::ConstellationCharacter({});
    bare.erase("releasedAwaken");
    bare.erase("element");
    const auto plain = Build<ConstellationCharacter>(bare);
    EXPECT_EQ(plain.ReleasedAwaken, 0);
    EXPECT_EQ(plain.Element, Element::NONE);
    EXPECT_THROW(Build<ConstellationCharacter>(nodes::ConstellationCharacter({{"unlockRewards", nullptr}})), RecordReadError);
}

// A state is a 32-bit number of which only the low 8 bits count.
TEST(CharacterRecords, StatesKeepTheirLow8Bits) {
    struct Case {
        Json sent;
        StateType kept;
    };
    // Worked through: 260 is 256 + 4, so 4 is kept; 257 leaves 1; -255 is 0xFFFFFF01 in 32 bits,
    // which also leaves 1. The 2 passes unchanged, and all four record types must agree.
    const Case cases[] = {{260, StateType::DELETED_SERVER}, {257, StateType::RELEASED}, {2, StateType::RELEASED_ADDITIONAL_BUY},
                          {-255, StateType::RELEASED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent.dump());
        EXPECT_EQ(Build<ConstellationCharacter>(nodes::ConstellationCharacter({{"state", c.sent}})).State, c.kept);
        EXPECT_EQ(Build<CharacterAwaken>(nodes::CharacterAwaken({{"awakenState", c.sent}})).State, c.kept);
        EXPECT_EQ(Build<CharacterStory>(nodes::CharacterStory({{"state", c.sent}})).State, c.kept);
        EXPECT_EQ(Build<CharacterConnection>(nodes::CharacterConnection({{"state", c.sent}})).State, c.kept);
    }
    // The low 8 bits of this number are 0, so cutting alone would accept it. The 32-bit range
    // check has to come first.
    EXPECT_THROW(Build<ConstellationCharacter>(nodes::ConstellationCharacter({{"state", 1LL << 32}})), RecordReadError)
        << "a value beyond 32 bits";
}

TEST(CharacterAwaken, ReadsTheStageAndItsTables) {
    // Only two keys are overridden; the other values come from the helper's node. The 9 sets the
    // cost table's id apart from the level and reward ids, which stay 1.
    const auto awaken = Build<CharacterAwaken>(nodes::CharacterAwaken({{"awakenNum", 3}, {"CharacterCostSystemPk", 9}}));
    EXPECT_EQ(awaken.AwakenNumber, 3);
    EXPECT_EQ(awaken.ReleasedReverse, 3);
    EXPECT_EQ(awaken.ConstellationCharacterID, 1);
    EXPECT_EQ(awaken.CharacterLevelSystemPk, 1);
    EXPECT_EQ(awaken.CharacterCostSystemPk, 9);
    EXPECT_EQ(awaken.CharacterRewardSystemPk, 1);
}

TEST(UserConstellationCharacter, TheCharacterIdIsA32BitNumber) {
    // The largest signed 32-bit value reads unchanged. One more must throw, since wrapping would
    // turn it into -2147483648, a different id.
    const auto mine = Build<UserConstellationCharacter>(nodes::UserConstellationCharacter({{"ConstellCharacterPk", 2147483647}}));
    EXPECT_EQ(mine.ConstellationCharacterID, 2147483647);
    EXPECT_EQ(mine.CharacterSkinKey, "character.mira");
    EXPECT_EQ(mine.CurrentAwaken, 1);
    EXPECT_EQ(mine.CurrentReverse, 2);
    EXPECT_THROW(Build<UserConstellationCharacter>(nodes::UserConstellationCharacter({{"ConstellCharacterPk", 2147483648LL}})),
                 RecordReadError);
}

TEST(UserCharacterAwaken, SixExperienceSlotsEachRequired) {
    const auto awaken = Build<UserCharacterAwaken>(nodes::UserCharacterAwaken({{"currentExp5", 77}}));
    // The key's digit is the slot index: currentExp5 lands in slot 5, and slots 0 to 4 keep the
    // helper's values.
    EXPECT_EQ(awaken.CurrentExps, (ReverseSlots<int32_t>{0, 10, 20, 30, 40, 77}));
    EXPECT_EQ(awaken.CharacterAwakenID, 1);
    EXPECT_EQ(awaken.AwakenNumber, 1);
    Json withoutThird = nodes::UserCharacterAwaken({});
    withoutThird.erase("currentExp3");
    EXPECT_EQ(Testing::FailedPath<UserCharacterAwaken>(withoutThird), "currentExp3");
    // There are six slots, 0 to 5, so currentExp6 is never read. Its text would throw if it were
    // read as a number.
    EXPECT_NO_THROW(Build<UserCharacterAwaken>(nodes::UserCharacterAwaken({{"currentExp6", "ignored"}})));
}

TEST(CharacterTables, SlotsComeFromTheirNumberedKeys) {
    Json level = nodes::CharacterLevelSystem({});
    Json cost = nodes::CharacterCostSystem({});
    Json reward = nodes::CharacterRewardSystem({});
    // Numbering differs between the tables: levelExps counts from 0, the other three from 1. Slot
    // 5 is therefore levelExps5 but costs6, and holding slot * 10 it must come back as an amount
    // of 50. Each slot gets its own values so that a shifted index shows up.
    for (int slot = 0; slot < 6; ++slot) {
        level["levelExps" + std::to_string(slot)] = {slot, slot + 100};
        // Json::array makes the outer level a list of one object. With braces alone the library
        // decides between array and object from the contents.
        cost["costs" + std::to_string(slot + 1)] = Json::array({{{"key", "gold"}, {"amount", slot * 10}}});
        reward["rewardsForShow" + std::to_string(slot + 1)] = Json::array({{{"key", "icon.show"}, {"value", slot}}});
        reward["itemRewards" + std::to_string(slot + 1)] = Json::array({{{"key", "icon.get"}, {"value", slot + 50}}});
    }
    const auto levels = Build<CharacterLevelSystem>(level);
    EXPECT_EQ(levels.LevelExps[0], (std::vector<int32_t>{0, 100}));
    EXPECT_EQ(levels.LevelExps[5], (std::vector<int32_t>{5, 105}));
    const auto costs = Build<CharacterCostSystem>(cost);
    ASSERT_EQ(costs.Costs[0].size(), 1u);
    EXPECT_EQ(costs.Costs[0][0].Amount, 0) << "from costs1";
    EXPECT_EQ(costs.Costs[5][0].Amount, 50) << "from costs6";
    EXPECT_EQ(costs.Costs[5][0].Key(), "gold");
    const auto rewards = Build<CharacterRewardSystem>(reward);
    EXPECT_EQ(rewards.RewardsForShow[0][0].Value, 0);
    EXPECT_EQ(rewards.RewardsForShow[5][0].Value, 5);
    EXPECT_EQ(rewards.Rewards[0][0].Value, 50);
    EXPECT_EQ(rewards.Rewards[5][0].Key(), "icon.get");

    // Every slot is required; the shown slots are read before the granted ones.
    Json missing = reward;
    // Two keys are missing on purpose: the last shown slot and the first granted one. Getting
    // rewardsForShow6 proves that the shown lists are read to their end first.
    missing.erase("rewardsForShow6");
    missing.erase("itemRewards1");
    EXPECT_EQ(Testing::FailedPath<CharacterRewardSystem>(missing), "rewardsForShow6");
    level.erase("levelExps0");
    EXPECT_THROW(Build<CharacterLevelSystem>(level), RecordReadError);
    // A null slot is rejected rather than taken as an empty list, and one entry of the wrong type
    // fails the whole record.
    EXPECT_THROW(Build<CharacterCostSystem>(nodes::CharacterCostSystem({{"costs6", nullptr}})), RecordReadError);
    EXPECT_THROW(Build<CharacterLevelSystem>(nodes::CharacterLevelSystem({{"levelExps2", {1, "x"}}})), RecordReadError);
}

TEST(CharacterStory, StoryItemKeysDefaultToNone) {
    const auto story = Build<CharacterStory>(nodes::CharacterStory({}));
    EXPECT_EQ(story.StoryKey, "story.mira.1");
    EXPECT_EQ(story.GoalAwaken, 1);
    EXPECT_EQ(story.GoalReverse, 2);
    EXPECT_TRUE(story.HasStoryItem);
    EXPECT_EQ(story.StoryItemKey, "story.mira");
    // Null is accepted here and gives the same empty text as a missing key.
    EXPECT_EQ(Build<CharacterStory>(nodes::CharacterStory({{"storyItemKey", nullptr}})).StoryItemKey, "");
    Json bare = nodes::CharacterStory({});
    bare.erase("storyItemKey");
    bare.erase("hasStoryItem");
    const auto plain = Build<CharacterStory>(bare);
    EXPECT_EQ(plain.StoryItemKey, "");
    EXPECT_FALSE(plain.HasStoryItem);

    const auto connection = Build<CharacterConnection>(nodes::CharacterConnection({}));
    EXPECT_EQ(connection.ConnectionKey, "connection.mira.1");
    EXPECT_EQ(connection.ConstellationCharacterID, 1);
    EXPECT_THROW(Build<CharacterConnection>(nodes::CharacterStory({})), RecordReadError) << "a story has no connection key";
}

TEST(CharacterFavoriteSong, TrackIdsAreAValueList) {
    const auto songs = Build<CharacterFavoriteSong>(nodes::CharacterFavoriteSong({}));
    EXPECT_EQ(songs.TrackIDs, (std::vector<int64_t>{1, 2}));
    // Null does not count as an empty list of tracks.
    EXPECT_THROW(Build<CharacterFavoriteSong>(nodes::CharacterFavoriteSong({{"TrackPks", nullptr}})), RecordReadError);
}

TEST(Birthday, ReadsItsKeys) {
    // Build also takes JSON text, so these two records need no helper node.
    const auto birthday = Build<Birthday>(R"({"pk": 2, "rootCharacterKey": "rootcharacter.mira", "state": 1})");
    EXPECT_EQ(birthday.ID, 2);
    EXPECT_EQ(birthday.State, BirthdayState::RELEASED);
    const auto mine = Build<UserBirthday>(R"({"pk": 3, "BirthdayPk": 2})");
    EXPECT_EQ(mine.UserBirthdayID, 3);
    EXPECT_EQ(mine.BirthdayID, 2);
}

}  // namespace
}  // namespace Tonvale::Models
