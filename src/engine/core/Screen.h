#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Vector.h"

namespace engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

// The drawing surface: its size in pixels, density and the area free of notches and bars.
class Screen {
public:
    static int32_t Width() { return width; }
    static int32_t Height() { return height; }
    static float Dpi() { return dpi; }
    static Rect SafeArea() { return safeArea; }
    static engine::FullScreenMode FullScreenMode() { return mode; }
    static bool FullScreen() { return mode != FullScreenMode::Windowed; }

    // Asks the host for a new size and mode; hosts without a window take it as given.
    static void SetResolution(int32_t newWidth, int32_t newHeight, engine::FullScreenMode newMode);

    // Hosts only: the surface as it is now.
    static void SetSurface(int32_t newWidth, int32_t newHeight, float newDpi);
    static void SetSafeArea(Rect area) { safeArea = area; }
    // The mode the host's window is really in, which may differ from the one asked for.
    static void SetFullScreenModeOfHost(engine::FullScreenMode newMode) { mode = newMode; }
    static void SetResolutionHandler(std::function<void(int32_t, int32_t, engine::FullScreenMode)> handler);
    static void Reset();

private:
    static inline int32_t width = 1280;
    static inline int32_t height = 720;
    static inline float dpi = 96.0f;
    static inline Rect safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
    static inline engine::FullScreenMode mode = FullScreenMode::Windowed;
};

}  // namespace engine
