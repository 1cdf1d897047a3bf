/*
 * Builds AstralRating and Exp records from JSON nodes and checks what they read and how they work
 * with the signed-in user held in Global. That user has to be in place before a record is built,
 * because the rating flags, the experience before the play and the stored awakening record depend
 * on it during the build. The rating tests make a small profile for each case; the experience
 * tests share a fixture that links the equipped skin to an awakening record. Building an Exp
 * changes the user.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "models/RecordFixtures.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/play/AstralRating.h"
#include "models/play/Exp.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// A signed-in player (or a guest) whose profile holds these ratings.
std::shared_ptr<User> RatedPlayer(float thumb, float multi, bool guest = false) {
    auto user = std::make_shared<User>(guest);
    auto profile = std::make_shared<UserProfile>(7, "mira", "icon", "title", "border", "background", "character.mira");
    profile->ThumbAstralRating = thumb;
    profile->MultiAstralRating = multi;
    user->SetProfile(profile);
    // Global gets the same object that is returned, so a test can go on changing the user and the
    // next Build sees it.
    Global::SetUser(user);
    return user;
}

TEST(AstralRating, RoundsToTwoDecimalsInSinglePrecision) {
    // Halves go to the even hundredth in either direction: 0.125 becomes 12.5 and drops to 12,
    // while 2.675 becomes 267.5 and rises to 268. 12.3451 is just past its half and rises to 1235.
    const std::pair<double, float> cases[] = {
        {12.345, 12.34f},  // 1234.5 after the multiplication goes to the even 1234
        {12.3451, 12.35f},
        {0.125, 0.12f},
        {2.675, 2.68f},
    };
    for (const auto& [sent, kept] : cases) {
        SCOPED_TRACE(sent);
        const auto rating = Build<AstralRating>(Json{{"thumbAstralRating", sent}, {"multiAstralRating", sent}});
        EXPECT_FLOAT_EQ(rating.UpdatedThumbAstralRating, kept);
        EXPECT_FLOAT_EQ(rating.UpdatedMultiAstralRating, kept);
    }
    const auto none = Build<AstralRating>(Json::object());
    EXPECT_EQ(none.UpdatedThumbAstralRating, 0.0f);
    EXPECT_EQ(none.UpdatedMultiAstralRating, 0.0f);
    // Absent keys give 0, but a key that is present with null fails the record.
    EXPECT_THROW(Build<AstralRating>(Json{{"thumbAstralRating", nullptr}}), RecordReadError);
}

TEST(AstralRating, ChangedWhenTheHundredthsDifferFromTheProfile) {
    struct Case {
        float profile;
        double updated;
        bool changed;
    };
    // 12.349 against 12.34 is no change, although rounding the profile's value would give 12.35. A
    // sent 0.004 amounts to 0 hundredths, and a fall from 3.0 to 0.0 counts as a change just as a
    // rise does.
    const Case cases[] = {{12.349f, 12.34, false}, {12.34f, 12.35, true}, {12.34f, 12.34, false}, {0.0f, 0.004, false}, {3.0f, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " against " << c.updated);
        RatedPlayer(c.profile, 1.0f);
        const auto rating = Build<AstralRating>(Json{{"thumbAstralRating", c.updated}, {"multiAstralRating", 1.0}});
        EXPECT_EQ(rating.ThumbAstralRatingNeedUpdate, c.changed);
        EXPECT_FALSE(rating.MultiAstralRatingNeedUpdate);
        RatedPlayer(1.0f, c.profile);
        EXPECT_EQ(Build<AstralRating>(Json{{"thumbAstralRating", 1.0}, {"multiAstralRating", c.updated}}).MultiAstralRatingNeedUpdate,
                  c.changed);
    }
}

TEST(AstralRating, NeverChangedForAGuestOrWithoutAProfile) {
    // Both ratings differ from the guest's profile, 12.35 against 12.34 and 5.0 against 1.0, so a
    // signed-in player would get both flags.
    const Json node = {{"thumbAstralRating", 12.35}, {"multiAstralRating", 5.0}};
    RatedPlayer(12.34f, 1.0f, /*guest=*/true);
    const auto guest = Build<AstralRating>(node);
    EXPECT_FALSE(guest.ThumbAstralRatingNeedUpdate);
    EXPECT_FALSE(guest.MultiAstralRatingNeedUpdate);

    Global::SetUser(std::make_shared<User>());
    EXPECT_FALSE(Build<AstralRating>(node).ThumbAstralRatingNeedUpdate) << "no profile";
    Global::SetUser(nullptr);
    EXPECT_FALSE(Build<AstralRating>(node).MultiAstralRatingNeedUpdate) << "no user";
}

