#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

enum class UserZoveChapterState : int32_t {
    LOCKED = 0,
    UNLOCKABLE = 1,
    UNLOCKED = 2,
    COMPLETE = 3,
};

// The player's progress in one chapter.
class UserZoveChapter {
public:
    explicit UserZoveChapter(const JsonReader& node);

    // The sum of Currents over the sum of the chapter's `goals`, times 100; 0 when the goals sum to 0.
    float ProgressPercent(const std::vector<int64_t>& goals) const;

    int64_t ID = 0;
    UserZoveChapterState State = UserZoveChapterState::LOCKED;
    // The progress toward each of the chapter's goals, in the same order.
    std::vector<int64_t> Currents;
    int64_t UserID = 0;
    int64_t ZoveChapterID = 0;
};

}  // namespace Tonvale::Models
