/*
 * Converts points between world and screen for a camera, and keeps the list of enabled cameras.
 * Both conversions share the same half-height and aspect, so one undoes the other at a given
 * depth. OnEnable and OnDisable maintain the list that AllCameras and Main read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Not owned, in the order of enabling; a camera must leave through OnDisable before it is
// destroyed.
std::vector<Camera*> cameras;

float HalfHeightAt(const Camera& camera, float distance) {
    if (camera.orthographic) return camera.orthographicSize;
    // Half the view's height grows with distance: 60 degrees at distance 10 gives about 5.77.
    return distance * std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}
}  // namespace

float Camera::PixelWidth() const {
    return targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Screen::Width());
}
float Camera::PixelHeight() const {
    return targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Screen::Height());
}

Affine Camera::WorldToCamera() const {
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled object neither zooms the view nor makes this map singular.
    Affine world = Affine::TRS(t.Position(), t.Rotation(), Vector3::One());
    return world.Inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = WorldToCamera().Apply(world);
    float w = PixelWidth(), h = PixelHeight();
    float aspect = h > 0.0f ? w / h : 1.0f;
    float halfHeight = HalfHeightAt(*this, local.z);
    // A perspective point level with the camera has no projection, and the divisions below would
    // be by zero.
    if (halfHeight == 0.0f) return {0.0f, 0.0f, local.z};
    float nx = local.x / (halfHeight * aspect);
    float ny = local.y / halfHeight;
    // Maps -1..1 to pixels: with size 5 and height 600, a local y of 2.5 gives 0.5, then 450.
    return {(nx * 0.5f + 0.5f) * w, (ny * 0.5f + 0.5f) * h, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float w = PixelWidth(), h = PixelHeight();
    float aspect = h > 0.0f ? w / h : 1.0f;
    float halfHeight = HalfHeightAt(*this, screen.z);
    float nx = w > 0.0f ? screen.x / w * 2.0f - 1.0f : 0.0f;
    float ny = h > 0.0f ? screen.y / h * 2.0f - 1.0f : 0.0f;
    Vector3 local{nx * halfHeight * aspect, ny * halfHeight, screen.z};
    const Transform& t = GetTransform();
    return Affine::TRS(t.Position(), t.Rotation(), Vector3::One()).Apply(local);
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    // Sorting a copy leaves the enabling order intact for Main().
    out.assign(cameras.begin(), cameras.end());
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

Camera* Camera::Main() {
    for (Camera* camera : cameras)
        if (camera->GetGameObject().tag == "MainCamera") return camera;
    // Without a tagged camera, the one enabled earliest stands in; null means none is enabled.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end()); }
void Camera::Reset() { cameras.clear(); }

}  // namespace engine
