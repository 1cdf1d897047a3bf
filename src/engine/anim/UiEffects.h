#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// One draw of a graphic whose object carries effects, as the effects see it: a base pass (the draw as
// the graphic made it, in screen pixels) and passes drawn after it over the same geometry.
class EffectBatch {
public:
    struct Pass {
        const Texture* texture = nullptr;
        int32_t firstVertex = 0;
        int32_t vertexCount = 0;
        int32_t firstIndex = 0;
        int32_t indexCount = 0;
        bool beneath = false;  // drawn before the base
    };

    std::span<Vertex> BaseVertices() { return std::span<Vertex>(vertices).subspan(0, passes[0].vertexCount); }
    const Texture* BaseTexture() const { return passes[0].texture; }
    // Where a screen point lies in the graphic's rect: (0, 0) its bottom left, (1, 1) its top right.
    Vector2 Normalized(Vector2 screen) const;
    // The graphic's rect size, in its local units.
    Vector2 RectSize() const { return {rect.width, rect.height}; }
    // Splits a base that is one quad into an n x n grid, so that colours can vary inside it. Only
    // before any pass is added; other bases are left as they are.
    void Subdivide(int32_t n);
    // A pass over the base geometry with another texture; its vertices start as copies of the base's.
    // A pass `beneath` is drawn before the base (in the order such passes were added), others after it.
    std::span<Vertex> AddPass(const Texture* texture, bool beneath = false);

    // Copies of a texture made once and kept while its pixels stay the same: every texel's grey
    // (luma), or white with its alpha (its silhouette). Null for textures without pixels.
    static const Texture* Greyscale(const Texture* texture);
    static const Texture* Silhouette(const Texture* texture);

private:
    friend class EffectRenderer;
    void Begin(const Texture* texture, std::span<const Vertex> base, std::span<const int32_t> indices, const Affine& screenToRect,
               const Rect& rect);

    std::vector<Vertex> vertices;
    std::vector<int32_t> indices;
    std::vector<Pass> passes;
    Affine screenToLocal;
    Rect rect;
};

// A component that changes how the graphics on its object are drawn. Effects apply in the order they
// were enabled on the object; they act on what the renderer receives, so they need an EffectRenderer
// between the canvas pass and the back end.
class UiEffectBase : public Component {
public:
    // Changes the batch; called for every draw of the object's graphics.
    virtual void Modify(EffectBatch& batch) const = 0;

    // The effects registered on an object, or null when it has none.
    static const std::vector<const UiEffectBase*>* EffectsOf(int32_t objectId);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Wraps a back end: draws of objects with effects are changed by them, everything else passes through.
class EffectRenderer : public Renderer {
public:
    explicit EffectRenderer(Renderer& target) : target(target) {}

    void BeginFrame(int32_t width, int32_t height, Color clear) override;
    void EndFrame() override { target.EndFrame(); }
    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                       int32_t source) override;
    void SetTarget(Texture* texture, Color clear) override;

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    // False when the source has no effects (the caller then passes the draw through).
    bool DrawWithEffects(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                         int32_t source, const Quad* quad);

    Renderer& target;
    bool targetClipped = false;
};

// Colour factor, greyscale and blur, after the effect of the same name in UI toolkits.
// Exact for untextured graphics and for Multiply; on textured graphics Fill, Add and Subtract draw the
// texture's silhouette over it in the colour a white texel would take (exact for white sprites, which
// flashes and glows are), and greyscale draws a grey copy of the texture over it. Blur is an
// approximation: four copies offset by up to a few pixels, at reduced alpha.
class UiEffect : public UiEffectBase {
public:
    enum class EffectMode { None, Grayscale };
    enum class ColorMode { Multiply, Fill, Add, Subtract };
    enum class BlurMode { None, Fast, Medium, Detail };

    EffectMode effectMode = EffectMode::None;
    float effectFactor = 1.0f;  // 0: the original, 1: fully grey
    ColorMode colorMode = ColorMode::Multiply;
    Color effectColor = Color::White();
    float colorFactor = 1.0f;  // 0: the original, 1: the full colour effect
    BlurMode blurMode = BlurMode::None;
    float blurFactor = 1.0f;

    void Modify(EffectBatch& batch) const override;
    // What a draw tinted `tint` shows where its texels are white (everywhere, when untextured).
    Color Apply(Color tint) const;

private:
    Color Compose(Color c, float greyFactor, float colourFactor) const;
};

// A two- or four-colour gradient multiplied into the graphic's vertex colours, over its rect.
class UiGradient : public UiEffectBase {
public:
    enum class Direction {
        Horizontal,  // color1 at the left, color2 at the right
        Vertical,    // color1 at the top, color2 at the bottom
        Angle,       // color1 to color2 along `rotation` degrees (0: left to right)
        Diagonal,    // color1 top left, color2 top right, color3 bottom left, color4 bottom right, turned by `rotation`
    };

    Direction direction = Direction::Vertical;
    Color color1 = Color::White();
    Color color2 = Color::White();
    Color color3 = Color::White();
    Color color4 = Color::White();
    float rotation = 0.0f;
    float offset = 0.0f;  // shifts a two-colour gradient along its direction, -1..1

    void Modify(EffectBatch& batch) const override;
    // The gradient's colour at a point of the rect, (0, 0) bottom left to (1, 1) top right.
    Color ColorAt(Vector2 normalized) const;
};

// An outline: four copies of the graphic's silhouette in `effectColor`, offset by `effectDistance`
// diagonally, drawn beneath it.
class UiOutline : public UiEffectBase {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    // The copies take the graphic's own alpha times the colour's.
    bool useGraphicAlpha = true;

    void Modify(EffectBatch& batch) const override;
};

// A bright band that sweeps across the graphic, drawn over its silhouette.
class UiShiny : public UiEffectBase {
public:
    float location = 0.0f;     // 0: the band before the graphic, 1: past it
    float width = 0.25f;       // of the band, as a share of the graphic
    float rotation = 135.0f;   // degrees of the sweep's direction
    float softness = 1.0f;     // 0: hard edges, 1: fading out from the middle
    float brightness = 1.0f;
    float duration = 1.0f;     // of one sweep
    bool loop = false;
    float loopDelay = 0.0f;
    bool playOnEnable = false;
    bool unscaledTime = false;

    // Starts a sweep (from the start when `reset`).
    void Play(bool reset = true);
    void Stop(bool reset = false);
    bool IsPlaying() const { return playing; }

    void Modify(EffectBatch& batch) const override;
    // The band's alpha at a point along the sweep, 0 at the graphic's start to 1 at its end.
    float BandAlpha(float along) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float waited = 0.0f;
    bool playing = false;
};

// Shows or hides the graphic as its effect factor runs between 0 (hidden) and 1 (shown). Fade scales
// alpha exactly; Cutoff and Dissolve are drawn as a fade too.
class UiTransitionEffect : public UiEffectBase {
public:
    enum class Mode { Fade, Cutoff, Dissolve };

    Mode effectMode = Mode::Fade;
    float effectFactor = 1.0f;
    float duration = 1.0f;
    bool unscaledTime = false;

    // Runs the factor up to 1 (show) or down to 0 (hide) over `duration`, from the far end when `reset`.
    void Show(bool reset = true);
    void Hide(bool reset = true);
    // Holds the playback where it is; Resume goes on.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const { return direction != 0 && !paused; }

    void Modify(EffectBatch& batch) const override;

protected:
    void Update() override;

private:
    int32_t direction = 0;  // +1 showing, -1 hiding
    bool paused = false;
};

}  // namespace engine
