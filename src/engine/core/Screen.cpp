/*
 * Keeps the screen's shared state; a resolution request goes to the installed handler, or straight
 * into SetSurface when there is none.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
std::function<void(int32_t, int32_t, FullScreenMode)> resolutionHandler;
}

void Screen::SetResolution(int32_t newWidth, int32_t newHeight, engine::FullScreenMode newMode) {
    if (newWidth <= 0 || newHeight <= 0) return;
    // Stored before the handler runs, so that the handler can still replace it with the mode the
    // window really took.
    mode = newMode;
    if (resolutionHandler) {
        resolutionHandler(newWidth, newHeight, newMode);
        return;
    }
    SetSurface(newWidth, newHeight, dpi);
}

void Screen::SetSurface(int32_t newWidth, int32_t newHeight, float newDpi) {
    // Compared with the old size, so this comes before the new one is stored; a cut-down area is
    // left alone.
    bool safeAreaWasFull = safeArea == Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    width = newWidth;
    height = newHeight;
    dpi = newDpi;
    if (safeAreaWasFull) safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetResolutionHandler(std::function<void(int32_t, int32_t, engine::FullScreenMode)> handler) {
    resolutionHandler = std::move(handler);
}

void Screen::Reset() {
    width = 1280;
    height = 720;
    dpi = 96.0f;
    safeArea = {0.0f, 0.0f, 1280.0f, 720.0f};
    mode = FullScreenMode::Windowed;
    resolutionHandler = nullptr;
}

}  // namespace engine
