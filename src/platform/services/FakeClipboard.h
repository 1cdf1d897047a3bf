#pragma once

#include "platform/services/Clipboard.h"

namespace platform {

// A test double of the clipboard: the text in memory.
class FakeClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { Text = text; }
    std::string GetText() const override { return Text; }

    std::string Text;
};

}  // namespace platform
