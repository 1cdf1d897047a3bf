/*
 * Renders SVG pictures to textures, sprites or PNG bytes at a chosen scale. ReadHeader is the
 * gate: Render goes on only with the size it accepts, and the slice comes from it too. A sprite is
 * either rendered directly by RenderSprite or built later from a PNG, in which case RenderPng
 * stores the scale and slice in a text chunk that ReadNote finds and SpriteOf applies. SpriteOf
 * raises the pixels per unit along with the scale, so a sharper picture keeps its size in the
 * world.
 */
#include "engine/render/VectorPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The canvas size a scale of 1 is drawn for (the canvas scaler's reference).
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;

// Zero means that no scale was set and Scale follows the screen.
float setScale = 0.0f;

// Must stay in ascending order: RenderedScaleFor takes the first that is large enough and falls
// back on the last.
constexpr float kRenderedScales[] = {1.0f, 1.5f, 2.0f};
constexpr std::string_view kNoteKeyword = "Tonvale-Picture";

// The CRC that PNG chunks carry, worked out bit by bit.
uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads four bytes unchecked; ReadNote makes sure that they are there.
uint32_t BigEndianAt(std::span<const uint8_t> bytes, std::size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// "scale=1.5 slice=16,16,16,16": top, right, bottom, left.
std::string NoteText(float scale, const SpriteBorder& slice) {
    char text[160];
    // ReadNote parses this very layout, so the two format strings must change together.
    std::snprintf(text, sizeof text, "scale=%g slice=%g,%g,%g,%g", scale, slice.top, slice.right, slice.bottom, slice.left);
    return text;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }

// The opening tag of the root element, comments, the XML declaration and a doctype skipped.
std::optional<std::string_view> RootTag(std::string_view text) {
    std::size_t at = 0;
    while (true) {
        at = text.find('<', at);
        if (at == std::string_view::npos) return std::nullopt;
        std::string_view rest = text.substr(at);
        if (rest.starts_with("<?") || rest.starts_with("<!")) {
            // A comment may contain '>', so it ends only at "-->".
            const std::size_t end = rest.starts_with("<!--") ? rest.find("-->") : rest.find('>');
            if (end == std::string_view::npos) return std::nullopt;
            // After a comment this lands on the leftover "->", which does no harm as the search
            // goes on to the next '<'.
            at += end + 1;
            continue;
        }
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) return std::nullopt;
        return rest.substr(0, end + 1);
    }
}

// The value of attribute `name` in a tag; the name must stand on its own, not end another name.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // White space must come before the name, so a search for "width" passes over
        // "stroke-width".
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t after = at + name.size();
        // Moves past this match before the tests, so that each `continue` goes on to a later one.
        at = after;
        if (!starts || after >= tag.size() || IsNameCharacter(tag[after])) continue;
        while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after]))) ++after;
        if (after >= tag.size() || tag[after] != '=') continue;
        ++after;
        while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after]))) ++after;
        if (after >= tag.size() || (tag[after] != '"' && tag[after] != '\'')) return std::nullopt;
        // The value closes with the same kind of quote that opened it, so the other kind may
        // appear inside.
        const std::size_t close = tag.find(tag[after], after + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(after + 1, close - after - 1);
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas; a length may carry "px".
std::vector<float> Numbers(std::string_view text) {
    // One bad entry empties the whole list, which callers notice by the count. "16px, 8" gives 16
    // and 8, while "16 50%" gives nothing.
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
        if (at >= text.size()) break;
        float value = 0.0f;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value)) return {};
        at = static_cast<std::size_t>(end - text.data());
        if (text.substr(at).starts_with("px")) at += 2;
        numbers.push_back(value);
        if (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != ',') return {};
    }
    return numbers;
}

std::optional<float> Length(std::string_view tag, std::string_view name) {
    auto value = Attribute(tag, name);
    if (!value) return std::nullopt;
    std::vector<float> numbers = Numbers(*value);
    // Exactly one number above 0 is accepted: "64px" is 64, but "100%" has no value here because
    // of its '%'.
    if (numbers.size() != 1 || numbers[0] <= 0.0f) return std::nullopt;
    return numbers[0];
}

}  // namespace

