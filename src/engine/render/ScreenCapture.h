#pragma once

#include <string>

namespace engine {

// Renders the current frame through a software surface of the screen's size and writes it as PNG.
// Works headless: it needs no window.
class ScreenCapture {
public:
    // False, with a log line, when the file cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
