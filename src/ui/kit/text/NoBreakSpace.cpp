/*
 * Swaps each space for the two UTF-8 bytes of U+00A0.
 */
#include "ui/kit/text/NoBreakSpace.h"

#include "engine/base/Strings.h"

namespace Tonvale::UI {

std::string WithNoBreakSpaces(std::string text) {
    return engine::strings::Replace(text, " ", "\xC2\xA0");
}

}  // namespace Tonvale::UI