std::optional<VectorPictureHeader> VectorPicture::ReadHeader(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > MaxBytes) return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The renderer reads text that ends at a zero, so a zero inside would make it see less than
    // what is checked here.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    auto tag = RootTag(text);
    // The character after "<svg" must end the name, or a tag such as "<svgfoo" would pass.
    if (!tag || !tag->starts_with("<svg") || tag->size() < 5 || IsNameCharacter((*tag)[4])) return std::nullopt;
    auto width = Length(*tag, "width");
    auto height = Length(*tag, "height");
    if (!width || !height) return std::nullopt;
    VectorPictureHeader header{*width, *height, {}};
    if (auto slice = Attribute(*tag, "data-slice")) {
        std::vector<float> widths = Numbers(*slice);
        // A single number stands for all four sides.
        if (widths.size() == 1) widths = {widths[0], widths[0], widths[0], widths[0]};
        if (widths.size() != 4 || std::any_of(widths.begin(), widths.end(), [](float w) { return w < 0.0f; })) return std::nullopt;
        // The attribute runs top, right, bottom, left, but SpriteBorder runs left, bottom, right,
        // top. "1,2,3,4" gives left 4, bottom 3, right 2 and top 1.
        header.slice = SpriteBorder{widths[3], widths[2], widths[1], widths[0]};
        // Opposite borders may meet but not overlap. Both sides of the test are in the picture's
        // own units, before scaling.
        if (header.slice.left + header.slice.right > header.width || header.slice.top + header.slice.bottom > header.height)
            return std::nullopt;
    }
    return header;
}

std::shared_ptr<Texture> VectorPicture::Render(std::span<const uint8_t> bytes, float scale, std::string name) {
    const std::optional<VectorPictureHeader> header = ReadHeader(bytes);
    if (!header) {
        Logger::Error("picture \"" + name + "\": not an SVG picture with a width, a height and a slice that fits (or past " +
                      std::to_string(MaxBytes) + " bytes)");
        return nullptr;
    }
    // A NaN would pass through clamp unchanged, so a scale that is not finite becomes MinScale
    // first.
    scale = std::clamp(std::isfinite(scale) ? scale : MinScale, MinScale, MaxScale);
    // Sides round up: 33 at a scale of 1.5 is 49.5 and becomes 50. The cap of 1e9 keeps the cast
    // to an integer defined, and a side that large still fails Fits.
    const PictureHeader size{PictureFormat::Png, static_cast<uint32_t>(std::min(std::ceil(header->width * scale), 1e9f)),
                             static_cast<uint32_t>(std::min(std::ceil(header->height * scale), 1e9f))};
    if (!size.Fits()) {
        Logger::Error("picture \"" + name + "\": " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                      " pixels is past what a picture may have");
        return nullptr;
    }
    // The renderer parses the text in place: it gets a copy that ends in a zero.
    std::vector<char> text(bytes.begin(), bytes.end());
    text.push_back('\0');
    // The stream's length leaves out the final zero, which stays in memory right behind the text.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size() - 1));
    SDL_Surface* rendered = stream ? IMG_LoadSizedSVG_RW(stream, static_cast<int>(size.width), static_cast<int>(size.height)) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!rendered) {
        Logger::Error("picture \"" + name + "\": the SVG does not render (" + IMG_GetError() + ")");
        return nullptr;
    }
    return TakeSurfaceTexture(rendered, std::move(name), "picture");
}

std::shared_ptr<Sprite> VectorPicture::RenderSprite(std::span<const uint8_t> bytes, float scale, std::string name) {
    auto header = ReadHeader(bytes);
    auto texture = Render(bytes, scale, name);
    if (!header || !texture) return nullptr;
    // The texture's own scale: the renderer rounds its size up to whole pixels.
    const float rendered = static_cast<float>(texture->Width()) / header->width;
    // If a picture 33 wide comes out 50 pixels wide, the scale is 50 / 33, and 50 pixels then span
    // the same width in the world as 33 would at a scale of 1.
    return SpriteOf(std::move(texture), RenderedPictureNote{rendered, header->slice}, std::move(name));
}

