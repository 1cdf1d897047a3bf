#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
class RectTransform;
class Texture;
}  // namespace engine

namespace Tonvale::UI {

class ControlIngamePanel;

// Shows the play field leaning back in perspective. The field's flat subtree is drawn by a camera of its
// own into a texture, which this graphic draws as a plane tilted by the panel angle about the field's
// bottom edge, seen from in front of the screen's centre with the UI camera's field of view. It also
// places the four corner objects where the field's corners are seen, for the touch lanes, and draws the
// children that stand up on the field (the judgement line, the lanes' judgement panels) upright over it.
class ControlIngamePanelPerspective : public engine::Graphic {
public:
    // The view whose width, scale, position and tilt the field takes.
    engine::Ref<ControlIngamePanel> Panel;
    // The flat field (panel image, inner field and its containers), moved under the texture's canvas.
    engine::Ref<engine::GameObject> FlatField;
    // Corners on the screen: left bottom, left top, right top, right bottom.
    engine::Ref<engine::RectTransform> Corners[4];
    // The layer over this graphic, as large, that the standing children are drawn on.
    engine::Ref<engine::RectTransform> StandingLayer;
    float FieldOfView = 60.0f;
    // Texture pixels per canvas unit.
    static constexpr float TextureScale = 0.5f;
    static constexpr int32_t Strips = 256;
    static constexpr int32_t Columns = 16;

    // Where a field point (x from the centre line, h up from the bottom edge, in canvas units) is seen in
    // this graphic's rect, and its depth (1 at the screen's plane).
    engine::Vector2 Project(const engine::Rect& rect, float x, float h) const;
    float Depth(const engine::Rect& rect, float h) const;
    // The field's length from its bottom edge to where it leaves the top of the screen.
    float FieldLength(const engine::Rect& rect) const;
    // The field's width and length in canvas units, as last laid out.
    float Width() const { return fieldWidth; }
    float Length() const { return fieldLength; }
    const engine::Texture* FieldTexture() const { return texture.get(); }

    // Sizes the texture and the flat canvas to the field and places the corners and the standing children;
    // cheap when nothing changed.
    void Refresh();
    // Stands a child of the field up: `child`, a stretched child of the field's inner parent, moves onto the
    // standing layer in a frame of its parent's size, which each refresh places where the child's pivot is
    // seen on the field and scales to the size the field has there. The child keeps its own anchors and
    // offsets, so what sets them goes on working; it faces the player, unturned.
    void StandUp(engine::RectTransform& child);

    void Draw(const engine::DrawContext& context) const override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float TiltRadians() const;
    float ViewScale() const;
    float OffsetX() const;
    void PlaceStanding(const engine::Rect& rect);

    struct Standing {
        engine::Ref<engine::RectTransform> frame;
        engine::Ref<engine::RectTransform> child;
    };
    std::vector<Standing> standing;

    std::shared_ptr<engine::Texture> texture;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::GameObject> canvasObject;
    float fieldWidth = 0.0f;
    float fieldLength = 0.0f;
};

}  // namespace Tonvale::UI
