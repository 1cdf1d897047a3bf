#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Affine.h"
#include "engine/render/Vector.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. An overlay canvas covers the screen and its world space is screen pixels; a
// camera canvas fills its camera's view (and so may draw into a render texture). Canvases draw in
// increasing sorting order; a nested canvas draws inside its parent unless it overrides sorting.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // Screen pixels per canvas unit, from the scaler.
    float ScaleFactor() const;
    // The camera pointer events on this canvas go through; null for overlay canvases.
    Camera* EventCamera() const;
    // Draws on its own in the canvas order (a root, or a nested canvas that overrides sorting).
    bool DrawsSeparately() const { return IsRootCanvas() || overrideSorting; }
    // Sorting order that counts: the root's unless this one overrides.
    int32_t EffectiveSortingOrder() const;

    // Places a root canvas over its screen or camera view; the canvas pass calls it every frame.
    void Refresh();
    // The map from this canvas's world space to its target's pixels.
    Affine WorldToScreen() const;

    // Lays out every pending layout now.
    static void ForceUpdateCanvases();
    // Enabled canvases that draw separately, in drawing order. The list is kept, not rebuilt.
    static const std::vector<Canvas*>& SortedCanvases();
    static void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Sets a root canvas's scale from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between blends them on a log scale.
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // constant pixel size
    float referencePixelsPerUnit = 100.0f;

    // The scale for a surface of this size.
    float ScaleFor(float width, float height) const;
};

// Fades and blocks a subtree: alpha multiplies down the tree; interactable and blocks-raycasts
// hold for everything under it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const Component& original) override;
};

}  // namespace engine
