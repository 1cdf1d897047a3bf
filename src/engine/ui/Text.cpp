#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

namespace {

std::vector<Text*> texts;

FontStyle StyleOf(FontStyle base, const StyledChar& c) {
    bool bold = c.bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool italic = c.italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold && italic ? FontStyle::BoldAndItalic : bold ? FontStyle::Bold : italic ? FontStyle::Italic : FontStyle::Normal;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

struct Line {
    int32_t start = 0;
    int32_t end = 0;  // one past the last character shown
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    ++textVersion;
    SetLayoutDirty();
}

void Text::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    const auto& other = static_cast<const Text&>(original);
    font = other.font;
    fontSize = other.fontSize;
    fontStyle = other.fontStyle;
    lineSpacing = other.lineSpacing;
    supportRichText = other.supportRichText;
    alignment = other.alignment;
    horizontalOverflow = other.horizontalOverflow;
    verticalOverflow = other.verticalOverflow;
    outlineColor = other.outlineColor;
    outlineDistance = other.outlineDistance;
    resizeTextForBestFit = other.resizeTextForBestFit;
    resizeTextMinSize = other.resizeTextMinSize;
    resizeTextMaxSize = other.resizeTextMaxSize;
    SetText(other.text);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    texts.push_back(this);
    checked = CurrentSettings();
    SetLayoutDirty();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    texts.erase(std::remove(texts.begin(), texts.end(), this), texts.end());
    SetLayoutDirty();
}

void Text::CheckAll() {
    for (Text* t : texts) {
        Settings now = t->CurrentSettings();
        if (now == t->checked) continue;
        t->checked = now;
        t->SetLayoutDirty();
    }
}

Font* Text::ResolvedFont() const {
    if (font) return font.get();
    if (!resolved || resolvedVersion != Font::DefaultVersion()) {
        resolved = Font::Default();
        resolvedVersion = Font::DefaultVersion();
    }
    return resolved.get();
}

Text::Settings Text::CurrentSettings(int32_t size) const {
    Settings s;
    s.font = font ? font.get() : nullptr;
    s.defaultVersion = font ? 0 : Font::DefaultVersion();
    s.size = std::clamp(size > 0 ? size : fontSize, 1, 512);
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.style = fontStyle;
    s.spacing = lineSpacing;
    s.alignment = alignment;
    s.horizontal = horizontalOverflow;
    s.vertical = verticalOverflow;
    s.rich = supportRichText;
    s.textVersion = textVersion;
    return s;
}

void Text::LayOut(const Rect& rect, bool wrap, bool truncate, bool place, Laid& out, float rasterScale, int32_t size) const {
    Settings settings = CurrentSettings(size);
    if (out.settings == settings && out.width == rect.width && out.height == rect.height && out.wrap == wrap &&
        out.truncate == truncate && out.rasterScale == rasterScale)
        return;
    out.rasterScale = rasterScale;
    out.settings = settings;
    out.width = rect.width;
    out.height = rect.height;
    out.wrap = wrap;
    out.truncate = truncate;
    out.glyphs.clear();
    out.blockWidth = out.blockHeight = 0.0f;
    out.lines = out.shown = 0;
    out.lastCursor = {};
    out.lastAdvance = 0.0f;
    Font* face = ResolvedFont();
    if (!face) return;
    if (parsedVersion != textVersion || chars.empty() != text.empty()) {
        ParseRichText(text, supportRichText, chars);
        parsedVersion = textVersion;
    }
    const int32_t count = static_cast<int32_t>(chars.size());
    // Advances first, then lines; a line is a run of characters, its height the tallest size in it.
    static thread_local std::vector<float> advances;
    static thread_local std::vector<Line> lines;
    advances.resize(static_cast<std::size_t>(count));
    lines.clear();
    for (int32_t i = 0; i < count; ++i) {
        const StyledChar& c = chars[static_cast<std::size_t>(i)];
        int32_t charSize = c.size > 0 ? c.size : settings.size;
        FontStyle style = StyleOf(fontStyle, c);
        float advance = c.codepoint == '\n' ? 0.0f : face->GetGlyph(c.codepoint, charSize, style).advance;
        if (i > 0 && chars[static_cast<std::size_t>(i - 1)].size == c.size)
            advance += face->Kerning(chars[static_cast<std::size_t>(i - 1)].codepoint, c.codepoint, charSize, style);
        advances[static_cast<std::size_t>(i)] = advance;
    }
    auto heightOf = [&](const StyledChar& c, float& ascent) {
        int32_t charSize = c.size > 0 ? c.size : settings.size;
        FontStyle style = StyleOf(fontStyle, c);
        ascent = std::max(ascent, face->Ascent(charSize, style));
        return face->LineHeight(charSize, style);
    };
    Line line;
    int32_t lastBreak = -1;
    float widthAtBreak = 0.0f;
    auto finish = [&](int32_t end, int32_t next) {
        line.end = end;
        if (line.height == 0.0f) line.height = heightOf(StyledChar{}, line.ascent);
        lines.push_back(line);
        line = Line{};
        line.start = next;
        lastBreak = -1;
    };
    for (int32_t i = 0; i < count; ++i) {
        const StyledChar& c = chars[static_cast<std::size_t>(i)];
        if (c.codepoint == '\n') {
            finish(i, i + 1);
            continue;
        }
        float advance = advances[static_cast<std::size_t>(i)];
        if (wrap && line.width + advance > rect.width + 0.01f && i > line.start && !IsSpace(c.codepoint)) {
            if (lastBreak >= line.start) {
                // Back to the last break: what follows it starts the next line.
                int32_t resume = lastBreak;
                float keptWidth = widthAtBreak;
                bool spaceBreak = IsSpace(chars[static_cast<std::size_t>(resume)].codepoint);
                line.width = keptWidth;
                finish(spaceBreak ? resume : resume + 1, resume + 1);
                for (int32_t k = line.start; k < i; ++k) {
                    line.width += advances[static_cast<std::size_t>(k)];
                    line.height = std::max(line.height, heightOf(chars[static_cast<std::size_t>(k)], line.ascent));
                }
            } else {
                finish(i, i);
            }
        }
        if (IsSpace(c.codepoint)) {
            lastBreak = i;
            widthAtBreak = line.width;
        } else if (BreaksAnywhere(c.codepoint)) {
            lastBreak = i;
            widthAtBreak = line.width + advance;
        }
        line.width += advance;
        line.height = std::max(line.height, heightOf(c, line.ascent));
    }
    finish(count, count);
    // Trailing spaces do not count towards a wrapped line's width.
    for (Line& l : lines)
        while (l.end > l.start && IsSpace(chars[static_cast<std::size_t>(l.end - 1)].codepoint) && wrap) {
            l.width -= advances[static_cast<std::size_t>(l.end - 1)];
            --l.end;
        }
    // Vertical: line heights with the spacing between lines; truncation drops lines that do not fit.
    int32_t kept = 0;
    float block = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float h = lines[i].height * (i + 1 < lines.size() ? settings.spacing : 1.0f);
        float withLast = block + lines[i].height;
        if (truncate && withLast > rect.height + 0.01f) break;
        block += h;
        ++kept;
        out.blockWidth = std::max(out.blockWidth, lines[i].width);
    }
    if (kept > 0) block = block - lines[static_cast<std::size_t>(kept - 1)].height * (static_cast<std::size_t>(kept) < lines.size() ? settings.spacing : 1.0f) +
                          lines[static_cast<std::size_t>(kept - 1)].height;
    out.blockHeight = block;
    out.lines = kept;
    int anchor = static_cast<int>(alignment);
    float alignX = static_cast<float>(anchor % 3) * 0.5f;
    float alignY = static_cast<float>(anchor / 3) * 0.5f;
    float top = rect.y + rect.height - (rect.height - block) * alignY;
    for (int32_t li = 0; li < kept; ++li) {
        const Line& l = lines[static_cast<std::size_t>(li)];
        float x = rect.x + (rect.width - l.width) * alignX;
        float baseline = top - l.ascent;
        for (int32_t i = l.start; i < l.end; ++i) {
            const StyledChar& c = chars[static_cast<std::size_t>(i)];
            float advance = advances[static_cast<std::size_t>(i)];
            ++out.shown;
            out.lastCursor = {x, top};
            out.lastAdvance = advance;
            if (place) {
                // Positions come from the layout size; the image from the size it shows at on the screen.
                int32_t charSize = c.size > 0 ? c.size : settings.size;
                int32_t shownSize = std::clamp(static_cast<int32_t>(std::lround(static_cast<float>(charSize) * rasterScale)), 1, 512);
                float k = static_cast<float>(charSize) / static_cast<float>(shownSize);
                const Glyph& glyph = face->GetGlyph(c.codepoint, shownSize, StyleOf(fontStyle, c));
                if (glyph.atlas)
                    out.glyphs.push_back({{x + glyph.box.x * k, baseline + glyph.box.y * k, glyph.box.width * k, glyph.box.height * k},
                                          glyph.uv, glyph.atlas, c.color, !c.hasColor});
            }
            x += advance;
        }
        top -= l.height * settings.spacing;
    }
}