// The equipped skin "character.mira" of the root "rootcharacter.mira" at reverse step `reverse`, whose
// awakening record 1 holds 10 experience per step (20 in step 2).
class PlayExperience : public testing::Test {
public:
    // Makes a new user on each call, so calling it within a test drops what earlier builds and
    // changes left behind. The look-up runs from the profile's skin key to item 3 and character 4,
    // whose owned record gives the reverse step, and to awakening 5, whose user record is 1.
    // Record 2 belongs to awakening 6 and must survive the replacement.
    void SetUp() override {
        user = RatedPlayer(0.0f, 0.0f);
        user->Items = Testing::CollectionOf<Item>(
            {Build<Item>(nodes::Item({{"pk", 3}, {"key", "character.mira"}, {"rootCharacterKey", "rootcharacter.mira"}}))});
        user->ConstellationCharacters = Testing::CollectionOf<ConstellationCharacter>(
            {Build<ConstellationCharacter>(nodes::ConstellationCharacter({{"pk", 4}}))});
        user->CharacterAwakens =
            Testing::CollectionOf<CharacterAwaken>({Build<CharacterAwaken>(nodes::CharacterAwaken({{"pk", 5}}))});
        SetReverse(2);
        user->UserCharacterAwakens = Testing::CollectionOf<UserCharacterAwaken>(
            {Build<UserCharacterAwaken>(nodes::UserCharacterAwaken({{"pk", 1}, {"CharacterAwakenPk", 5}})),
             Build<UserCharacterAwaken>(nodes::UserCharacterAwaken({{"pk", 2}, {"CharacterAwakenPk", 6}}))});
    }

    void SetReverse(int reverse) {
        user->UserConstellationCharacters = Testing::CollectionOf<UserConstellationCharacter>({Build<UserConstellationCharacter>(
            nodes::UserConstellationCharacter({{"ConstellCharacterPk", 4}, {"currentReverse", reverse}}))});
    }

    // The reply's experience with the new awakening record 1, whose step 2 now holds 99.
    static Json Reply() {
        return nodes::Exp({{"userCharacterAwaken", nodes::UserCharacterAwaken({{"pk", 1}, {"CharacterAwakenPk", 5}, {"currentExp2", 99}})}});
    }

    // The order 2, 1 proves that the old record was removed and the new one added at the end, not
    // written over in place. A failed size check leaves only this helper, not the calling test.
    void ExpectNewRecordLast() const {
        ASSERT_EQ(user->UserCharacterAwakens->size(), 2u);
        EXPECT_EQ(user->UserCharacterAwakens->at(0).ID, 2);
        EXPECT_EQ(user->UserCharacterAwakens->at(1).ID, 1);
        EXPECT_EQ(user->UserCharacterAwakens->at(1).CurrentExps[2], 99);
    }

    std::shared_ptr<User> user;
};

TEST_F(PlayExperience, SumsItsPartsAndReplacesTheAwakeningRecord) {
    Json node = Reply();
    // The astral boost may be absent; it then counts as 0 and the other parts add up to 138.
    node.erase("astralBoostBonus");
    const Exp exp = Build<Exp>(node);
    EXPECT_EQ(exp.AstralBoostBonus, 0);
    EXPECT_EQ(exp.TotalValue, 100 + 20 + 3 + 4 + 5 + 6);
    EXPECT_EQ(exp.BeforeExp, 20) << "step 2 of the record before it was replaced";
    EXPECT_EQ(exp.UserCharacterAwaken.CurrentExps[2], 99);
    ExpectNewRecordLast();

    EXPECT_EQ(Build<Exp>(Reply()).TotalValue, 145) << "with the astral boost's part";
    for (const char* part : {"default", "rankBonus", "skillBonus", "favoriteBonus", "serverEventBonus", "systemBonus", "userCharacterAwaken"}) {
        Json without = Reply();
        without.erase(part);
        EXPECT_EQ(Testing::FailedPath<Exp>(without), part);
    }

    // A record that fails to read keeps its new awakening record out of the user's.
    SetUp();
    Json broken = Reply();
    broken.erase("systemBonus");
    EXPECT_EQ(Testing::FailedPath<Exp>(broken), "systemBonus");
    // Record 1 still stands first with its old step 2: the user may be changed only after the
    // parts have been read.
    ASSERT_EQ(user->UserCharacterAwakens->size(), 2u);
    EXPECT_EQ(user->UserCharacterAwakens->at(0).ID, 1);
    EXPECT_NE(user->UserCharacterAwakens->at(0).CurrentExps[2], 99);
}

