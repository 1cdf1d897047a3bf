/*
 * Checks the rules for constellation characters: how exp becomes level and progress, when stories,
 * connections and reverse steps open, which emotions and texts are shown and which alarms remain.
 * The tests run on the CharacterRules fixture and share its user with the static helpers; SetMira,
 * SetMiraExp, Hold and Texts change the state that the next helper call works on. Here mira and
 * zove are owned characters and lyra is not. The test of opened stories also goes through
 * UserConfigs, where the flags are kept under the account's ID.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterTestKit.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/DialogueHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using charactertest::CharacterRules;
using Tonvale::Helper::CharacterHelper;
using Tonvale::Helper::CollectionConnectionState;
using Tonvale::Helper::CollectionHelper;
using Tonvale::Helper::CollectionStoryState;
using Tonvale::Helper::ConstellationHelper;
using Tonvale::Helper::DialogueHelper;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// A field the test leaves out comes from the node builder, so each call names the fields its rule
// depends on.
Tonvale::Models::CharacterStory Story(const Json& fields) {
    return Tonvale::Models::CharacterStory(tests::ParsedJson(nodes::CharacterStory(fields)));
}
Tonvale::Models::CharacterConnection Connection(const Json& fields) {
    return Tonvale::Models::CharacterConnection(tests::ParsedJson(nodes::CharacterConnection(fields)));
}

// Gathers the outputs of GetCharacterConstellationProgress so that one comparison covers them. The
// case tables fill it by position, so swapping two of the numbers here would still compile and
// compare the wrong ones.
struct Progress {
    int32_t level, listIndex, lastExp;
    bool ready;
    bool operator==(const Progress&) const = default;
};
// GoogleTest uses this to print a failed comparison as readable values. It must stay in the
// namespace of Progress to be found.
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "(" << p.level << ", " << p.listIndex << ", " << p.lastExp << ", " << (p.ready ? "T" : "F") << ")";
}

// The numbers and the list start at -1, which no case expects, so an output the helper leaves
// untouched shows up. For the same reason ready starts as true: most cases expect false.
Progress ProgressOf(std::string_view root, std::vector<int32_t>* list = nullptr) {
    std::vector<int32_t> expList = {-1};
    Progress p{-1, -1, -1, true};
    CollectionHelper::GetCharacterConstellationProgress(root, expList, p.level, p.listIndex, p.lastExp, p.ready);
    if (list) *list = expList;
    return p;
}

// The table holds running totals. Exp 250 has passed 100, so it is level 1, index 1 and 250 - 100
// = 150 into the level. At 600 the level is 3 but the index stays on the last entry, 2, with the
// full width 600 - 300 = 300. Exactly on 100 the level is already 1 while the index is still 0.
TEST_F(CharacterRules, ExpGivesLevelIndexExpIntoTheLevelAndReadiness) {
    struct Case {
        int32_t exp;
        Progress expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0, false}},   {50, {0, 0, 50, false}},   {100, {1, 0, 0, false}},  {250, {1, 1, 150, false}},
        {599, {2, 2, 299, false}}, {600, {3, 2, 300, true}}, {700, {3, 2, 300, true}},  // past the end: as full as on it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        SetMiraExp(c.exp);
        std::vector<int32_t> list;
        EXPECT_EQ(ProgressOf("rootcharacter.mira", &list), c.expected);
        EXPECT_EQ(list, (std::vector<int32_t>{100, 300, 600})) << "the table of awakening 1, not of the first awakening listed";
    }
    // A character not owned still sets every output: zeros, false, and an empty list in place of
    // the starting -1.
    std::vector<int32_t> list;
    EXPECT_EQ(ProgressOf("rootcharacter.lyra", &list), (Progress{0, 0, 0, false})) << "not owned";
    EXPECT_TRUE(list.empty());
}

// With one threshold there is no earlier total to subtract, so exp counts from 0: 100 is full with
// 100 into the level, and 40 stays 40.
TEST_F(CharacterRules, AOneThresholdTableReadsNothingBeforeIt) {
    auto levels = std::make_shared<std::vector<Tonvale::Models::CharacterLevelSystem>>();
    levels->emplace_back(tests::ParsedJson(nodes::CharacterLevelSystem({{"pk", 101}, {"levelExps0", {100}}})));
    // Replaces the level tables on the shared user, so this single record is all the helper can
    // find.
    user->CharacterLevelSystems = levels;
    SetMiraExp(100);
    EXPECT_EQ(ProgressOf("rootcharacter.mira"), (Progress{1, 0, 100, true}));
    SetMiraExp(40);
    EXPECT_EQ(ProgressOf("rootcharacter.mira"), (Progress{0, 0, 40, false}));
}

// Index 1 is 300 - 100 = 200 wide, so 150 gives 0.75. Index 0 is measured from 0, so 50 of 100
// gives 0.5. An index before or past the table gives 0 instead of a read out of bounds.
TEST_F(CharacterRules, ExpPercentIsTheShareOfTheLevelsWidth) {
    const std::vector<int32_t> table = {100, 300, 600};
    EXPECT_FLOAT_EQ(ConstellationHelper::GetExpPercent(table, 1, 150), 0.75f);
    EXPECT_FLOAT_EQ(ConstellationHelper::GetExpPercent(table, 0, 50), 0.5f);
    EXPECT_FLOAT_EQ(ConstellationHelper::GetExpPercent({100, 100}, 1, 5), 0.0f) << "a width of 0";
    EXPECT_FLOAT_EQ(ConstellationHelper::GetExpPercent(table, 3, 5), 0.0f);
    EXPECT_FLOAT_EQ(ConstellationHelper::GetExpPercent(table, -1, 5), 0.0f);
}

// Awakening is compared first: 1/0 reaches the goal 0/3 although it has fewer reverses. At the
// same awakening the reverse decides, and 3 is enough where 2 is not. The story state is checked
// beside it because the story must open at the same point.
TEST_F(CharacterRules, AGoalIsReachedByALaterAwakeningOrTheSameWithEnoughReverse) {
    struct Case {
        int32_t awaken, reverse;
        bool reached;
    };
    const Case cases[] = {{0, 3, true}, {1, 0, true}, {0, 2, false}};
    // hasStoryItem is false, so the goal alone can open this story.
    const auto story = Story({{"rootCharacterKey", "rootcharacter.mira"}, {"goalAwaken", 0}, {"goalReverse", 3}, {"hasStoryItem", false}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.awaken << "/" << c.reverse);
        SetMira(c.awaken, c.reverse);
        EXPECT_EQ(ConstellationHelper::IsConstellationReverseFromTarget(1, 0, 3), c.reached);
        EXPECT_EQ(CollectionHelper::GetCollectionStoryState(story), c.reached ? CollectionStoryState::UNLOCK : CollectionStoryState::NEED_REVERSE);
    }
    EXPECT_FALSE(ConstellationHelper::IsConstellationReverseFromTarget(3, 0, 0)) << "not owned";
}

TEST_F(CharacterRules, StoryAndConnectionStates) {
    SetMira(1, 0);
    using S = CollectionStoryState;
    using C = CollectionConnectionState;
    // The same story key is used with and without hasStoryItem. Once item 10 is held, the first
    // story opens and the second stays closed, so the item counts only where the record asks for
    // it.
    const auto lyraStory = Story({{"rootCharacterKey", "rootcharacter.lyra"}, {"storyKey", "story.mira.item"}, {"hasStoryItem", true}});
    EXPECT_EQ(CollectionHelper::GetCollectionStoryState(lyraStory), S::NEED_UNLOCK);
    Hold(10, 1);
    EXPECT_EQ(CollectionHelper::GetCollectionStoryState(lyraStory), S::UNLOCK) << "an owned story item opens it without its character";
    const auto ownItemLess = Story({{"rootCharacterKey", "rootcharacter.lyra"}, {"storyKey", "story.mira.item"}, {"hasStoryItem", false}});
    EXPECT_EQ(CollectionHelper::GetCollectionStoryState(ownItemLess), S::NEED_UNLOCK);

    // One connection for each state, with mira at 1/0. Goal awakening 0 is already passed, while
    // goal 1/2 is two reverses away. A missing partner gives NEED_CHARACTER; a missing own
    // character gives NEED_UNLOCK, even though the partner of fromLyra is owned.
    const auto toLyra = Connection({{"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "rootcharacter.lyra"}, {"goalAwaken", 0}});
    const auto toZove = Connection({{"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "rootcharacter.zove"}, {"goalAwaken", 0}});
    const auto farGoal = Connection({{"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "rootcharacter.zove"},
                                     {"goalAwaken", 1}, {"goalReverse", 2}});
    const auto fromLyra = Connection({{"rootCharacterKey", "rootcharacter.lyra"}, {"connectionKey", "rootcharacter.mira"}});
    EXPECT_EQ(CollectionHelper::GetCollectionConnectionState(toLyra), C::NEED_CHARACTER);
    EXPECT_EQ(CollectionHelper::GetCollectionConnectionState(toZove), C::UNLOCK);
    EXPECT_EQ(CollectionHelper::GetCollectionConnectionState(farGoal), C::NEED_REVERSE);
    EXPECT_EQ(CollectionHelper::GetCollectionConnectionState(fromLyra), C::NEED_UNLOCK);
}

// The functions differ in how much they ask. With 4 of the 5 pieces of item 9,
// IsCanCharacterReverse still says yes because a step is open, while IsCanReverse and
// IsCanCharacterReverseBuy say no.
TEST_F(CharacterRules, ReverseNeedsAnOpenStepFullExpAndEveryCost) {
    SetMira(1, 0);
    SetMiraExp(600);
    Hold(9, 4);
    EXPECT_TRUE(ConstellationHelper::IsCanCharacterReverse("rootcharacter.mira"));
    EXPECT_FALSE(CollectionHelper::IsCanReverse("rootcharacter.mira")) << "one piece short";
    EXPECT_FALSE(ConstellationHelper::IsCanCharacterReverseBuy("rootcharacter.mira"));
    // Emptied first so that the 5 pieces are the whole holding and the earlier 4 are not counted
    // with them.
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();
    Hold(9, 5);
    EXPECT_TRUE(CollectionHelper::IsCanReverse("rootcharacter.mira"));
    EXPECT_TRUE(ConstellationHelper::IsCanCharacterReverseBuy("rootcharacter.mira"));
    // One below the last threshold of 600. The pieces still suffice, so exp alone causes the
    // refusal.
    SetMiraExp(599);
    EXPECT_FALSE(CollectionHelper::IsCanReverse("rootcharacter.mira")) << "exp not full";

    // At the released awakening, the awakening's released reverse closes the steps.
    SetMiraExp(600);
    SetMira(1, 3);
    EXPECT_FALSE(ConstellationHelper::IsCanCharacterReverse("rootcharacter.mira"));
    EXPECT_FALSE(CollectionHelper::IsCanReverse("rootcharacter.mira"));
    // One reverse below the limit, so a last step is open again.
    SetMira(1, 2);
    EXPECT_TRUE(ConstellationHelper::IsCanCharacterReverse("rootcharacter.mira")) << "awakening 1 releases 3 steps, awakening 0 five";
    EXPECT_FALSE(ConstellationHelper::IsCanCharacterReverse("rootcharacter.lyra"));
    EXPECT_FALSE(ConstellationHelper::IsCanCharacterReverse("ROOTCHARACTER.MIRA")) << "root keys compare exactly";
}

// The second call reuses variables that hold 1 and 3 from mira, so 0 and 0 for zove show that both
// outputs are written anew.
TEST_F(CharacterRules, TheSkillStepIsTheFirstRewardOfTheSkillKind) {
    int32_t awaken = -1, reverse = -1;
    CollectionHelper::GetSkillNeedAwakenAndReverseValue("rootcharacter.mira", awaken, reverse);
    EXPECT_EQ(awaken, 1);
    EXPECT_EQ(reverse, 3);
    CollectionHelper::GetSkillNeedAwakenAndReverseValue("rootcharacter.zove", awaken, reverse);
    EXPECT_EQ(awaken, 0);
    EXPECT_EQ(reverse, 0);
}

// Ranks fall into bands: 9 gives 7, 6 to 8 give 2, 2 to 5 give 0, and 0 and 1 give 4. For an owned
// character they apply from awakening 0 with 3 reverses onward; below that each rank gives 0.
TEST_F(CharacterRules, ResultEmotionByRankOwnershipAndAwakening) {
    struct Case {
        int32_t rank, emotion;
    };
    const Case ranks[] = {{9, 7}, {8, 2}, {7, 2}, {6, 2}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 4}, {0, 4}};
    for (const Case& c : ranks) EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.mira", c.rank), c.emotion) << c.rank;
    // This lookup ignores case, unlike IsCanCharacterReverse, which refuses ROOTCHARACTER.MIRA.
    EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("RootCharacter.Mira", 9), 7) << "found without case";
    EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.lyra", 9), 0) << "not owned";
    EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.nobody", 1), 4) << "no character: no ownership test";
    // One reverse short. The 0 also replaces the 4 of the lowest ranks, so the band is not
    // consulted at all.
    SetMira(0, 2);
    for (const Case& c : ranks) EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.mira", c.rank), 0) << c.rank;
    SetMira(0, 3);
    EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.mira", 9), 7);
    // Mira still stands at 0/3, which has just given 7, so being a guest is what changes the
    // answer.
    user->IsGuest = true;
    EXPECT_EQ(ConstellationHelper::GetConstellationResultEmotion("rootcharacter.mira", 9), 0);
}

// The part between the first and second dot is the name, so in rootcharacter.zove.x the x is
// dropped. A key without a dot has no such part and leaves the bare prefix.
TEST_F(CharacterRules, KeysNamesAndOffsets) {
    EXPECT_EQ(CharacterHelper::GetCharacterKeyFromRootCharacterKey("rootcharacter.zove"), "character.zove");
    EXPECT_EQ(CharacterHelper::GetCharacterKeyFromRootCharacterKey("rootcharacter.zove.x"), "character.zove");
    EXPECT_EQ(CharacterHelper::GetCharacterKeyFromRootCharacterKey("zove"), "character.");
    // Lyra gets no name row, which brings out the None fallback, and mira's colour row holds a
    // text that is not a colour.
    Texts("character.zove,<color=#FF00AA>Zove</color>\ncharacter_unique_color.rootcharacter.zove,#FF0000\n"
          "character_unique_color.rootcharacter.mira,red-ish\n");
    EXPECT_EQ(CharacterHelper::GetCharacterNameFromCharacterKey("rootcharacter.zove"), "<color=#FF00AA>Zove</color>");
    EXPECT_EQ(CharacterHelper::GetCharacterNameRemoveColor("rootcharacter.zove"), "Zove");
    EXPECT_EQ(CharacterHelper::GetCharacterNameFromCharacterKey("rootcharacter.lyra"), "None character.lyra");
    const engine::Color red = CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey("rootcharacter.zove");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    // A colour that cannot be read falls back to white. Green is checked because it is 1 in white
    // and 0 in the red above.
    const engine::Color white = CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey("rootcharacter.mira");
    EXPECT_FLOAT_EQ(white.g, 1.0f);

    // The counts catch an entry lost from or added to either table, so they must be changed
    // together with the tables.
    EXPECT_EQ(CharacterHelper::CollectionPortraitVectorList().size(), 39u);
    EXPECT_EQ(CharacterHelper::CharacterFaceVectorList().size(), 55u);
    EXPECT_EQ(CharacterHelper::GetCollectionCharacterPortraitVector("character.oruna"), (engine::Vector2{2.0f, -222.0f}));
    EXPECT_EQ(CharacterHelper::GetCollectionCharacterPortraitVector("character.ggonsae"), (engine::Vector2{43.0f, -190.0f}));
    EXPECT_EQ(CharacterHelper::GetCollectionCharacterPortraitVector("character.twilight_rezi"),
              CharacterHelper::GetCollectionCharacterPortraitVector("character.idol_rezi"));
    EXPECT_EQ(CharacterHelper::GetCharacterFaceVector("character.ares"), (engine::Vector2{-30.0f, -735.0f}));
    EXPECT_EQ(CharacterHelper::GetCharacterFaceVector("character.zezo_sd_christmas"), (engine::Vector2{145.0f, -285.0f}));
    EXPECT_EQ(CharacterHelper::GetCharacterFaceVector("Character.Ares"), (engine::Vector2{0.0f, 0.0f})) << "case counts";
    // An unknown key gives the zero vector, as a key in the wrong case does, so a misspelt key is
    // not reported as an error.
    EXPECT_EQ(CharacterHelper::GetCollectionCharacterPortraitVector("character.nobody"), (engine::Vector2{0.0f, 0.0f}));

    EXPECT_TRUE(CharacterHelper::IsCharacterRepresentative("rootcharacter.mira"));
    EXPECT_FALSE(CharacterHelper::IsCharacterRepresentative("rootcharacter.zove"));
    // Taken by position: 0 is mira and 2 is lyra. Mira yields a skin other than her plain
    // character key; lyra, not owned, yields the plain key.
    const Tonvale::Models::ConstellationCharacter& lyra = user->ConstellationCharacters->at(2);
    EXPECT_EQ(CollectionHelper::GetUserConstellationCharacterSkin(user->ConstellationCharacters->at(0)), "character.mira_party");
    EXPECT_EQ(CollectionHelper::GetUserConstellationCharacterSkin(lyra), "character.lyra");
    EXPECT_EQ(ConstellationHelper::GetConstellationStoryTitleKey("mira", "2"), "constellation.mira.story.title.2");
    EXPECT_EQ(ConstellationHelper::GetConstellationStoryContentKey("mira", "2"), "constellation.mira.story.content.2");
}

// Each account keeps its own opened stories on a shared device: a save replaces only its own entry.
TEST_F(CharacterRules, OpenedStoriesAreKeptPerAccountAndOnce) {
    const auto story = Story({{"rootCharacterKey", "rootcharacter.mira"}, {"storyKey", "story.mira.1"}, {"goalAwaken", 0}, {"hasStoryItem", false}});
    auto stories = std::make_shared<std::vector<Tonvale::Models::CharacterStory>>(std::vector<Tonvale::Models::CharacterStory>{story});
    // The alarm calls get a character or nothing at all, so the story has to be on the user for
    // them to find it.
    user->CharacterStories = stories;
    const Tonvale::Models::ConstellationCharacter& mira = user->ConstellationCharacters->at(0);
    EXPECT_TRUE(CollectionHelper::IsConstellationStoryNotRead(story));
    EXPECT_TRUE(CollectionHelper::IsCollectionStoryShowAlarm(mira));
    EXPECT_TRUE(CollectionHelper::IsNeedShowLobbyCollectionAlarm());
    CollectionHelper::SaveStoryShown(story);
    // Keeps the stored text of all accounts, so the second save is shown to change nothing
    // anywhere in it.
    const std::string once = Tonvale::UserConfigs::ConstellationStory.Value();
    CollectionHelper::SaveStoryShown(story);
    EXPECT_EQ(Tonvale::UserConfigs::ConstellationStory.Value(), once) << "saved once";
    // The entry of account 77 is itself a JSON object that maps each opened story key to true.
    EXPECT_EQ(Tonvale::UserConfigs::GetData(Tonvale::UserConfigs::ConstellationStory, "77"), R"({"story.mira.1":true})");
    EXPECT_FALSE(CollectionHelper::IsConstellationStoryNotRead(story));
    EXPECT_FALSE(CollectionHelper::IsNeedShowLobbyCollectionAlarm());

    // Only the ID changes; the stored text stays the same. Account 78 has no entry in it yet, so
    // the story is unread again.
    user->ID = 78;  // another account on this device
    EXPECT_TRUE(CollectionHelper::IsConstellationStoryNotRead(story));
    CollectionHelper::SaveStoryShown(story);
    user->ID = 77;
    EXPECT_FALSE(CollectionHelper::IsConstellationStoryNotRead(story)) << "the first account's entry stays";

    // The story is already read here, so the character's alarm can only come from the connection,
    // and saving that turns it off.
    const auto connection = Connection({{"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "rootcharacter.zove"}, {"goalAwaken", 0}});
    user->CharacterConnections =
        std::make_shared<std::vector<Tonvale::Models::CharacterConnection>>(std::vector<Tonvale::Models::CharacterConnection>{connection});
    EXPECT_TRUE(CollectionHelper::IsCollectionConnectionShowAlarm(mira));
    EXPECT_TRUE(CollectionHelper::IsConstellationCharacterShowAlarm(mira));
    CollectionHelper::SaveConnectionShown(connection);
    EXPECT_FALSE(CollectionHelper::IsConstellationCharacterShowAlarm(mira));
    // Account 77 has saved again since, and the entry of 78 must still be there.
    EXPECT_TRUE(Tonvale::UserConfigs::CheckData(Tonvale::UserConfigs::ConstellationStory, "78"));

    // A stored dictionary that does not read counts as empty and is started again by the next save.
    Tonvale::UserConfigs::SaveData(Tonvale::UserConfigs::ConstellationStory, "77", "not json");
    EXPECT_TRUE(CollectionHelper::IsConstellationStoryNotRead(story));
    CollectionHelper::SaveStoryShown(story);
    EXPECT_FALSE(CollectionHelper::IsConstellationStoryNotRead(story));

    user->IsGuest = true;
    EXPECT_FALSE(CollectionHelper::IsNeedShowLobbyCollectionAlarm());
}

// A key names the pair, the group and then the line. The helper returns the lines of one group
// drawn at random, so the test draws many times and checks each result by its own group.
TEST_F(CharacterRules, AConnectionDialogueIsOneGroupOfItsOwnPair) {
    std::string rows;
    for (int group = 0; group < 11; ++group)
        rows += "constellationconnection.mira-zove." + std::to_string(group) + ".0.x.y.dialogue,line\n";
    // These rows are traps. Group 1 gets a second line, and group 10 begins with the same digit;
    // mira-lyra is another pair; and the key under other. contains a full matching key, so a
    // search inside keys instead of from their start would take it.
    rows += "constellationconnection.mira-zove.1.1.x.y.dialogue,line\nconstellationconnection.mira-lyra.0.0.x.y.dialogue,line\n";
    rows += "other.constellationconnection.mira-zove.1.0.x.y.dialogue,line\n";
    Texts(rows);
    const auto connection = Connection({{"rootCharacterKey", "rootcharacter.mira"}, {"connectionKey", "rootcharacter.zove"}});
    std::vector<bool> seen(11, false);
    // If the 11 groups are equally likely, 400 draws miss a given one with a chance of
    // (10/11)^400, about 3 in 10^17. With 40 draws it would be about 2 percent, and the check
    // after the loop would fail now and then.
    for (int draw = 0; draw < 400; ++draw) {
        const std::vector<std::string> lines = DialogueHelper::GetCharacterConnectionDialogue(connection);
        // Must end the test on an empty result, because front() is undefined on an empty vector.
        ASSERT_FALSE(lines.empty());
        const std::string prefix = lines.front().substr(0, lines.front().find(".0.x.y"));
        const int group = std::stoi(prefix.substr(std::string("constellationconnection.mira-zove.").size()));
        seen[static_cast<size_t>(group)] = true;
        // The added dot keeps groups 1 and 10 apart, since a plain prefix ending in 1 would also
        // accept group 10.
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with(prefix + ".")) << line;
        EXPECT_EQ(lines.size(), group == 1 ? 2u : 1u) << "group 1 takes neither group 10 nor another table's key";
    }
    for (int group = 0; group < 11; ++group) EXPECT_TRUE(seen[static_cast<size_t>(group)]) << group;
    // No row belongs to this pair, so there is no group to draw and the result is empty.
    const auto none = Connection({{"rootCharacterKey", "rootcharacter.zove"}, {"connectionKey", "rootcharacter.lyra"}});
    EXPECT_TRUE(DialogueHelper::GetCharacterConnectionDialogue(none).empty());
}

}  // namespace