int32_t Text::FittedSize(const Rect& rect) const {
    if (!resizeTextForBestFit) return 0;
    Settings settings = CurrentSettings();
    if (fit.settings == settings && fit.width == rect.width && fit.height == rect.height) return fit.size;
    // The largest size whose untruncated layout fits the rect: sizes only grow the text, so halve.
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int32_t lo = std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), 1, 512);
    int32_t hi = std::clamp(std::max(resizeTextMinSize, resizeTextMaxSize), 1, 512);
    int32_t best = lo;
    while (lo <= hi) {
        int32_t mid = (lo + hi) / 2;
        LayOut(rect, wrap, false, false, fitting, 1.0f, mid);
        bool fits = fitting.blockHeight <= rect.height + 0.01f && (wrap || fitting.blockWidth <= rect.width + 0.01f);
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fit = {settings, rect.width, rect.height, best};
    return best;
}

int32_t Text::ShownFontSize() const {
    RectTransform* rect = GetRectTransform();
    int32_t fitted = FittedSize(rect ? rect->Rect() : Rect{});
    return fitted > 0 ? fitted : std::clamp(fontSize, 1, 512);
}

bool Text::Fits() const {
    RectTransform* rect = GetRectTransform();
    Rect r = rect ? rect->Rect() : Rect{};
    const int32_t size = FittedSize(r);
    LayOut(r, horizontalOverflow == HorizontalWrapMode::Wrap, false, false, fitting, 1.0f, size);
    return fitting.blockHeight <= r.height + 0.01f && fitting.blockWidth <= r.width + 0.01f;
}

