#include "features/shop/membership/SubscriptionHelper.h"

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::MembershipType;
using Models::UserMembershipRecord;

bool IsKnownTier(MembershipType type) { return type == MembershipType::BASIC || type == MembershipType::VOVIRE; }

// The first active record of the current user that `matches`; null for none.
template <class Matches>
const UserMembershipRecord* ActiveMembershipRecord(const User& user, Matches matches) {
    return FirstOf(user.UserMembershipRecords,
                   [&](const UserMembershipRecord& record) { return record.IsReleased() && matches(record); });
}

}  // namespace

bool SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType type) {
    const auto user = Global::User();
    if (!user || user->IsGuest || !IsKnownTier(type)) return false;
    return ActiveMembershipRecord(*user, [&](const UserMembershipRecord& record) {
               return type == MembershipType::BASIC || record.MembershipType == MembershipType::VOVIRE;
           }) != nullptr;
}

bool SubscriptionHelper::IsMembershipPurchased(MembershipType type) {
    const auto user = Global::User();
    if (!user || user->IsGuest || !IsKnownTier(type)) return false;
    return ActiveMembershipRecord(*user, [&](const UserMembershipRecord& record) { return record.MembershipType == type; }) !=
           nullptr;
}

double SubscriptionHelper::GetMembershipRemainTime(MembershipType type) {
    const auto user = Global::User();
    if (!user || !IsKnownTier(type)) return 0.0;
    const UserMembershipRecord* record =
        ActiveMembershipRecord(*user, [&](const UserMembershipRecord& r) { return r.MembershipType == type; });
    if (record == nullptr) return 0.0;
    return (record->ExpireDate - engine::Clock::UtcNow()).TotalSeconds();
}

}  // namespace Tonvale::Helper
