#include "ui/kit/widgets/NoBreakSpace.h"

namespace Tonvale::UI {

std::string WithNoBreakSpaces(std::string text) {
    static constexpr char kNoBreakSpace[] = "\xC2\xA0";
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        if (c == ' ')
            out += kNoBreakSpace;
        else
            out += c;
    }
    return out;
}

}  // namespace Tonvale::UI
