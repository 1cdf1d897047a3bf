#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class RectTransform;
class Renderer;
class Texture;

// What a graphic draws with: its rect's placement on the screen and the alpha of its canvas groups.
class DrawContext {
public:
    DrawContext(Renderer& renderer, const Affine& localToScreen, const Rect& rect, float alpha, int32_t source,
                float referencePixelsPerUnit = 100.0f)
        : renderer(renderer), localToScreen(localToScreen), rect(rect), alpha(alpha), source(source),
          referencePixelsPerUnit(referencePixelsPerUnit) {}

    // A quad over `local` (in the rect's local space) showing `uv` of `texture`.
    void DrawRect(const Texture* texture, const Rect& local, const Rect& uv, Color color) const;
    // A quad with four corners in local space (bottom left, top left, top right, bottom right).
    void DrawCorners(const Texture* texture, const Vector2 local[4], const Vector2 uv[4], Color color) const;
    Vector2 ToScreen(Vector2 local) const;

    Renderer& renderer;
    const Affine& localToScreen;
    const Rect& rect;  // the graphic's rect in its local space
    float alpha;
    int32_t source;
    // The canvas's sprite pixels per canvas unit at 1 (from its scaler), known once per canvas.
    float referencePixelsPerUnit;
};

// A component that draws into its rect transform's rectangle and can be hit by pointers.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Shared unless a copy was taken; null draws texture coordinates as they are.
    std::shared_ptr<Material> material;
    // Pointers hit it (and are stopped by it) when set.
    bool raycastTarget = true;

    // A multiplier set by selectables' colour transitions; it leaves `color` alone.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    // Null when its object has a plain transform (it then draws nothing).
    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Draws itself; called in hierarchy order by the canvas pass.
    virtual void Draw(const DrawContext& context) const = 0;
    // A further test after the rect test: `local` is in the rect's local space.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }

    // Its size inputs changed: the enclosing layout is rebuilt at the end of the frame.
    void SetLayoutDirty();
    // The material to change for this graphic alone: made a private copy the first time.
    Material& MaterialForRendering();
    // A uv rect after the material's offset and scale.
    Rect ApplyMaterial(const Rect& uv) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A copy takes the look its original had: colour, target flag and material.
    void CopyFrom(const Component& original) override;

    Color tint = Color::White();
    bool ownsMaterial = false;
};

}  // namespace engine