std::vector<uint8_t> VectorPicture::RenderPng(std::span<const uint8_t> bytes, float scale, const std::string& name) {
    const std::optional<VectorPictureHeader> header = ReadHeader(bytes);
    auto texture = Render(bytes, scale, name);
    if (!header || !texture) return {};
    const std::vector<uint8_t>& pixels = texture->Pixels();
    // The surface borrows the texture's pixels without copying them, so `texture` must outlive it.
    // Saving only reads them, which is why the const can be cast away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), texture->Width(), texture->Height(), 32,
                                                              texture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Room for the worst a PNG may take of raw pixels, and its chunks.
    std::vector<uint8_t> encoded(pixels.size() + pixels.size() / 8 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 0 keeps the stream open after saving, so that its position can be read as the encoded
    // length.
    const bool saved = stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    const Sint64 size = stream ? SDL_RWtell(stream) : 0;
    if (stream) SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (!saved || size < 33) {
        Logger::Error("picture \"" + name + "\": could not encode it as PNG (" + IMG_GetError() + ")");
        return {};
    }
    encoded.resize(static_cast<std::size_t>(size));
    // The note goes right after the header chunk (8 bytes of signature, 25 of IHDR).
    const float rendered = std::clamp(scale, MinScale, MaxScale);
    // A text chunk holds a keyword, a zero byte and the text. The zero is added as a character
    // because inside a string literal it would end the string.
    const std::string text = std::string(kNoteKeyword) + '\0' + NoteText(rendered, header->slice);
    std::vector<uint8_t> chunk;
    // The length field counts the data alone, without the type or the CRC.
    PutBigEndian(chunk, static_cast<uint32_t>(text.size()));
    for (char c : std::string_view("tEXt")) chunk.push_back(static_cast<uint8_t>(c));
    chunk.insert(chunk.end(), text.begin(), text.end());
    // The CRC covers the type and the data but not the length, hence the four bytes skipped.
    PutBigEndian(chunk, Crc32(std::span<const uint8_t>(chunk).subspan(4)));
    encoded.insert(encoded.begin() + 33, chunk.begin(), chunk.end());
    return encoded;
}

std::optional<RenderedPictureNote> VectorPicture::ReadNote(std::span<const uint8_t> png) {
    // Starts behind the signature without checking it.
    std::size_t at = 8;
    // Besides its data a chunk takes 12 bytes: length, type and CRC at 4 each.
    while (at + 12 <= png.size()) {
        const uint32_t length = BigEndianAt(png, at);
        // The loop condition guarantees that the subtraction does not wrap, whereas adding an
        // untested length to the position could.
        if (length > png.size() - at - 12) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        // The note is written ahead of the image data, so the search ends there.
        if (type == "IDAT" || type == "IEND") return std::nullopt;
        if (type == "tEXt") {
            const std::string_view data(reinterpret_cast<const char*>(png.data() + at + 8), length);
            if (data.size() > kNoteKeyword.size() && data.starts_with(kNoteKeyword) && data[kNoteKeyword.size()] == '\0') {
                const std::string_view text = data.substr(kNoteKeyword.size() + 1);
                float scale = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f, left = 0.0f;
                const std::string copy(text);
                // The first chunk with the keyword decides: if it does not parse, the result is
                // none and later chunks are not tried. The copy above gives sscanf the closing
                // zero that a view into the PNG lacks.
                if (std::sscanf(copy.c_str(), "scale=%f slice=%f,%f,%f,%f", &scale, &top, &right, &bottom, &left) != 5) return std::nullopt;
                const float values[] = {scale, top, right, bottom, left};
                if (std::any_of(std::begin(values), std::end(values), [](float v) { return !std::isfinite(v) || v < 0.0f; }) ||
                    scale < MinScale || scale > MaxScale)
                    return std::nullopt;
                return RenderedPictureNote{scale, SpriteBorder{left, bottom, right, top}};
            }
        }
        at += std::size_t{length} + 12;
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> VectorPicture::SpriteOf(std::shared_ptr<Texture> texture, const std::optional<RenderedPictureNote>& note,
                                                std::string name) {
    if (!texture) return nullptr;
    // Without a note the texture counts as drawn at a scale of 1, with no border.
    if (!note) return Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, {}, std::move(name));
    // The note's slice is in the picture's own units, so at a scale of 1.5 a border of 16 covers
    // 24 texture pixels.
    const float k = note->scale;
    // A slice past the texture (a note that does not match its picture) is dropped rather than drawn inside out.
    SpriteBorder border{note->slice.left * k, note->slice.bottom * k, note->slice.right * k, note->slice.top * k};
    if (border.left + border.right > static_cast<float>(texture->Width()) || border.top + border.bottom > static_cast<float>(texture->Height()))
        border = {};
    // At 1.5 there are 150 pixels per unit, so a picture 96 wide and rendered 144 wide still
    // measures 0.96 units.
    return Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit * k, border, std::move(name));
}

std::span<const float> VectorPicture::RenderedScales() { return kRenderedScales; }

// Prefers shrinking to enlarging: 1.2 gives 1.5. Past the largest, 3 gives 2.
float VectorPicture::RenderedScaleFor(float scale) {
    for (float rendered : kRenderedScales)
        if (rendered >= scale) return rendered;
    return kRenderedScales[std::size(kRenderedScales) - 1];
}

std::string VectorPicture::ScaleFolder(float scale) {
    char name[32];
    // %g drops trailing zeros, so the names are "x1", "x1.5" and "x2".
    std::snprintf(name, sizeof name, "x%g", scale);
    return name;
}

float VectorPicture::Scale() {
    if (setScale > 0.0f) return setScale;
    // The tighter of the two directions decides, as a canvas fitted inside the screen would.
    const float fit = std::min(static_cast<float>(Screen::Width()) / kReferenceWidth, static_cast<float>(Screen::Height()) / kReferenceHeight);
    if (!std::isfinite(fit)) return MinScale;
    // Rounds up to the next quarter. The 0.01 keeps rounding noise from adding a step: 1920 x 1080
    // fits at 1.5, which gives 5.99, then 6, then 1.5. At 1366 x 768 the fit of about 1.067 gives
    // 1.25 before the clamp.
    return std::clamp(std::ceil(fit * 4.0f - 0.01f) / 4.0f, MinScale, MaxScale);
}

// Zero, a negative number or one that is not finite goes back to following the screen. A set value
// is kept unclamped; Render limits it when drawing.
void VectorPicture::SetScale(float scale) { setScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

}  // namespace engine
