/*
 * Reads and writes the text for TextFromValue. The setter reads back because an override may store
 * something else, such as no-break spaces.
 */
#include "ui/kit/text/TextFromValue.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Tonvale::UI::detail {

const std::string& ShownText(const engine::Text& text) { return text.GetText(); }

const std::string& SetShownText(engine::Text& text, std::string value) {
    text.SetText(std::move(value));
    return text.GetText();
}

}  // namespace Tonvale::UI::detail
