#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "models/account/FriendState.h"

namespace Tonvale::Models {

class JsonReader;

// One row of the friend lists.
class Friend {
public:
    Friend() = default;
    explicit Friend(const JsonReader& node);

    // Fills the row from the signed-in player's profile, active now, as ME.
    void SetFreindSelf();

    // The internal id, which the friend requests name; it may exceed 32 bits.
    int64_t UserID = 0;
    // The number players search for.
    int32_t UID = 0;
    std::string Nickname;
    std::string TitleKey;
    std::string IconKey;
    std::string IconBorderKey;
    bool ShowThumbRating = false;
    bool ShowMultiRating = false;
    float ThumbAstralRating = 0.0f;
    float MultiAstralRating = 0.0f;
    // The earliest date for a player never active.
    engine::DateTime LastActiveDate;
    Models::FriendState FriendState = Models::FriendState::NONE;
    int32_t AquaThumbLevel = 0;
    int32_t AquaMultiLevel = 0;
};

}  // namespace Tonvale::Models
