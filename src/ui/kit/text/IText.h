#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace VodiVoza::UI {

// The legacy text with the same no-wrap rule as the rich text.
class IText : public engine::Text {
public:
    bool m_DisableWordWrap = false;

    const std::string& text() const { return GetText(); }
    void SetText(std::string value) override;

protected:
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace VodiVoza::UI
