#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "models/shop/MembershipType.h"

namespace Tonvale::Models {

class JsonReader;

// One membership period of the player.
class UserMembershipRecord {
public:
    explicit UserMembershipRecord(const JsonReader& node);

    // While the current time (UTC) is before ExpireDate.
    bool IsReleased() const;

    int32_t UserMembershipRecordID = 0;
    Models::MembershipType MembershipType = Models::MembershipType::BASIC;
    engine::DateTime StartDate;
    engine::DateTime ExpireDate;
    // Seconds until the period ends, as the server sent them.
    double RemainingTime = 0.0;
};

}  // namespace Tonvale::Models
