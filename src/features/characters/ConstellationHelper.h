#pragma once

#include <string_view>

namespace Tonvale::Helper {

// Stand-in until the constellation lands: the rules other screens ask of it.
class ConstellationHelper {
public:
    // Stand-in: no character can take its reverse step until the reverse costs exist.
    static bool IsCanCharacterReverse(std::string_view /*rootCharacterKey*/) { return false; }
};

}  // namespace Tonvale::Helper
