/*
 * Turns colour text into a Color and a float channel into a byte. Text that begins with # is read
 * as pairs of hex digits, and other text is looked up in a fixed table of names; both routes end
 * in 0..1 channels made by FromBytes. No call leaves state behind for the next.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A character that is no hex digit gives -1, so the sign must be tested before two digits are
// combined.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// The names rich text accepts.
constexpr NamedColor kNames[] = {
    {"black", Color::FromBytes(0, 0, 0)},        {"white", Color::FromBytes(255, 255, 255)},
    {"red", Color::FromBytes(255, 0, 0)},        {"green", Color::FromBytes(0, 128, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},       {"yellow", Color::FromBytes(255, 255, 0)},
    {"cyan", Color::FromBytes(0, 255, 255)},     {"aqua", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},  {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},   {"orange", Color::FromBytes(255, 165, 0)},
    {"purple", Color::FromBytes(128, 0, 128)},   {"brown", Color::FromBytes(165, 42, 42)},
    {"lime", Color::FromBytes(0, 255, 0)},       {"navy", Color::FromBytes(0, 0, 128)},
    {"maroon", Color::FromBytes(128, 0, 0)},     {"olive", Color::FromBytes(128, 128, 0)},
    {"silver", Color::FromBytes(192, 192, 192)}, {"teal", Color::FromBytes(0, 128, 128)},
    {"darkblue", Color::FromBytes(0, 0, 160)},   {"lightblue", Color::FromBytes(173, 216, 230)},
    {"fuchsia", Color::FromBytes(255, 0, 255)},
};

}  // namespace

bool Color::Parse(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" fills in 255, 128, 0
        // and leaves the last byte as it is.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]);
            int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        // Written only once every pair has been read, so a bad digit leaves the caller's colour
        // untouched.
        out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }
    for (const auto& named : kNames) {
        // Must come before std::equal, which reads as many characters from the name as the text
        // has.
        if (named.name.size() != text.size()) continue;
        // Only the text is lowered, so the names in the table must be lower case: "Red" matches
        // "red".
        bool same = std::equal(text.begin(), text.end(), named.name.begin(),
                               [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
        if (same) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// The clamp comes first because a blended channel may lie outside 0..1: 1.2 gives 255, -0.1 gives
// 0, and 0.5 becomes 127.5, rounded to 128.
uint8_t Color::ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine
