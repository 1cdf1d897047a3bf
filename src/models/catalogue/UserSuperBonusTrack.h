#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

enum class SuperBonusState : int32_t { UNRECEIVED = 0, RECEIVED = 1 };

// A track on which a team competition event currently grants the player a super bonus.
class UserSuperBonusTrack {
public:
    explicit UserSuperBonusTrack(const JsonReader& node);

    SuperBonusState State = SuperBonusState::UNRECEIVED;
    engine::DateTime ExpireDate;
    int64_t TrackID = 0;
};

}  // namespace Tonvale::Models
