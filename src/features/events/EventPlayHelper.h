#pragma once

#include <cstdint>
#include <memory>

namespace Tonvale::Models {
class Map;
}

namespace Tonvale::Helper {

// Stand-in until the seasonal event play lands: the rules the play start asks of it. The event is
// never open, so it is never offered.
class EventPlayHelper {
public:
    static bool IsAprilFoolsCanPlay() { return false; }
    // The mode-0 chart of a random released event track, or none.
    static std::shared_ptr<Models::Map> GetAprilFoolsMap() { return nullptr; }
    static bool IsAprilFoolsFixNoteSpeed(int64_t) { return false; }
};

}  // namespace Tonvale::Helper
