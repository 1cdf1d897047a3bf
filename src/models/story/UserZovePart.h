/*
 * Holds the state of one part for one user, with the two linked by id.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The numbers differ from UserZoveChapterState: 2 is COMPLETABLE here but UNLOCKED there.
enum class UserZovePartState : int32_t {
    LOCKED = 0,
    UNLOCKED = 1,
    COMPLETABLE = 2,
    COMPLETE = 3,
};

// The player's progress in one part.
class UserZovePart {
public:
    explicit UserZovePart(const JsonReader& node);

    int64_t ID = 0;
    UserZovePartState State = UserZovePartState::LOCKED;
    int64_t UserID = 0;
    int64_t ZovePartID = 0;
};

}  // namespace Tonvale::Models
