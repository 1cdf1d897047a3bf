// The character collection's requests against the stand-in server: the constellation in the members the
// client reads, and what unlocking, a reverse step and dressing change, kept across requests.

#include <gtest/gtest.h>

#include <string>

#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/account/ApiLogin.h"
#include "net/characters/ApiCollectionItemGetList.h"
#include "net/characters/ApiConstellationCharacterUnlock.h"
#include "net/characters/ApiConstellationGet.h"
#include "net/characters/ApiConstellationReverse.h"
#include "net/characters/ApiConstellationSkinDress.h"
#include "net/ApiGetInitialInfo.h"
#include "net/shop/ApiBuyProduct.h"
#include "models/items/ItemObtainCondition.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

// Its tests share one server, each with an account of its own.
class StandInConstellationTest : public StandInServerTest {
protected:
    // The flag is set in the constructor, so it already holds when SetUp hands over to the base
    // class.
    StandInConstellationTest() { shareTheServer = true; }

    void SetUp() override {
        StandInServerTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the sign-up from running without a working server.
        if (HasFatalFailure()) return;
        token = SignUp();
        // The tests read this object's lists after an unlock or a reverse step without filling
        // them in themselves, so the requests have to update it.
        user = CurrentUserWith(token);
        ApiLogin login(token);
        ASSERT_TRUE(Run(login));
    }

    // The player's entry of the character, as the constellation request reads it now.
    Tonvale::Models::UserConstellationCharacter Owned(int64_t characterID) {
        // A new request on each call makes the answer the server's own state, not what an earlier
        // response left in the user object.
        ApiConstellationGet get(token);
        Expect(get);
        const auto* entry = Tonvale::FirstOf(get.UserConstellationCharacters, [&](const Tonvale::Models::UserConstellationCharacter& c) {
            return c.ConstellationCharacterID == characterID;
        });
        // ASSERT macros need a function that returns void, so a missing entry is reported by an
        // exception, which GoogleTest counts as a failure of the test.
        if (!entry) throw std::runtime_error("not owned");
        // Returned by value, because entry points into the list of the local request, which ends
        // with this function.
        return *entry;
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInConstellationTest, TheConstellationAnswersEveryListTheClientReads) {
    ApiConstellationGet get(token);
    Expect(get);
    // A list may be missing as well as empty. The ones read below are dereferenced, so a missing
    // one has to end the test here.
    ASSERT_TRUE(get.ConstellationCharacters && get.CharacterAwakens && get.CharacterConnections && get.CharacterStories && get.Skills &&
                get.UserConstellationCharacters && get.UserCharacterAwakens && get.CharacterRewardSystems && get.CharacterLevelSystems &&
                get.CharacterCostSystems && get.CharacterFavoriteSongs);
    EXPECT_EQ(get.ConstellationCharacters->size(), 2u);
    EXPECT_EQ(get.ConstellationCharacters->front().RootCharacterKey, "rootcharacter.oruna");
    ASSERT_EQ(get.CharacterFavoriteSongs->size(), 1u);
    EXPECT_EQ(get.CharacterFavoriteSongs->front().RootCharacterKey, "rootcharacter.oruna");
    EXPECT_FALSE(get.CharacterFavoriteSongs->front().TrackIDs.empty());
    ASSERT_EQ(get.Skills->size(), 1u);
    EXPECT_EQ(get.Skills->front().ConditionKey, "play.combo_visual_multiply");
    // The character the profile wears is the player's from the start.
    ASSERT_EQ(get.UserConstellationCharacters->size(), 1u);
    EXPECT_EQ(get.UserConstellationCharacters->front().CharacterSkinKey, "character.oruna");
    ASSERT_EQ(get.UserCharacterAwakens->size(), 1u);
    // The starting character also brings one awakening, and it is the first of the catalogue's
    // list.
    EXPECT_EQ(get.UserCharacterAwakens->front().CharacterAwakenID, get.CharacterAwakens->front().ID);

    ApiCollectionItemGetList items(token);
    Expect(items);
    ASSERT_TRUE(items.Items);
    // FirstOf gives a null pointer when no item matches, so the lambda answers whether the exact
    // key is listed.
    const auto has = [&](const char* key) {
        return Tonvale::FirstOf(items.Items, [&](const Tonvale::Models::Item& item) { return item.Key == key; }) != nullptr;
    };
    EXPECT_TRUE(has("character.oruna"));
    // The list is not limited to what the player holds: a new account finds Zove's item here,
    // although the next test shows that unlocking her is still refused. Fragments, which the
    // course tests spend, are not listed.
    EXPECT_TRUE(has("rootcharacter.zove"));
    EXPECT_FALSE(has("fragment"));
}

TEST_F(StandInConstellationTest, UnlockingACharacterNeedsItsItemAndHappensOnce) {
    // Zove's item comes with her pack, where her obtain condition leads.
    ApiConstellationCharacterUnlock locked(2, token);
    // Expect with a message checks for a refusal; without one it checks for success.
    Expect(locked, "You need this character's item to unlock it.");
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    // The pointer leads into the list held by info, so info has to outlive the purchase that uses
    // it.
    const auto* condition = Tonvale::FirstOf(info.ItemObtainConditions, [](const Tonvale::Models::ItemObtainCondition& entry) {
        return entry.ItemKey == "rootcharacter.zove";
    });
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->Place, "DirodivoShop");
    // The product is taken from the condition's TargetID, so the test also proves that the place
    // the client is sent to really yields the item.
    Tonvale::Api::ApiBuyProduct pack(condition->TargetID, token, 1, Tonvale::Api::ApiBuyProduct::NoSelection);
    Expect(pack);
    ApiConstellationCharacterUnlock unlock(2, token);
    Expect(unlock);
    ASSERT_TRUE(user->UserConstellationCharacters && user->UserCharacterAwakens);
    // The list already holds the starting character, so the new entry is expected at its end.
    EXPECT_EQ(user->UserConstellationCharacters->back().ConstellationCharacterID, 2);
    EXPECT_EQ(user->UserConstellationCharacters->back().CharacterSkinKey, "character.zove");
    // Read again from the server: the unlock was stored there and the character begins at reverse
    // step 0.
    EXPECT_EQ(Owned(2).CurrentReverse, 0);

