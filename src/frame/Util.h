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

    // The reference canvas: phones and tablets, and PC builds.
    static constexpr int32_t MobileDefaultWidth = 1280;
    static constexpr int32_t MobileDefaultHeight = 720;
    static constexpr int32_t PcDefaultWidth = 1920;
    static constexpr int32_t PcDefaultHeight = 1080;
    static constexpr float DefalutRatio = 1.77f;
    // A PC build; nothing sets it in this client.
    static inline bool isPC = false;
    static bool IsPC() { return isPC; }
    // The exhibition kiosk build; off in this client.
    static constexpr bool IsFestival() { return false; }

    // Class of a change of scroll speed (× 1000): 0 none; 1, 2, 3 up by at most 100, at most 200, more;
    // 4, 5, 6 down by the same steps.
    static int32_t GetSpeedChangeGradeSection(int32_t d) {
        if (d == 0) return 0;
        if (d > 0) return d <= 100 ? 1 : d <= 200 ? 2 : 3;
        return d >= -100 ? 4 : d >= -200 ? 5 : 6;
    }

    static void Reset() {
        originalWidth = originalHeight = convertedWidth = convertedHeight = 0.0f;
        isPC = false;
    }
};

}  // namespace Tonvale
