#include "engine/core/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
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
        if (fullScreen == step.windowFlag) {
            EXPECT_EQ(Screen::FullScreenMode(), step.mode);
        }
    }
    EXPECT_EQ(ScreenSize(), Size(800, 450));

    SDL_SetWindowSize(Window(), 500, 300);
    host.Run(1);
    EXPECT_EQ(ScreenSize(), Size(500, 300));
    EXPECT_EQ(ScreenSize(), Drawable(host));
}

// A key pressed in the window reaches the input as the game's key: the back key (Escape, and the
// Android back key), the default lane keys of both layouts and a few a player may bind; a repeat of a
// held key is no new press.
TEST_F(SdlWindow, KeysOfTheWindowReachTheInput) {
    ASSERT_TRUE(host.Open());
    using engine::Input;
    using engine::KeyCode;
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_d, KeyCode::D},         {SDLK_f, KeyCode::F},
        {SDLK_j, KeyCode::J},           {SDLK_k, KeyCode::K},            {SDLK_l, KeyCode::L},         {SDLK_z, KeyCode::Z},
        {SDLK_s, KeyCode::S},           {SDLK_x, KeyCode::X},            {SDLK_c, KeyCode::C},         {SDLK_SPACE, KeyCode::Space},
        {SDLK_SEMICOLON, KeyCode::Semicolon}, {SDLK_KP_4, KeyCode::Keypad4}, {SDLK_LSHIFT, KeyCode::LeftShift}};
    const auto push = [](SDL_Keycode key, bool down, bool repeat) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    for (const auto& [sdlKey, key] : keys) {
        SCOPED_TRACE(SDL_GetKeyName(sdlKey));
        push(sdlKey, true, false);
        host.Run(1);
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKey(key));
        push(sdlKey, true, true);
        host.Run(1);
        EXPECT_FALSE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKey(key));
        push(sdlKey, false, false);
        host.Run(1);
        EXPECT_TRUE(Input::GetKeyUp(key));
        EXPECT_FALSE(Input::GetKey(key));
    }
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
