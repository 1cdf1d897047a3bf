#pragma once

#include "platform/services/Clipboard.h"

namespace platform {

// The desktop's clipboard through SDL. Without a video subsystem (headless runs) the text is kept
// inside the process instead, so copy and paste still pair up.
class DesktopClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;

private:
    std::string localText;
};

}  // namespace platform
