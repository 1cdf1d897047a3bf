#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"

namespace engine {

class Texture;

// Looks along its transform's +z. Draws the world's sprite renderers and the canvases that name it,
// onto the screen or into a render texture.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;             // cameras draw in increasing depth
    Color backgroundColor = Color::Black();
    bool clearBackground = false;   // screen cameras: clear before drawing
    // The object layers whose world sprites it draws, one bit a layer.
    uint32_t cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<Texture> targetTexture;

    // Pixel size of what it draws into: its target texture, or the screen.
    float PixelWidth() const;
    float PixelHeight() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // `screen.z` is the distance from the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Affine WorldToCamera() const;

    // Enabled cameras, in the order they draw (by depth, then as enabled), into `out`.
    static void AllCameras(std::vector<Camera*>& out);
    static Camera* Main();
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