const Text::Laid& Text::ForRect() const {
    RectTransform* rect = GetRectTransform();
    Rect r = rect ? rect->Rect() : Rect{};
    LayOut(r, horizontalOverflow == HorizontalWrapMode::Wrap, verticalOverflow == VerticalWrapMode::Truncate, false, located, 1.0f,
           FittedSize(r));
    return located;
}

float Text::PreferredWidth() const {
    LayOut({0.0f, 0.0f, 0.0f, 0.0f}, false, false, false, measuredWidth);
    return measuredWidth.blockWidth;
}

float Text::PreferredHeight() const {
    RectTransform* rect = GetRectTransform();
    float width = rect ? rect->Rect().width : 0.0f;
    LayOut({0.0f, 0.0f, width, 0.0f}, horizontalOverflow == HorizontalWrapMode::Wrap, false, false, measuredHeight);
    return measuredHeight.blockHeight;
}

Vector2 Text::LastCharacterPosition() const { return ForRect().lastCursor; }
float Text::LastCharacterWidth() const { return ForRect().lastAdvance; }
int32_t Text::LineCount() const { return ForRect().lines; }
int32_t Text::VisibleCharacterCount() const { return ForRect().shown; }

namespace {

// Screen pixels per canvas unit, in steps of a quarter so that a scale animation does not rasterise
// a new size every frame; never below 1, where bilinear sampling shrinks well enough.
float RasterScale(const Affine& toScreen) {
    float sx = std::sqrt(toScreen.m[0][0] * toScreen.m[0][0] + toScreen.m[1][0] * toScreen.m[1][0]);
    float sy = std::sqrt(toScreen.m[0][1] * toScreen.m[0][1] + toScreen.m[1][1] * toScreen.m[1][1]);
    float scale = std::max(sx, sy);
    if (!(scale > 1.0f)) return 1.0f;
    return std::min(std::round(scale * 4.0f) / 4.0f, 4.0f);
}

}  // namespace

void Text::Draw(const DrawContext& context) const {
    Color base = color * tint;
    LayOut(context.rect, horizontalOverflow == HorizontalWrapMode::Wrap, verticalOverflow == VerticalWrapMode::Truncate, true, drawn,
           RasterScale(context.localToScreen), FittedSize(context.rect));
    const Laid& laid = drawn;
    if (outlineColor.a > 0.0f) {
        const Vector2 offsets[4] = {{outlineDistance.x, outlineDistance.y}, {outlineDistance.x, -outlineDistance.y},
                                    {-outlineDistance.x, outlineDistance.y}, {-outlineDistance.x, -outlineDistance.y}};
        Color outline = outlineColor.WithAlpha(outlineColor.a * base.a);
        for (const Vector2& o : offsets)
            for (const Placed& g : laid.glyphs)
                context.DrawRect(g.atlas, {g.box.x + o.x, g.box.y + o.y, g.box.width, g.box.height}, g.uv, outline);
    }
    for (const Placed& g : laid.glyphs) {
        Color c = g.ownColor ? base : g.color * tint;
        if (!g.ownColor) c.a *= color.a;
        context.DrawRect(g.atlas, g.box, g.uv, c);
    }
}

}  // namespace engine
