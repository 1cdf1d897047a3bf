#pragma once

#include <cstdint>

namespace engine {

// Quality switches of the drawing back end. The window's renderer applies vertical sync and texture
// filtering as it begins its next frame; the 2D renderer draws without multisampling, so the
// anti-aliasing count is only kept for whoever reads it.
class QualitySettings {
public:
    // Vertical-sync count: 0 off, 1 on; below 0 leaves the renderer as it was made.
    static int32_t vSyncCount() { return vsync; }
    static void SetVSyncCount(int32_t count) { vsync = count; }
    static int32_t antiAliasing() { return samples; }
    static void SetAntiAliasing(int32_t count) { samples = count; }
    // Smoothed textures are drawn with the back end's best filter (anisotropic where it has one).
    static bool anisotropicFiltering() { return anisotropic; }
    static void SetAnisotropicFiltering(bool on) { anisotropic = on; }
    static void Reset() {
        vsync = -1;
        samples = 0;
        anisotropic = false;
    }

private:
    static inline int32_t vsync = -1;
    static inline int32_t samples = 0;
    static inline bool anisotropic = false;
};

}  // namespace engine
