#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {
class Map;
}

namespace Tonvale {

// Stand-in until the play lists land: the level texts of charts.
class PlayListHelper {
public:
    // "-" for no chart or one not released; a multi-finger mode as "S{0}" ("S{0}+" at the multi-finger
    // top level of MetaData), a thumb mode as the number ("{0}+" at the thumb top level).
    static std::string GetTrackLevelString(const Models::Map* map);
    // NORMAL, HARD, HARDPLUS and ABYSS; false for every other value.
    static bool IsThumbByMode(int32_t mode);
};

}  // namespace Tonvale
