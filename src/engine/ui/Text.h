#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Draws a string with a font at a size, wrapped and aligned in its rect, with rich-text tags.
// It is laid out again only when its text, its settings or its rect's size changed.
class Text : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<Font> font;  // null: the current language's font
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // An outline drawn as four offset copies, when its alpha is above zero.
    Color outlineColor = Color::Clear();
    Vector2 outlineDistance{1.0f, -1.0f};
    // Best fit: the largest size between the two at which the text fits its rect.
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;

    const std::string& GetText() const { return text; }
    // Overridable, so that a text kind with its own rule for what it stores keeps it for every caller.
    virtual void SetText(std::string value);

    // Width of the widest line unwrapped, and the height wrapped at the rect's width; from the
    // glyphs' real advances and the font's line height.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Local position (left, line top) of the last character laid out in the rect, and its advance.
    Vector2 LastCharacterPosition() const;
    float LastCharacterWidth() const;
    int32_t LineCount() const;
    // Characters shown after wrapping and truncation (spaces included, tags not).
    int32_t VisibleCharacterCount() const;
    // The size it is drawn at: the font size, or the best fit's.
    int32_t ShownFontSize() const;
    // Whether the whole text, at the size it is drawn at, lies inside its rect: no line dropped by
    // truncation, no line wider and no block taller than the rect (the overflow modes draw past it).
    bool Fits() const;

    void Draw(const DrawContext& context) const override;

    // Texts whose settings changed since they were laid out mark their layouts (the frame calls it).
    static void CheckAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const Component& original) override;

private:
    struct Settings {
        const Font* font = nullptr;
        int32_t size = 0;
        FontStyle style = FontStyle::Normal;
        float spacing = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        bool rich = true;
        uint32_t textVersion = 0;
        uint32_t defaultVersion = 0;  // the language's font, for texts that name none
        bool bestFit = false;
        int32_t minSize = 0;
        int32_t maxSize = 0;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    struct Placed {
        Rect box;
        Rect uv;
        const Texture* atlas;
        Color color;
        bool ownColor;
    };
    struct Laid {
        Settings settings;
        float width = -1.0f;
        float height = -1.0f;
        bool wrap = true;
        bool truncate = true;
        float rasterScale = 1.0f;
        std::vector<Placed> glyphs;
        float blockWidth = 0.0f;
        float blockHeight = 0.0f;
        int32_t lines = 0;
        int32_t shown = 0;
        Vector2 lastCursor;
        float lastAdvance = 0.0f;
    };

    // With `size` above zero, that size instead of the font size.
    Settings CurrentSettings(int32_t size = 0) const;
    Font* ResolvedFont() const;
    // Lays the text out into `out` for a rect, unless it already holds that layout.
    // `rasterScale`: screen pixels per canvas unit, so that glyph images are sharp on the screen.
    void LayOut(const Rect& rect, bool wrap, bool truncate, bool place, Laid& out, float rasterScale = 1.0f,
                int32_t size = 0) const;
    // The size that best fit chooses for a rect (the font size without best fit).
    int32_t FittedSize(const Rect& rect) const;
    const Laid& ForRect() const;

    std::string text;
    uint32_t textVersion = 0;
    mutable std::shared_ptr<Font> resolved;
    mutable uint32_t resolvedVersion = 0;
    mutable std::vector<StyledChar> chars;
    mutable uint32_t parsedVersion = UINT32_MAX;
    mutable Laid drawn;
    mutable Laid located;
    mutable Laid fitting;
    struct Fit {
        Settings settings;
        float width = -1.0f;
        float height = -1.0f;
        int32_t size = 0;
    };
    mutable Fit fit;
    mutable Laid measuredWidth;
    mutable Laid measuredHeight;
    Settings checked;
};

}  // namespace engine
