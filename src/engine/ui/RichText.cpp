#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t first = byte(i);
    int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? first : first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = cp << 6 | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

enum class Tag { None, Color, Size, Bold, Italic, Monospace };

struct Open {
    Tag tag;
    StyledChar style;  // the style before the tag
};

// Reads an opening tag at `i` ("<b>", "<color=red>", ...); its kind and the style it sets.
Tag ReadOpening(std::string_view text, std::size_t i, std::size_t& end, StyledChar& style) {
    std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return Tag::None;
    std::string_view body = text.substr(i + 1, close - i - 1);
    end = close + 1;
    if (body == "b") {
        style.bold = true;
        return Tag::Bold;
    }
    if (body == "i") {
        style.italic = true;
        return Tag::Italic;
    }
    if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        Color c;
        if (!Color::Parse(value, c)) return Tag::None;
        style.hasColor = true;
        style.color = c;
        return Tag::Color;
    }
    if (body.starts_with("size=")) {
        std::string_view value = body.substr(5);
        int32_t size = 0;
        auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        if (error != std::errc() || ptr != value.data() + value.size() || size <= 0) return Tag::None;
        style.size = size;
        return Tag::Size;
    }
    // Monospacing in ems, to its end tag or the text's end: the digits of the game's fonts are of one width
    // already, so the tag sets no style of its own.
    if (body.starts_with("mspace=") && body.ends_with("em")) {
        std::string_view value = body.substr(7, body.size() - 9);
        float ems = 0.0f;
        auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), ems);
        if (error != std::errc() || ptr != value.data() + value.size() || !(ems > 0.0f)) return Tag::None;
        return Tag::Monospace;
    }
    return Tag::None;
}

std::string_view Closing(Tag tag) {
    switch (tag) {
    case Tag::Color: return "</color>";
    case Tag::Size: return "</size>";
    case Tag::Bold: return "</b>";
    case Tag::Italic: return "</i>";
    case Tag::Monospace: return "</mspace>";
    case Tag::None: break;
    }
    return {};
}

}  // namespace

void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out) {
    out.clear();
    StyledChar style;
    // Few tags nest deeply; the stack is small and only grows with tags.
    Open stack[16];
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            if (depth > 0 && text.substr(i).starts_with(Closing(stack[depth - 1].tag))) {
                i += Closing(stack[depth - 1].tag).size();
                style = stack[--depth].style;
                continue;
            }
            StyledChar next = style;
            std::size_t end = i;
            Tag tag = ReadOpening(text, i, end, next);
            const bool closed = tag == Tag::Monospace || text.find(Closing(tag), end) != std::string_view::npos;
            if (tag != Tag::None && depth < 16 && closed) {
                stack[depth++] = {tag, style};
                style = next;
                i = end;
                continue;
            }
        }
        StyledChar c = style;
        c.codepoint = DecodeUtf8(text, i);
        out.push_back(c);
    }
}

}  // namespace engine