// Parts near the 64-bit ends: their sum would wrap to a large number of the other sign.
TEST_F(PlayExperience, PartsThatAddUpPast64BitsFailTheRecord) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // Two lowest values wrap to exactly 0, which would leave a small, ordinary-looking total from
    // the remaining parts. The error names the record and not a part, since each part is valid by
    // itself.
    for (const auto& parts : {Json{{"default", max}, {"rankBonus", 1}}, Json{{"default", min}, {"rankBonus", min}},
                              Json{{"astralBoostBonus", max}, {"skillBonus", max}}}) {
        SCOPED_TRACE(parts.dump());
        Json node = Reply();
        node.update(parts);
        EXPECT_EQ(Testing::FailedPath<Exp>(node), "exp");
    }
    // A part that leaves 64 bits only on the way, and comes back within them, is the sum.
    Json node = Reply();
    // max + max is 2^64 - 2, the two lowest values bring it to -2, and the last max gives max - 2.
    // A 64-bit check after each addition would refuse this valid sum.
    node.update(Json{{"default", max}, {"rankBonus", max}, {"skillBonus", min}, {"favoriteBonus", min}, {"serverEventBonus", max},
                     {"systemBonus", 0}, {"astralBoostBonus", 0}});
    EXPECT_EQ(Build<Exp>(node).TotalValue, max - 2);
}

// The look-ups may find nothing: the new record is still the server's latest state.
TEST_F(PlayExperience, StoresTheNewRecordWhenTheEquippedCharacterIsNotFound) {
    struct Case {
        const char* name;
        void (*change)(PlayExperience&);
    };
    // Each change breaks one link of the look-up. The lambdas capture nothing, so they convert to
    // plain function pointers and reach the fixture through the parameter. Steps 6 and -1 lie
    // outside the experience list and must not be used as an index.
    const Case cases[] = {
        {"no skin item", [](PlayExperience& t) { t.user->Profile()->CharacterSkinKey = "character.other"; }},
        {"no character", [](PlayExperience& t) { t.user->ConstellationCharacters = Testing::CollectionOf<ConstellationCharacter>({}); }},
        {"no awakening stage", [](PlayExperience& t) { t.user->CharacterAwakens.reset(); }},
        {"the character is not owned", [](PlayExperience& t) { t.user->UserConstellationCharacters.reset(); }},
        {"a reverse step past the last", [](PlayExperience& t) { t.SetReverse(6); }},
        {"a negative reverse step", [](PlayExperience& t) { t.SetReverse(-1); }},
        {"no profile", [](PlayExperience& t) { t.user->SetProfile(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(*this);
        EXPECT_EQ(Build<Exp>(Reply()).BeforeExp, 0);
        ExpectNewRecordLast();
    }

    SetUp();
    user->UserCharacterAwakens = Testing::CollectionOf<UserCharacterAwaken>({});
    EXPECT_EQ(Build<Exp>(Reply()).BeforeExp, 0) << "no record of the stage yet";
    ASSERT_EQ(user->UserCharacterAwakens->size(), 1u);
    EXPECT_EQ(user->UserCharacterAwakens->at(0).ID, 1);

    // The total comes from the reply alone and needs no user.
    Global::SetUser(nullptr);
    EXPECT_EQ(Build<Exp>(Reply()).TotalValue, 145) << "without a user there is nothing to store";
}

}  // namespace
}  // namespace Tonvale::Models
