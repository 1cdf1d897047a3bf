#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CButton;
class CRichText;

// A text with a copy button: the text goes on the clipboard and an alert confirms it.
class ControlCopyString : public engine::Component {
public:
    static constexpr const char* DefaultLocalizationEntry = "popup.friend.copyuid";

    engine::Ref<CButton> ButtonCopy;
    engine::Ref<CRichText> TextContent;
    // The confirmation's key; empty for DefaultLocalizationEntry.
    std::string LocalizationEntry;

    void SetContent(const std::string& content);
    // Nothing for an empty text.
    void CopyContent();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
