#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "models/shop/MembershipType.h"

namespace Tonvale::Models {

class JsonReader;

// One membership of the player.
class UserMembershipRecord {
public:
    explicit UserMembershipRecord(const JsonReader& node);

    int64_t ID = 0;
    Models::MembershipType MembershipType = Models::MembershipType();
    engine::DateTime StartDate;
    engine::DateTime ExpireDate;
    // Seconds until the period ends, as the server sent them.
    double RemainingTime = 0.0;
};

}  // namespace Tonvale::Models
