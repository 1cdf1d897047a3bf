/*
 * Builds the player that the character rule tests run against, entirely in memory and without a
 * server. SetUp fills one User with linked records and then publishes it through Global::SetUser,
 * while TearDown takes it away again. The collections are shared vectors of const records, so the
 * helpers change the player by swapping in a new vector instead of editing the old one. A test
 * calls them after SetUp to move mira to another state. The rows refer to one another by pk, so a
 * changed pk has to be changed in the rows that name it too.
 */
#include "features/characters/CharacterTestKit.h"

#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "support/RecordNodes.h"

namespace charactertest {

namespace nodes = tests::nodes;
using Json = nlohmann::json;
using namespace Tonvale::Models;

void CharacterRules::SetUp() {
    user = std::make_shared<Tonvale::User>();
    user->ID = 77;
    user->Token = "tok";
    user->SetProfile(std::make_shared<UserProfile>(77, "nick", "icon", "title", "border", "background", "character.mira_party"));
    user->Items = Records<Item>({{{"pk", 1}, {"key", "character.mira_party"}, {"category", 404}, {"rootCharacterKey", "rootcharacter.mira"}},
                                 {{"pk", 9}, {"key", "characterpiece.mira"}, {"category", 405}},
                                 {{"pk", 10}, {"key", "story.mira.item"}, {"category", 0}}},
                                nodes::Item);
    // Starts as an empty vector and not as null, because Hold dereferences it to copy what is
    // already held.
    user->UserItems = std::make_shared<const std::vector<UserItem>>();
    user->ConstellationCharacters = Records<ConstellationCharacter>(
        {{{"pk", 1}, {"rootCharacterKey", "rootcharacter.mira"}, {"releasedAwaken", 1}},
         {{"pk", 2}, {"rootCharacterKey", "rootcharacter.zove"}, {"releasedAwaken", 1}},
         {{"pk", 3}, {"rootCharacterKey", "rootcharacter.lyra"}, {"releasedAwaken", 1}}},
        nodes::ConstellationCharacter);
    // Awakening 0 comes first, with tables of its own: the rules must take awakening 1.
    user->CharacterAwakens = Records<CharacterAwaken>(
        {{{"pk", 10}, {"rootCharacterKey", "rootcharacter.mira"}, {"awakenNum", 0}, {"releasedReverse", 5}, {"ConstellCharacterPk", 1},
          {"CharacterLevelSystemPk", 100}, {"CharacterCostSystemPk", 200}, {"CharacterRewardSystemPk", 300}},
         {{"pk", 11}, {"rootCharacterKey", "rootcharacter.mira"}, {"awakenNum", 1}, {"releasedReverse", 3}, {"ConstellCharacterPk", 1},
          {"CharacterLevelSystemPk", 101}, {"CharacterCostSystemPk", 201}, {"CharacterRewardSystemPk", 301}},
         {{"pk", 20}, {"rootCharacterKey", "rootcharacter.zove"}, {"awakenNum", 0}, {"releasedReverse", 3}, {"ConstellCharacterPk", 2},
          {"CharacterLevelSystemPk", 100}, {"CharacterCostSystemPk", 200}, {"CharacterRewardSystemPk", 300}}},
        nodes::CharacterAwaken);
    // The two tables differ so that a mix-up shows: 100 exp is past the end of [5, 10] but reaches
    // just the first level of [100, 300, 600].
    user->CharacterLevelSystems = Records<CharacterLevelSystem>(
        {{{"pk", 100}, {"levelExps0", {5, 10}}}, {{"pk", 101}, {"levelExps0", {100, 300, 600}}}}, nodes::CharacterLevelSystem);
    user->CharacterCostSystems = Records<CharacterCostSystem>(
        {{{"pk", 200}, {"costs1", Json::array()}},
         {{"pk", 201}, {"costs1", Json::array({{{"key", "characterpiece.mira"}, {"amount", 5}}})}}},
        nodes::CharacterCostSystem);
    // A reward list without a skill entry, shared by the steps that must not count as skill steps.
    const Json noSkill = Json::array({{{"key", "fragment"}, {"value", 10}}});
    user->CharacterRewardSystems = Records<CharacterRewardSystem>(
        {{{"pk", 300}, {"rewardsForShow1", noSkill}},
         {{"pk", 301}, {"rewardsForShow1", noSkill}, {"rewardsForShow2", noSkill},
          {"rewardsForShow3", Json::array({{{"key", "fragment"}, {"value", 1}}, {{"key", "skill.mira.reverse.3"}, {"value", 1}}})}}},
        nodes::CharacterRewardSystem);
    SetMira(1, 0);
    SetMiraExp(0);
    Tonvale::Global::SetUser(user);
}

// Global would otherwise keep this player beyond the test and hand it to the next one.
void CharacterRules::TearDown() { Tonvale::Global::SetUser(nullptr); }

// Rewrites both owned awakenings. Awakening 0 stays at 600 exp whatever is passed, so a rule that
// reads the wrong entry gets 600 instead of `exp`.
void CharacterRules::SetMiraExp(int32_t exp) {
    user->UserCharacterAwakens = Records<UserCharacterAwaken>(
        {{{"pk", 1}, {"CharacterAwakenPk", 10}, {"currentExp0", 600}}, {{"pk", 2}, {"CharacterAwakenPk", 11}, {"currentExp0", exp}}},
        nodes::UserCharacterAwaken);
}

// Replaces the whole collection, so zove is written again with her fixed awakening 0 and reverse
// 1.
void CharacterRules::SetMira(int32_t currentAwaken, int32_t currentReverse) {
    user->UserConstellationCharacters = Records<UserConstellationCharacter>(
        {{{"pk", 1}, {"ConstellCharacterPk", 1}, {"characterKey", "character.mira_party"}, {"currentAwaken", currentAwaken},
          {"currentReverse", currentReverse}},
         {{"pk", 2}, {"ConstellCharacterPk", 2}, {"characterKey", "character.zove"}, {"currentAwaken", 0}, {"currentReverse", 1}}},
        nodes::UserConstellationCharacter);
}

// Copies the present holdings and appends one, so calls add up: Hold(9, 5) and then Hold(10, 1)
// leave two records with the pks 509 and 510. A second call for the same item adds another record
// with the same pk and does not replace the first.
void CharacterRules::Hold(int64_t itemPk, int64_t amount) {
    auto holdings = std::make_shared<std::vector<UserItem>>(*user->UserItems);
    holdings->emplace_back(tests::ParsedJson(nodes::Holding({{"pk", 500 + itemPk}, {"ItemPk", itemPk}, {"amount", amount}})));
    user->UserItems = std::move(holdings);
}

// The object with the ScriptManager is made on the first call and reused by later ones. The header
// line is put in front here, so `rows` holds just the data lines.
void CharacterRules::Texts(std::string_view rows) {
    if (!texts) {
        texts = engine::GameObject::Create("Texts");
        texts->AddComponent<Tonvale::ScriptManager>();
    }
    // A named string, because the next line passes a pointer into it that must stay valid during
    // the call.
    const std::string table = "key,en\n" + std::string(rows);
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
}

}  // namespace charactertest
