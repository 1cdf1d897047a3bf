/*
 * Checks the constellation requests and the collection item list against scripted replies. Reading
 * the constellation fills lists in the request object, all of them or none. Unlock, reverse and
 * dress replies instead merge entries into the lists of the signed-in user, so those tests look at
 * the user after Run. The replies come from node builders that fill in a complete record, and a
 * test overrides just the members it cares about.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/SkillEffectValues.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/characters/ApiCollectionItemGetList.h"
#include "net/characters/ApiConstellationCharacterUnlock.h"
#include "net/characters/ApiConstellationGet.h"
#include "net/characters/ApiConstellationReverse.h"
#include "net/characters/ApiConstellationSkinDress.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using Json = nlohmann::json;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;

using apitest::Make;

// The constellation's data, two elements a list, each list's elements told apart by their ids.
Json ConstellationData() {
    // Builds a list of two records from one node builder and gives them the ids 1 and 2. It works
    // on copies because the overrides come in as const references, and it sets "pk" last, so an id
    // in the overrides is replaced. The builder is a plain function pointer, which is why the
    // lambda passed for the skills captures nothing.
    const auto two = [](Json (*node)(const Json&), const Json& first = Json::object(), const Json& second = Json::object()) {
        Json a = first, b = second;
        a["pk"] = 1;
        b["pk"] = 2;
        return Json::array({node(a), node(b)});
    };
    // A skill's effect is spread over two members: the key "play.combo_visual_multiply" goes with
    // the "combo_visual_multiply" entry inside "conditionObj". Renaming one without the other
    // leaves the effect unreadable. The value 3 is read back in the list test below.
    Json skill = {{"skillItemKey", "skill.mira"}, {"isPassive", 1}, {"sourceItemKey", "rootcharacter.mira"},
                  {"conditionKey", "play.combo_visual_multiply"},
                  {"conditionObj", {{"combo_visual_multiply", {{"valueType", "multiply"}, {"value", 3}}}}}};
    // The member names have to match the reply exactly, including "characterFavoriteSong", which
    // is singular among plurals. A missing list fails the whole read.
    return {{"constellCharacters", two(nodes::ConstellationCharacter)},
            {"characterAwakens", two(nodes::CharacterAwaken)},
            {"characterConnections", two(nodes::CharacterConnection)},
            {"characterStories", two(nodes::CharacterStory)},
            {"skills", two([](const Json& f) { return f; }, skill, skill)},
            {"userConstellCharacters", two(nodes::UserConstellationCharacter)},
            {"userCharacterAwakens", two(nodes::UserCharacterAwaken)},
            {"characterRewardSystems", two(nodes::CharacterRewardSystem)},
            {"characterLevelSystems", two(nodes::CharacterLevelSystem)},
            {"characterCostSystems", two(nodes::CharacterCostSystem)},
            {"characterFavoriteSong", two(nodes::CharacterFavoriteSong)}};
}

// Returns the ids in list order. An unset list gives an empty result, just like an empty one, so a
// test that has to tell them apart checks the collection itself.
template <class T>
std::vector<int64_t> Ids(const Tonvale::Collection<T>& list) {
    std::vector<int64_t> ids;
    if (list)
        for (const T& record : *list) ids.push_back(record.ID);
    return ids;
}

class ConstellationRequests : public apitest::ApiTest {};

// The unlock id 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If the
// id passed through a double on its way into the path, it would come out ending in 992.
TEST_F(ConstellationRequests, PathsMethodsFieldsTokensAndTimeouts) {
    ExpectShapes({
        {"constellation", Make<ApiConstellationGet>(std::string("tok")), "GET", "/api/constellation", {}, "tok", 30},
        {"unlock", Make<ApiConstellationCharacterUnlock>(int64_t{9007199254740993}, std::string("tok")), "POST",
         "/api/constellation/9007199254740993/unlock", {}, "tok", 30},
        {"reverse", Make<ApiConstellationReverse>(int64_t{12}, std::string("tok")), "POST", "/api/constellation/12/reverse", {}, "tok",
         30},
        {"dress", Make<ApiConstellationSkinDress>(std::string("character.mira_party"), int64_t{12}, std::string("tok")), "POST",
         "/api/constellation/12/skin/dress", {{"characterKey", "character.mira_party"}}, "tok", 30},
        {"collection items", Make<ApiCollectionItemGetList>(std::string("tok")), "GET", "/api/collection/item", {}, "tok", 30},
    });
}

TEST_F(ConstellationRequests, TheConstellationReadsElevenListsInReplyOrder) {
    SignedInUser();
    server.On("GET", "/api/constellation", Reply(ConstellationData()));
    ApiConstellationGet request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << log;
    const std::vector<int64_t> both = {1, 2};
    EXPECT_EQ(Ids(request.ConstellationCharacters), both);
    EXPECT_EQ(Ids(request.CharacterAwakens), both);
    EXPECT_EQ(Ids(request.CharacterConnections), both);
    EXPECT_EQ(Ids(request.CharacterStories), both);
    EXPECT_EQ(Ids(request.Skills), both);
    EXPECT_EQ(Ids(request.UserConstellationCharacters), both);
    EXPECT_EQ(Ids(request.UserCharacterAwakens), both);
    EXPECT_EQ(Ids(request.CharacterRewardSystems), both);
    EXPECT_EQ(Ids(request.CharacterLevelSystems), both);
    EXPECT_EQ(Ids(request.CharacterCostSystems), both);
    EXPECT_EQ(Ids(request.CharacterFavoriteSongs), both);
    // The effect is held through a base type, and the cast gives null if the skill's key led to
    // another kind of effect. The assert then ends the test before the value is read.
    const auto* effect =
        dynamic_cast<const VodiVoza::UI::ComboVisualMultiplySkillEffectValue*>(request.Skills->front().SkillEffectValue.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Value, 3);
}

// Two cases drop a whole list and one spoils a single skill. In each, the lists that could be read
// are discarded too, so a caller never meets a half-filled constellation.
TEST_F(ConstellationRequests, AReplyWithAListMissingOrUnreadableKeepsNone) {
    for (const char* broken : {"characterFavoriteSong", "skills", "characterCostSystems"}) {
        SCOPED_TRACE(broken);
        SignedInUser();
        Json data = ConstellationData();
        // Comparing two char pointers would compare addresses, hence the std::string. Just the
        // second skill is spoiled, so one bad element among good ones is enough to fail the reply.
        if (std::string(broken) == "skills") data["skills"][1]["conditionObj"] = Json::object();  // the member its key reads is gone
        else data.erase(broken);
        server.On("GET", "/api/constellation", Reply(data));
        ApiConstellationGet request("tok");
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request.Response->IsSucceed);
        EXPECT_FALSE(request.ConstellationCharacters);
        EXPECT_FALSE(request.Skills);
    }
    // The initial information's plural name is not this reply's.
    Json data = ConstellationData();
    // The list is copied before the old name is erased, so the content stays complete and the name
    // alone is wrong.
    data["characterFavoriteSongs"] = data["characterFavoriteSong"];
    data.erase("characterFavoriteSong");
    server.On("GET", "/api/constellation", Reply(data));
    ApiConstellationGet plural("tok");
    ASSERT_TRUE(Run(plural));
    EXPECT_FALSE(plural.Response->IsSucceed);
}

// Upserts replace by id and append: the other entries keep their order.
TEST_F(ConstellationRequests, UnlockAndReverseReplaceTheEntryByIdAndAppendIt) {
    auto user = SignedInUser();
    // The held ids are 1, 2, 3 for characters and 5, 6 for awakenings. The first reply replaces a
    // character already held, while its awakening is new.
    user->UserConstellationCharacters = nodes::Records<Tonvale::Models::UserConstellationCharacter>(
        R"([{"pk": 1, "currentReverse": 0}, {"pk": 2}, {"pk": 3}])", nodes::UserConstellationCharacter);
    user->UserCharacterAwakens =
        nodes::Records<Tonvale::Models::UserCharacterAwaken>(R"([{"pk": 5}, {"pk": 6}])", nodes::UserCharacterAwaken);
    // The 4 in the path is not the id of the entry that comes back. The entry is matched by the
    // reply's own "pk", here 1.
    server.On("POST", "/api/constellation/4/unlock",
              Reply({{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"currentReverse", 4}})},
                     {"userCharacterAwaken", nodes::UserCharacterAwaken({{"pk", 7}})}}));
    ApiConstellationCharacterUnlock unlock(4, "tok");
    ASSERT_TRUE(Run(unlock));
    ASSERT_TRUE(unlock.Response->IsSucceed) << log;
    // Entry 1 is taken out of {1, 2, 3} and its new version goes to the end, which gives {2, 3,
    // 1}. Awakening 7 matches nothing held and is simply appended.
    EXPECT_EQ(Ids(user->UserConstellationCharacters), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(user->UserConstellationCharacters->back().CurrentReverse, 4);
    EXPECT_EQ(Ids(user->UserCharacterAwakens), (std::vector<int64_t>{5, 6, 7}));

    // This goes on from the list the unlock left: replacing entry 2 in {2, 3, 1} gives {3, 1, 2}.
    server.On("POST", "/api/constellation/4/reverse",
              Reply({{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 2}, {"currentReverse", 5}})}}));
    ApiConstellationReverse reverse(4, "tok");
    ASSERT_TRUE(Run(reverse));
    EXPECT_EQ(Ids(user->UserConstellationCharacters), (std::vector<int64_t>{3, 1, 2}));
    EXPECT_EQ(user->UserConstellationCharacters->back().CurrentReverse, 5);
}

// An unlock brings two records, and both have to be read before either is written. Otherwise a
// player could own a character without its awakening, or the reverse.
TEST_F(ConstellationRequests, FailedOrHalfReadUnlocksChangeNothing) {
    auto user = SignedInUser();
    user->UserConstellationCharacters =
        nodes::Records<Tonvale::Models::UserConstellationCharacter>(R"([{"pk": 1}, {"pk": 2}])", nodes::UserConstellationCharacter);
    const auto before = user->UserConstellationCharacters;
    // It has the id of an entry already held, so writing it by mistake would move 1 behind 2 and
    // show up in the comparison.
    const Json entry = nodes::UserConstellationCharacter({{"pk", 1}});
    // The first reply is complete but refused with 400, the second lacks the awakening, and the
    // third has a null character next to a good awakening.
    const tests::ScriptedReply replies[] = {
        Reply({{"userConstellCharacter", entry}, {"userCharacterAwaken", nodes::UserCharacterAwaken({})}}, 400),
        Reply({{"userConstellCharacter", entry}}),  // no awakening: the character is not kept either
        Reply({{"userConstellCharacter", nullptr}, {"userCharacterAwaken", nodes::UserCharacterAwaken({})}}),
    };
    for (const auto& reply : replies) {
        server.On("POST", "/api/constellation/1/unlock", reply);
        ApiConstellationCharacterUnlock unlock(1, "tok");
        ASSERT_TRUE(Run(unlock));
        EXPECT_FALSE(unlock.Response->IsSucceed);
        EXPECT_EQ(user->UserConstellationCharacters, before);
        // This test never fills the awakenings, so they must still be unset, even after the
        // replies that carry a readable one.
        EXPECT_FALSE(user->UserCharacterAwakens);
    }
}

// The flag may be missing from a dress reply, which counts as unchanged and is no failure. The
// entry is stored in all three cases, whatever the flag says.
TEST_F(ConstellationRequests, ADressReplyTellsWhetherTheProfileChanged) {
    struct Case {
        const char* name;
        Json flag;  // null: the member is absent
        bool changed;
    };
    const Case cases[] = {{"absent", nullptr, false}, {"true", true, true}, {"false", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = SignedInUser();
        Json data = {{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 3}, {"characterKey", "character.mira_party"}})}};
        // Null marks the absent case because false is a real value of the flag with a case of its
        // own.
        if (!c.flag.is_null()) data["isProfileChanged"] = c.flag;
        server.On("POST", "/api/constellation/8/skin/dress", Reply(data));
        ApiConstellationSkinDress dress("character.mira_party", 8, "tok");
        ASSERT_TRUE(Run(dress));
        EXPECT_EQ(dress.IsPrefileChanged, c.changed);
        // The test puts no list in place, so the reply's entry has to start one. The assert keeps
        // back() from being called on an unset list.
        ASSERT_TRUE(user->UserConstellationCharacters);
        // The reply's "characterKey" is read into CharacterSkinKey.
        EXPECT_EQ(user->UserConstellationCharacters->back().CharacterSkinKey, "character.mira_party");
    }
}

TEST_F(ConstellationRequests, CollectionItemsAreTheBodyArrayItself) {
    SignedInUser();
    const Json items = Json::array({nodes::Item({{"pk", 4}, {"key", "character.mira"}}), nodes::Item({{"pk", 9}, {"key", "character.zove"}})});
    // The reply is put together by hand from status, text and content type, because Reply would
    // wrap the array in an envelope.
    server.On("GET", "/api/collection/item", {200, items.dump(), "application/json"});
    ApiCollectionItemGetList request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << log;
    ASSERT_TRUE(request.Items);
    // The size is asserted before the elements are used. The first is then checked by key and the
    // second by id, which covers both members and the order.
    ASSERT_EQ(request.Items->size(), 2u);
    EXPECT_EQ(request.Items->at(0).Key, "character.mira");
    EXPECT_EQ(request.Items->at(1).ItemID, 9);

    // An envelope is no list of items.
    server.On("GET", "/api/collection/item", Reply({{"items", items}}));
    ApiCollectionItemGetList enveloped("tok");
    ASSERT_TRUE(Run(enveloped));
    // The items are readable and the status is fine, but the body is an object. The read does not
    // look inside it for a list, and Items stays unset.
    EXPECT_FALSE(enveloped.Response->IsSucceed);
    EXPECT_FALSE(enveloped.Items);
}

}  // namespace
