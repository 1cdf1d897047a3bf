/*
 * Makes spaces non-breaking on the way into the base text when the flag is set.
 */
#include "ui/kit/text/IText.h"

#include <utility>

#include "ui/kit/text/NoBreakSpace.h"

namespace VodiVoza::UI {

void IText::SetText(std::string value) {
    engine::Text::SetText(m_DisableWordWrap ? Tonvale::UI::WithNoBreakSpaces(std::move(value)) : std::move(value));
}

// The cast is unchecked: the original must be an IText.
void IText::CopyFrom(const engine::Component& original) {
    engine::Text::CopyFrom(original);
    m_DisableWordWrap = static_cast<const IText&>(original).m_DisableWordWrap;
}

}  // namespace VodiVoza::UI
