#include "engine/core/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::FullScreenMode;
using engine::Screen;
using engine::SdlHost;
using Size = std::pair<int32_t, int32_t>;

Size ScreenSize() { return {Screen::Width(), Screen::Height()}; }

Size Drawable(const SdlHost& host) {
    int32_t width = 0, height = 0;
    host.GetRenderer()->OutputSize(width, height);
    return {width, height};
}

// A window on SDL's dummy display, which is bigger than the window.
class SdlWindow : public ::testing::Test {
protected:
    SdlWindow() : host(Options()) {}
    static SdlHost::Options Options() {
        SdlHost::Options options;
        options.width = 640;
        options.height = 360;
        options.vsync = false;
        return options;
    }
    SDL_Window* Window() const { return static_cast<SDL_Window*>(host.GetWindow()); }

    SdlHost host;
};

// The screen is the window's drawable: at once after every change of mode or size, and after the
// frames that bring the window's events; a window the player resizes takes the screen along.
TEST_F(SdlWindow, TheScreenIsWhatTheWindowDraws) {
    ASSERT_TRUE(host.Open());
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &display), 0);
    ASSERT_GT(display.w, 640);
    EXPECT_EQ(ScreenSize(), Size(640, 360));
    EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::Windowed);

    struct Step {
        const char* what;
        Size asked;
        FullScreenMode mode;
        Uint32 windowFlag;  // 0: windowed
    };
    // The order in which the start-up sets the screen, then back to a window.
    const Step steps[] = {
        {"full-screen window", {640, 360}, FullScreenMode::FullScreenWindow, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {"exclusive full screen", {640, 360}, FullScreenMode::ExclusiveFullScreen, SDL_WINDOW_FULLSCREEN},
        {"window", {800, 450}, FullScreenMode::Windowed, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Screen::SetResolution(step.asked.first, step.asked.second, step.mode);
        EXPECT_EQ(ScreenSize(), Drawable(host));
        host.Run(2);
        EXPECT_EQ(ScreenSize(), Drawable(host));
        const Uint32 fullScreen = SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(Screen::FullScreen(), fullScreen != 0);
        if (fullScreen == step.windowFlag) EXPECT_EQ(Screen::FullScreenMode(), step.mode);
    }
    EXPECT_EQ(ScreenSize(), Size(800, 450));

    SDL_SetWindowSize(Window(), 500, 300);
    host.Run(1);
    EXPECT_EQ(ScreenSize(), Size(500, 300));
    EXPECT_EQ(ScreenSize(), Drawable(host));
}

// Exclusive full screen for a window larger than every mode of the display finds no mode to take:
// the window keeps its size, and so does the screen.
TEST(SdlWindowTooLarge, FullScreenThatDoesNotTakeLeavesTheScreenAtTheWindow) {
    SdlHost::Options options;
    options.vsync = false;  // 1280 x 720, wider than the dummy display
    SdlHost host(options);
    ASSERT_TRUE(host.Open());
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &display), 0);
    ASSERT_LT(display.w, options.width);
    Screen::SetResolution(display.w, display.h, FullScreenMode::ExclusiveFullScreen);
    host.Run(2);
    EXPECT_EQ(Drawable(host), Size(options.width, options.height));
    EXPECT_EQ(ScreenSize(), Drawable(host));
}

}  // namespace
