#include "ui/kit/widgets/NoBreakSpace.h"

#include "engine/Strings.h"

namespace Tonvale::UI {

std::string WithNoBreakSpaces(std::string text) {
    return engine::strings::Replace(text, " ", "\xC2\xA0");
}

}  // namespace Tonvale::UI
