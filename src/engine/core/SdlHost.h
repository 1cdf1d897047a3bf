#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Host.h"

namespace engine {

class SdlRenderer;

// The real host on SDL2: a window, or headless on SDL's dummy drivers. Paces frames to the
// target frame rate on the steady clock.
class SdlHost : public Host {
public:
    struct Options {
        bool headless = false;
        int32_t width = 1280;
        int32_t height = 720;
        std::string title = "Tonvale";
        bool vsync = true;
    };

    explicit SdlHost(Options options);
    ~SdlHost() override;

    // Opens SDL (and the window); false, with a log line, when that fails.
    bool Open();
    // Runs frames until the application quits, the window closes, or `maxFrames` (when positive) have run.
    // Returns the number of frames run.
    int64_t Run(int64_t maxFrames = -1);
    bool IsHeadless() const { return options.headless; }
    // The window's renderer; null when headless or not open.
    SdlRenderer* GetRenderer() const;
    // The SDL window, for code that speaks SDL itself; null when headless or not open.
    void* GetWindow() const;

protected:
    void PollEvents() override;
    void Render() override;

private:
    // The screen is what the window's drawable really is, whatever was asked for: a full screen that did
    // not take, or a window manager that sized the window its own way, leaves the screen at the window.
    void FollowWindow();

    struct Sdl;
    Options options;
    std::unique_ptr<Sdl> sdl;
    bool closeRequested = false;
};

}  // namespace engine
