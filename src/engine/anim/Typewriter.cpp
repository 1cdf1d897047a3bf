/*
 * Types text out by code point while treating rich-text tags as units that are never cut and count
 * as nothing. CountVisibleCharacters and TypewriterText step through the text the same way, with
 * TagLength deciding at each position whether a tag or a character starts, so the count from one
 * is a full reveal for the other.
 */
#include "engine/anim/Typewriter.h"

#include <array>

#include "engine/base/Strings.h"

namespace engine {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsTagName(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kNames = {"b", "i", "size", "color", "material", "quad"};
    for (std::string_view known : kNames) {
        if (name.size() != known.size()) continue;
        bool same = true;
        // Setting bit 0x20 makes an ASCII capital small; this works because the caller passes
        // letters alone.
        for (size_t i = 0; i < name.size() && same; ++i) same = (name[i] | 0x20) == known[i];
        if (same) return true;
    }
    return false;
}

// Bytes of the rich-text tag starting at text[pos], or 0 when none starts there.
size_t TagLength(std::string_view text, size_t pos) {
    if (text[pos] != '<') return 0;
    size_t i = pos + 1;
    bool closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    size_t nameStart = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    if (!IsTagName(text.substr(nameStart, i - nameStart)) || i >= text.size()) return 0;
    if (text[i] == '>') return i + 1 - pos;
    if (closing || (text[i] != '=' && text[i] != ' ')) return 0;
    // A value runs to the next '>', so size=30 in its brackets takes 9 bytes; a '<' or line break
    // before that means no tag.
    for (++i; i < text.size(); ++i) {
        if (text[i] == '>') return i + 1 - pos;
        if (text[i] == '<' || text[i] == '\n') return 0;
    }
    return 0;
}

}  // namespace

int32_t CountVisibleCharacters(std::string_view text) {
    int32_t count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t tag = TagLength(text, i);
        i += tag ? tag : strings::Utf8SequenceLength(text, i);
        if (!tag) ++count;
    }
    return count;
}

std::string TypewriterText(std::string_view text, int32_t visible) {
    std::string shown;
    shown.reserve(text.size());
    int32_t typed = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLength(text, i)) {
            shown.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        size_t length = strings::Utf8SequenceLength(text, i);
        // Past the cut the loop goes on for the tags: a bold "Hi" with visible 1 gives the opening
        // tag, H and the closing tag.
        if (typed < visible) {
            shown.append(text.substr(i, length));
            ++typed;
        }
        i += length;
    }
    return shown;
}

}  // namespace engine
