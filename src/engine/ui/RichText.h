#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// One character of a text after its tags were read: what it is and how it looks.
struct StyledChar {
    char32_t codepoint = 0;
    int32_t size = 0;        // 0: the text's own size
    bool bold = false;
    bool italic = false;
    bool hasColor = false;   // else the text's own colour
    Color color;
};

// Reads UTF-8 text with the tags <color=#RRGGBB(AA)>, <color=name>, <size=N>, <b> and <i> (each
// closed by its end tag). A tag without its end tag, or one that does not parse, stays as text.
// Bytes that are not UTF-8 read as U+FFFD.
void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out);

}  // namespace engine