    ApiConstellationCharacterUnlock again(2, token);
    Expect(again, "You have unlocked this character already.");
    // The catalogue has two characters, used here as 1 and 2, so 99 matches none.
    ApiConstellationCharacterUnlock unknown(99, token);
    Expect(unknown, "There is no such character.");
}

TEST_F(StandInConstellationTest, AReverseStepSpendsItsCostAndNeedsFullExp) {
    // A new account can take the first step of its starting character at once, from 0 to 1; the
    // second is refused for lack of experience.
    ApiConstellationReverse reverse(1, token);
    Expect(reverse);
    ASSERT_TRUE(user->UserConstellationCharacters);
    EXPECT_EQ(user->UserConstellationCharacters->back().CurrentReverse, 1);
    EXPECT_EQ(Owned(1).CurrentReverse, 1);
    ApiConstellationReverse next(1, token);
    Expect(next, "This reverse step needs more experience.");
    // Character 2 exists but is not unlocked on this account, so the refusal concerns ownership
    // and not an unknown ID.
    ApiConstellationReverse notOwned(2, token);
    Expect(notOwned, "You have not unlocked this character.");
}

TEST_F(StandInConstellationTest, DressingChangesTheCharactersSkinAndTheProfileThatWearsIt) {
    ApiConstellationSkinDress dress("character.oruna_party", 1, token);
    Expect(dress);
    // The profile wears character 1, so changing that character's skin changes the profile too.
    EXPECT_TRUE(dress.IsPrefileChanged);
    EXPECT_EQ(Owned(1).CharacterSkinKey, "character.oruna_party");

    // The skin key and the character ID have to belong together; here Zove's skin is sent for
    // character 1.
    ApiConstellationSkinDress foreign("character.zove", 1, token);
    Expect(foreign, "That is not a skin of this character.");
    // Zove comes with the Nightfall pack (product 2).
    Tonvale::Api::ApiBuyProduct pack(2, token, 1, Tonvale::Api::ApiBuyProduct::NoSelection);
    Expect(pack);
    ApiConstellationCharacterUnlock unlock(2, token);
    Expect(unlock);
    // Unlocking already gave her this skin, so the request also shows that putting on the current
    // skin is accepted.
    ApiConstellationSkinDress zove("character.zove", 2, token);
    Expect(zove);
    EXPECT_FALSE(zove.IsPrefileChanged) << "the profile wears another character";
    // Dressing character 2 leaves the skin chosen earlier for character 1 as it was.
    EXPECT_EQ(Owned(1).CharacterSkinKey, "character.oruna_party");
}

}  // namespace
