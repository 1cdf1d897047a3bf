#pragma once

#include <string>

namespace Tonvale::UI {

// The text with every U+0020 space made a U+00A0 no-break space, so that a text never wraps at a space.
std::string WithNoBreakSpaces(std::string text);

}  // namespace Tonvale::UI
