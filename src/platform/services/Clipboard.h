#pragma once

#include <string>

namespace platform {

// The system clipboard's text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
    // The empty text when the clipboard holds none.
    virtual std::string GetText() const = 0;
};

}  // namespace platform
