#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

class Sprite;

// Draws a sprite (or a plain colour without one): stretched, nine-sliced, tiled or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: BottomLeft, TopLeft, TopRight,
    // BottomRight. Radial180 and Radial360: Bottom, Left, Top, Right.
    enum Origin { OriginLeftOrBottom = 0, OriginRightOrTop = 1 };

    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);  // clamped to 0..1
    // Sizes the rect to the sprite's pixels at 100 pixels per unit (over the canvas's reference).
    void SetNativeSize();

    void Draw(const DrawContext& context) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void CopyFrom(const Component& original) override;

private:
    // Sprite pixels per canvas unit; the draw pass passes its canvas's reference, other callers look it up.
    float PixelsPerUnit() const;
    float PixelsPerUnit(float reference) const;
    void DrawSimple(const DrawContext& context, Color color) const;
    void DrawSliced(const DrawContext& context, Color color) const;
    void DrawTiled(const DrawContext& context, Color color) const;
    void DrawFilled(const DrawContext& context, Color color) const;
    void DrawRadial(const DrawContext& context, Color color, const Rect& uv, const Texture* texture) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1.0f;
};

// Draws a texture's uv rect, or a render texture a camera draws into.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void SetNativeSize();
    void Draw(const DrawContext& context) const override;

protected:
    void CopyFrom(const Component& original) override;
};

}  // namespace engine
