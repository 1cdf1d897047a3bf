#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/DateTime.h"

namespace engine {
class RandomGenerator;
}

namespace Tonvale::Models {
class Map;
}

namespace Tonvale::Helper {

// The April-fools pack play, with its window fixed in the client: a free play start may offer a random
// released track of the pack instead, two of whose tracks play at a fixed note speed. Every answer is
// read from the current User at the call; `random` null draws from the shared generator.
class EventPlayHelper {
public:
    static constexpr int32_t APRIL_FOOLS_PLAY_PROBABILITY = 40;
    static constexpr int32_t MAX_APRIL_FOOLS_PLAY_PROBABILITY = 100;
    static constexpr std::string_view APRILFOOLS_PACKITEMKEY = "pack.april_fools";
    static constexpr int64_t FIX_NOTESPEED_TRACKID_DEAR_FARTHEST_YOU = 632;
    static constexpr int64_t FIX_NOTESPEED_TRACKID_SWING_OF_BUMBLEBEE = 636;
    static constexpr int32_t APRIL_FOOLS_FIX_NOTESPEED = 9000;

    // The pack play's window, both ends included (UTC).
    static engine::DateTime OpenTime();
    static engine::DateTime CloseTime();

    // Not a guest, the pack is in the catalogue with a released track, and now is within the window.
    static bool IsAprilFoolsOpend();
    // IsAprilFoolsOpend and then a fresh draw r in 1..100 with r < 41: a 40 % chance.
    static bool IsAprilFoolsCanPlay(engine::RandomGenerator* random = nullptr);
    // The mode-0 chart of a released track of the pack drawn uniformly, or none.
    static std::shared_ptr<Models::Map> GetAprilFoolsMap(engine::RandomGenerator* random = nullptr);
    // True exactly for the two tracks that play at APRIL_FOOLS_FIX_NOTESPEED.
    static bool IsAprilFoolsFixNoteSpeed(int64_t trackID);
};

}  // namespace Tonvale::Helper
