/*
 * Checks how SubscriptionHelper turns the user's membership records and the clock into three
 * answers: whether a tier's benefit applies, whether the tier was bought, and how many seconds are
 * left. The tests put records on a global user, freeze the clock and compare the answers. The
 * clock is moved or the user changed without a refresh call in between, so the answers have to be
 * worked out anew at each question.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/shop/MembershipType.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Helper::SubscriptionHelper;
using Models::MembershipType;

// The fixed instant from which the expiry dates are counted. Nothing here waits for real time to
// pass.
const engine::DateTime MembershipNow(2025, 4, 15, 8, 0, 0, engine::DateTimeKind::Utc);

// A record of the tier that expires `seconds` after now (before it when negative).
Models::UserMembershipRecord Membership(int32_t tier, double seconds, const char* startDate = "2025-01-01T00:00:00Z") {
    // The date goes through text and back on its way into the record. The "o" format has to carry
    // fractions of a second, because the case with 3600.25 s is compared to the exact value.
    const engine::DateTime expire = MembershipNow.AddSeconds(seconds);
    const nlohmann::json node = tests::nodes::UserMembership(
        {{"membershipType", tier}, {"startDate", startDate}, {"expireDate", expire.ToString("o")}});
    return Models::UserMembershipRecord(tests::ParsedJson(node));
}

// Uses the plain gtest fixture: the helper needs only the clock and the global user, so no game is
// started.
class Memberships : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(MembershipNow);
        user = std::make_shared<User>();
        Global::SetUser(user);
    }
    // Puts a new list in place of the old one and keeps the order given, which matters where a
    // tier has two records.
    void Records(std::vector<Models::UserMembershipRecord> records) {
        user->UserMembershipRecords = std::make_shared<const std::vector<Models::UserMembershipRecord>>(std::move(records));
    }

    // Benefit and purchase of BASIC and VOVIRE, then the remaining seconds of each.
    struct Answers {
        bool benefitBasic, benefitVovire, purchasedBasic, purchasedVovire;
        double remainBasic, remainVovire;
    };
    // Asks for both tiers in one go. EXPECT instead of ASSERT lets one wrong answer be reported
    // together with the others of the same case.
    static void ExpectAnswers(const Answers& a) {
        EXPECT_EQ(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC), a.benefitBasic);
        EXPECT_EQ(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE), a.benefitVovire);
        EXPECT_EQ(SubscriptionHelper::IsMembershipPurchased(MembershipType::BASIC), a.purchasedBasic);
        EXPECT_EQ(SubscriptionHelper::IsMembershipPurchased(MembershipType::VOVIRE), a.purchasedVovire);
        EXPECT_DOUBLE_EQ(SubscriptionHelper::GetMembershipRemainTime(MembershipType::BASIC), a.remainBasic);
        EXPECT_DOUBLE_EQ(SubscriptionHelper::GetMembershipRemainTime(MembershipType::VOVIRE), a.remainVovire);
    }

    std::shared_ptr<User> user;
};

TEST_F(Memberships, TiersHeldAndRemainingTime) {
    struct Case {
        const char* name;
        std::vector<Models::UserMembershipRecord> records;
        Answers answers;
    };
    // VOVIRE includes the benefit of BASIC but does not count as having bought BASIC, so the first
    // case has benefit true and purchase false for BASIC, with 0 s left. An expiry equal to now
    // has already ended. With two records of a tier the first active one gives the time, 100 and
    // not 5000, and the start date plays no part.
    const Case cases[] = {
        {"only an active VOVIRE record", {Membership(1, 3600.25)}, {true, true, false, true, 0.0, 3600.25}},
        {"only an active BASIC record", {Membership(0, 60)}, {true, false, true, false, 60.0, 0.0}},
        {"an expired VOVIRE and an active BASIC record", {Membership(1, -1), Membership(0, 90)}, {true, false, true, false, 90.0, 0.0}},
        {"ExpireDate equal to now is inactive", {Membership(1, 0), Membership(0, 0)}, {false, false, false, false, 0.0, 0.0}},
        {"a start in the future does not matter", {Membership(1, 120, "2026-01-01T00:00:00Z")}, {true, true, false, true, 0.0, 120.0}},
        {"two of a tier: the first in the list", {Membership(1, 100), Membership(1, 5000)}, {true, true, false, true, 0.0, 100.0}},
        {"both tiers", {Membership(0, 10), Membership(1, 20)}, {true, true, true, true, 10.0, 20.0}},
        {"no records", {}, {false, false, false, false, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records(c.records);
        ExpectAnswers(c.answers);
    }
}

TEST_F(Memberships, AGuestOrUnknownTierGetsNothingAndRecordsExpireWithoutARefresh) {
    Records({Membership(0, 30), Membership(1, 30)});
    // The numbers are cast to the enum without naming a tier that these records hold. They must
    // get a plain no and 0 s, not the answer of some default tier.
    for (int32_t tier : {2, 7, -1}) {
        SCOPED_TRACE(tier);
        const auto type = static_cast<MembershipType>(tier);
        EXPECT_FALSE(SubscriptionHelper::IsMembershipBenefitFromMembershipType(type));
        EXPECT_FALSE(SubscriptionHelper::IsMembershipPurchased(type));
        EXPECT_EQ(SubscriptionHelper::GetMembershipRemainTime(type), 0.0);
    }

    // The two records are still on the user, so it is the guest flag alone that turns the answers
    // to no.
    user->IsGuest = true;
    EXPECT_FALSE(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC));
    EXPECT_FALSE(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE));
    EXPECT_FALSE(SubscriptionHelper::IsMembershipPurchased(MembershipType::BASIC));
    EXPECT_FALSE(SubscriptionHelper::IsMembershipPurchased(MembershipType::VOVIRE));
    user->IsGuest = false;

    // The answers follow the clock at once.
    engine::Clock::SetFixed(MembershipNow + engine::TimeSpan::FromSeconds(29.5));
    // The records expire 30 s after the fixed instant; 29.5 s later 0.5 s is left, and at exactly
    // 30 s the benefit is gone.
    EXPECT_DOUBLE_EQ(SubscriptionHelper::GetMembershipRemainTime(MembershipType::VOVIRE), 0.5);
    engine::Clock::SetFixed(MembershipNow + engine::TimeSpan::FromSeconds(30));
    EXPECT_FALSE(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC));

    // Before the first records arrive, and without a user, nothing is held.
    user->UserMembershipRecords = nullptr;
    // A null list stands for "not loaded yet" and must be answered like an empty one. The user is
    // removed only afterwards, so the two null cases are tested apart.
    EXPECT_FALSE(SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC));
    Global::SetUser(nullptr);
    EXPECT_FALSE(SubscriptionHelper::IsMembershipPurchased(MembershipType::VOVIRE));
    EXPECT_EQ(SubscriptionHelper::GetMembershipRemainTime(MembershipType::VOVIRE), 0.0);
}

}  // namespace
}  // namespace Tonvale
