/*
 * Reads a membership period and tells whether it still runs. Only ExpireDate is compared with the
 * clock, not StartDate or RemainingTime, and the exact moment of expiry already counts as over.
 */
#include "models/shop/UserMembershipRecord.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserMembershipRecord::UserMembershipRecord(const JsonReader& node)
    : UserMembershipRecordID(node.Int("pk")),
      MembershipType(node.Enum<Models::MembershipType>("membershipType")),
      StartDate(node.Date("startDate")),
      ExpireDate(node.Date("expireDate")),
      RemainingTime(node.Double("remainingTime")) {}

bool UserMembershipRecord::IsReleased() const { return engine::Clock::UtcNow() < ExpireDate; }

}  // namespace Tonvale::Models
