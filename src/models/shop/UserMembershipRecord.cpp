#include "models/shop/UserMembershipRecord.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserMembershipRecord::UserMembershipRecord(const JsonReader& node)
    : ID(node.LongOr("pk")),
      MembershipType(node.EnumOr<Models::MembershipType>("membershipType")),
      StartDate(node.DateOr("startDate")),
      ExpireDate(node.DateOr("expireDate")),
      RemainingTime(node.DoubleOr("remainingTime")) {}

}  // namespace Tonvale::Models
