#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Typing text out character by character without breaking its rich-text tags (<b>, <i>, <size=30>,
// <color=#ff0000>, <material=1>, <quad ...> and their closing forms). Characters are code points; tags
// count as none. A '<' that begins no such tag is an ordinary character.

// Characters that show, tags left out.
int32_t CountVisibleCharacters(std::string_view text);

// The text with only its first `visible` characters: every tag stays whole, and the tags after the
// cut are kept (without the text between them) so every tag opened is also closed.
// `visible` at or past the count gives the text unchanged; 0 or less gives the tags alone.
std::string TypewriterText(std::string_view text, int32_t visible);

}  // namespace engine
