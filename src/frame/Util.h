#pragma once

#include <cstdint>

namespace Tonvale {

// Small shared rules: the canvas size that the screen set-up chose at start-up, the class of a speed change.
class Util {
public:
    static inline float originalWidth = 0.0f;
    static inline float originalHeight = 0.0f;
    static inline float convertedWidth = 0.0f;
    static inline float convertedHeight = 0.0f;

    // Class of a change of scroll speed (× 1000): 0 none; 1, 2, 3 up by at most 100, at most 200, more;
    // 4, 5, 6 down by the same steps.
    static int32_t GetSpeedChangeGradeSection(int32_t d) {
        if (d == 0) return 0;
        if (d > 0) return d <= 100 ? 1 : d <= 200 ? 2 : 3;
        return d >= -100 ? 4 : d >= -200 ? 5 : 6;
    }

    static void Reset() { originalWidth = originalHeight = convertedWidth = convertedHeight = 0.0f; }
};

}  // namespace Tonvale
