/*
 * Opens font files through SDL_ttf, picks one for a language and turns characters into glyphs
 * packed in atlas pages. A glyph request looks in the font's own map first; on a miss it gets an
 * open handle for the size and style, asks the fallbacks when the face lacks the character, and
 * otherwise rasterises the image and packs it. SDL_ttf and the handles are started on first need.
 * The fonts by language, the default language and its version are shared by all callers without a
 * lock.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Logger.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int32_t kPageSize = 512;
// Sizes are clamped to this before they go into a key; GetGlyph's key leaves ten bits for the
// size, so a limit above 1023 would run into the style.
constexpr int32_t kMaxSize = 512;

struct FontFile {
    const char* path;
    int32_t face;
};

constexpr const char* kLatin = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kLastResort = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Owns one font per language asked for, each with its own handles, glyphs and atlas pages, until
// Reset.
std::unordered_map<std::string, std::shared_ptr<Font>> byLanguage;
std::string defaultLanguage = "en";
uint32_t defaultVersion = 0;
bool ttfReady = false;

// A failed start leaves the flag unset, so the next caller tries again.
bool EnsureTtf() {
    if (ttfReady) return true;
    if (TTF_Init() != 0) {
        Logger::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    ttfReady = true;
    return true;
}

// The collection face of each CJK language; Latin text takes the Latin face first.
int32_t CjkFace(std::string_view language) {
    if (language == "ko") return 1;
    if (language == "zh_chs") return 2;
    if (language == "zh_cht") return 3;
    return 0;
}

bool Exists(const char* path) {
    // The overload with an error code makes a failed lookup count as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

struct Font::Handle {
    TTF_Font* font = nullptr;
    ~Handle() {
        if (font) TTF_CloseFont(font);
    }
};

// Defined here, where Handle is a complete type, because destroying the map of handles needs its
// destructor.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, int32_t faceIndex) {
    if (!EnsureTtf()) return nullptr;
    // Opened at size 16 only to prove that the file and face can be read; HandleFor opens the file
    // again for each size and style.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 16, faceIndex);
    if (!probe) {
        Logger::Error("font not readable: " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_CloseFont(probe);
    // The constructor is private, so std::make_shared could not call it.
    auto font = std::shared_ptr<Font>(new Font());
    font->path = path;
    font->faceIndex = faceIndex;
    return font;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view language) {
    std::string key(language);
    if (auto it = byLanguage.find(key); it != byLanguage.end()) return it->second;
    bool cjk = language == "ko" || language == "jp" || language == "zh_chs" || language == "zh_cht";
    std::shared_ptr<Font> latin = Exists(kLatin) ? Load(kLatin) : nullptr;
    std::shared_ptr<Font> asian = Exists(kCjk) ? Load(kCjk, CjkFace(language)) : nullptr;
    if (latin && Exists(kLatinBold)) latin->SetBoldFace(kLatinBold, 0);
    if (asian && Exists(kCjkBold)) asian->SetBoldFace(kCjkBold, CjkFace(language));
    std::shared_ptr<Font> last = Exists(kLastResort) ? Load(kLastResort) : nullptr;
    // A CJK language prefers the CJK face and others the Latin one; whichever is installed stands
    // in for the other, and the last resort serves when both are absent. A failure is not stored
    // in the map, so a later call looks for the files again.
    std::shared_ptr<Font> primary = cjk && asian ? asian : latin ? latin : asian ? asian : last;
    if (!primary) {
        Logger::Error("no font installed for language " + key);
        return nullptr;
    }
    // The order here is the order in which GetGlyph asks them. For "ko" with all files installed,
    // the CJK font is primary, followed by Latin and then the last resort.
    for (const auto& other : {latin, asian, last})
        if (other && other != primary) primary->AddFallback(other);
    byLanguage[key] = primary;
    return primary;
}

std::shared_ptr<Font> Font::Default() { return ForLanguage(defaultLanguage); }
void Font::SetDefaultLanguage(std::string_view language) {
    if (language == defaultLanguage) return;
    defaultLanguage = std::string(language);
    ++defaultVersion;
}

uint32_t Font::DefaultVersion() { return defaultVersion; }

// The version grows even when the language was already "en", because the fonts by language have
// been let go and the next request loads new ones.
void Font::Reset() {
    byLanguage.clear();
    defaultLanguage = "en";
    ++defaultVersion;
}

void Font::SetBoldFace(const std::string& file, int32_t index) {
    boldPath = file;
    boldFaceIndex = index;
    // Handles opened for bold may be of the old face, and the glyphs were drawn from them.
    // Clearing the map ends every reference GetGlyph has handed out; the atlas pages stay.
    handles.clear();
    glyphs.clear();
}

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    if (fallback && fallback.get() != this) fallbacks.push_back(std::move(fallback));
}

// The result is an entry even when the file did not open: its font is then null, which each caller
// must test, and the open is not tried again for that key.
Font::Handle& Font::HandleFor(int32_t size, FontStyle style) {
    size = std::clamp(size, 1, kMaxSize);
    // The style takes the low two bits and the size those above: size 16 in Bold gives 16 * 4 + 1
    // = 65.
    uint32_t key = static_cast<uint32_t>(size) << 2 | static_cast<uint32_t>(style);
    auto& handle = handles[key];
    if (!handle) {
        handle = std::make_unique<Handle>();
        bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        bool boldFace = bold && !boldPath.empty();
        if (EnsureTtf())
            handle->font = TTF_OpenFontIndex(boldFace ? boldPath.c_str() : path.c_str(), size, boldFace ? boldFaceIndex : faceIndex);
        if (handle->font) {
            int flags = TTF_STYLE_NORMAL;
            // Bold is synthesised only when no bold file was opened, or it would be thickened
            // twice; italic is synthesised in either case.
            if (bold && !boldFace) flags |= TTF_STYLE_BOLD;
            if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(handle->font, flags);
            TTF_SetFontHinting(handle->font, TTF_HINTING_LIGHT);
        }
    }
    return *handle;
}

bool Font::HasGlyph(char32_t codepoint) const {
    // HandleFor may open and store a handle, hence the cast. Only this font's regular face is
    // asked, not its fallbacks, and size 16 will do since the characters a face covers do not
    // depend on the size.
    auto* self = const_cast<Font*>(this);
    TTF_Font* font = self->HandleFor(16, FontStyle::Normal).font;
    return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

float Font::Ascent(int32_t size, FontStyle style) {
    TTF_Font* font = HandleFor(size, style).font;
    // Without an open face the size itself stands in, so that a line of text still has a height.
    return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(size);
}

float Font::Descent(int32_t size, FontStyle style) {
    TTF_Font* font = HandleFor(size, style).font;
    return font ? static_cast<float>(TTF_FontDescent(font)) : 0.0f;
}

float Font::LineHeight(int32_t size, FontStyle style) {
    TTF_Font* font = HandleFor(size, style).font;
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size);
}

float Font::Kerning(char32_t previous, char32_t next, int32_t size, FontStyle style) {
    TTF_Font* font = HandleFor(size, style).font;
    // A pair with a character this face lacks gets no kerning, since that glyph is drawn from
    // another font.
    if (!font || !TTF_GlyphIsProvided32(font, previous) || !TTF_GlyphIsProvided32(font, next)) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, next));
}

const Glyph& Font::GetGlyph(char32_t codepoint, int32_t size, FontStyle style) {
    size = std::clamp(size, 1, kMaxSize);
    // A code point needs 21 bits (up to 0x10FFFF), the size fills bits 21 to 30 and the style
    // starts at bit 31, so no two requests share a key.
    uint64_t key = static_cast<uint64_t>(codepoint) | static_cast<uint64_t>(size) << 21 | static_cast<uint64_t>(style) << 31;
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    // The entry is made before the work, so each early return below is remembered too, even with
    // nothing to draw. References into an unordered_map survive later insertions, so the caller's
    // glyph stays valid while others are added.
    Glyph& glyph = glyphs[key];
    TTF_Font* font = HandleFor(size, style).font;
    if (font && !TTF_GlyphIsProvided32(font, codepoint)) {
        for (const auto& fallback : fallbacks)
            if (fallback->HasGlyph(codepoint)) {
                // The copy points into the fallback's atlas page, which stays alive because this
                // font owns its fallbacks. When no fallback has the character, the code below goes
                // on with this face.
                glyph = fallback->GetGlyph(codepoint, size, style);
                return glyph;
            }
    }
    if (!font) {
        // With no face to measure, a character advances by half the size, 10 for size 20, and
        // draws nothing.
        glyph.advance = size * 0.5f;
        return glyph;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = static_cast<float>(advance);
    // White space keeps its advance and a null atlas, and takes no room in a page.
    if (codepoint == ' ' || codepoint == '\t' || codepoint == '\n') return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    if (!TakeSurfacePixels(rendered, pixels, w, h)) return glyph;
    // The image spans the font's whole height, from the descent to the ascent, starting at the pen
    // (or left of it for a glyph that overhangs).
    glyph.box = {static_cast<float>(std::min(0, minX)), static_cast<float>(TTF_FontDescent(font)),
                 static_cast<float>(w), static_cast<float>(h)};
    Pack(glyph, pixels.data(), w, h);
    return glyph;
}

void Font::Pack(Glyph& glyph, const uint8_t* rgba, int32_t w, int32_t h) {
    // A page keeps a pixel free at each edge, so 510 is the largest side that fits. A larger image
    // is not packed: its glyph keeps advance and box, and the atlas stays null.
    if (w <= 0 || h <= 0 || w > kPageSize - 2 || h > kPageSize - 2) return;
    // Images stand side by side on shelves with a pixel between them, so that filtered sampling
    // does not pick up a neighbour. An image 20 wide placed at x 1 moves the next to x 22. A full
    // row starts a new shelf below the tallest image of the last.
    if (pages.empty() || shelfX + w + 1 > kPageSize) {
        shelfX = 1;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    // Tested after the shelf may have moved down. Only the newest page is filled; room left in
    // earlier ones is not used again.
    if (pages.empty() || shelfY + h + 1 > kPageSize) {
        pages.push_back(Texture::FromPixels(kPageSize, kPageSize, std::vector<uint8_t>(kPageSize * kPageSize * 4, 0),
                                            path + "#atlas" + std::to_string(pages.size())));
        shelfX = 1;
        shelfY = 1;
        shelfHeight = 0;
    }
    Texture& page = *pages.back();
    page.WritePixels(shelfX, shelfY, w, h, rgba);
    glyph.atlas = &page;
    // Rows count from the top in the atlas; texture coordinates count v upwards.
    glyph.uv = {static_cast<float>(shelfX) / kPageSize, 1.0f - static_cast<float>(shelfY + h) / kPageSize,
                static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
}

}  // namespace engine
