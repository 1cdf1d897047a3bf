#pragma once

#include <cstdint>
#include <string>

namespace Tonvale {

// The course mode's number of the player's effective dark-extension skill; it keeps the last values found.
class SceneDarkAreaSkillHelper {
public:
    static inline std::string ValueType;
    static inline int32_t DarkExtensionPlusPercentValue = 0;

    // Takes the numbers of the effective dark-extension skill; nothing for a guest or without one.
    static void Setup();

    static void Reset();
};

}  // namespace Tonvale
