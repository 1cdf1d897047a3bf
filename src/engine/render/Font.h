#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Vector.h"

namespace engine {

class Texture;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph at one size and style: its advance and where its image sits in an atlas.
struct Glyph {
    float advance = 0.0f;
    // The image's box relative to the pen position on the baseline (y up).
    Rect box;
    const Texture* atlas = nullptr;  // null: nothing to draw (a space)
    Rect uv;
};

// A font file (a face of a collection) read through SDL_ttf. Glyphs are rasterised once per size and
// style into atlas textures; a glyph the face lacks comes from its fallbacks.
class Font {
public:
    ~Font();
    // Null, with a log line, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path, int32_t faceIndex = 0);
    // The font for a language code ("en", "ko", "jp", "zh_chs", "zh_cht"), from the system's Noto
    // fonts, with the others as fallbacks. Null only when no font file is installed at all.
    static std::shared_ptr<Font> ForLanguage(std::string_view language);
    // The font texts use when they name none: the current language's.
    static std::shared_ptr<Font> Default();
    // Texts that name no font switch to this language's font at their next layout.
    static void SetDefaultLanguage(std::string_view language);
    // Grows with every change of the default language.
    static uint32_t DefaultVersion();
    static void Reset();

    const std::string& Path() const { return path; }
    // The file of the bold face, when the font has one; bold text is otherwise emboldened.
    const std::string& BoldPath() const { return boldPath.empty() ? path : boldPath; }
    void SetBoldFace(const std::string& file, int32_t index);
    void AddFallback(std::shared_ptr<Font> fallback);
    bool HasGlyph(char32_t codepoint) const;

    const Glyph& GetGlyph(char32_t codepoint, int32_t size, FontStyle style);
    float Kerning(char32_t previous, char32_t next, int32_t size, FontStyle style);
    float Ascent(int32_t size, FontStyle style);
    float Descent(int32_t size, FontStyle style);  // below the baseline: negative
    float LineHeight(int32_t size, FontStyle style);
    // How many atlas pages its glyphs fill.
    int32_t AtlasPageCount() const { return static_cast<int32_t>(pages.size()); }

private:
    Font() = default;
    struct Handle;
    Handle& HandleFor(int32_t size, FontStyle style);
    void Pack(Glyph& glyph, const uint8_t* rgba, int32_t w, int32_t h);

    std::string path;
    int32_t faceIndex = 0;
    std::string boldPath;
    int32_t boldFaceIndex = 0;
    std::vector<std::shared_ptr<Font>> fallbacks;
    std::unordered_map<uint32_t, std::unique_ptr<Handle>> handles;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    int32_t shelfX = 0;
    int32_t shelfY = 0;
    int32_t shelfHeight = 0;
};

}  // namespace engine
