#include "engine/core/SdlHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "support/NodeProcess.h"

extern char** environ;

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

// An X display of its own, 1920 x 1080, on which no window manager runs (Xvfb); the real size of a window
// on it is what xwininfo reads from the X server. SDL draws on it while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

    // Empty once the display is up and SDL is set to use it; otherwise why it is not.
    std::string Start() {
        if (std::system("command -v xwininfo >/dev/null 2>&1") != 0) return "xwininfo is not installed (x11-utils)";
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
        // Xvfb picks a free display and writes its number to descriptor 3 once it takes clients.
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, quiet, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, quiet, STDERR_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        char* argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                        const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1920x1080x24"),
                        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
        const int spawned = ::posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(quiet);
        ::close(ready[1]);
        if (spawned != 0) {
            pid = -1;
            ::close(ready[0]);
            return spawned == ENOENT ? "Xvfb is not installed (xvfb)" : std::string("cannot start Xvfb: ") + std::strerror(spawned);
        }
        std::string error;
        const std::string number = tests::ReadFirstLine(ready[0], 30.0, error);
        ::close(ready[0]);
        if (number.empty()) return "Xvfb did not start: " + error;
        Set("DISPLAY", ":" + number);
        Set("SDL_VIDEODRIVER", "x11");
        // No GL: its driver, loaded even to ask whether a framebuffer is better drawn by it, leaves an allocation
        // behind that the leak check can no longer name once it is unloaded. A window's sizes are the same to
        // every renderer.
        Set("SDL_RENDER_DRIVER", "software");
        Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
        return {};
    }

    // The size of the window of that title as the X server has it; (0, 0) when there is none.
    static Size WindowSize(const std::string& title) {
        Size size{0, 0};
        FILE* out = ::popen(("xwininfo -name '" + title + "' 2>/dev/null").c_str(), "r");
        if (!out) return size;
        char line[256];
        while (std::fgets(line, sizeof line, out)) {
            std::sscanf(line, " Width: %d", &size.first);
            std::sscanf(line, " Height: %d", &size.second);
        }
        ::pclose(out);
        return size;
    }

private:
    void Set(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    pid_t pid = -1;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// On a display with no window manager nothing carries out the start-up's full-screen requests, and the
// window keeps its 1280 x 720: from the first frame the screen is that window as the X server has it, a
// click at the window's middle is a touch at the screen's middle, and a window size asked for is taken.
TEST(SdlWindowWithoutWindowManager, TheScreenAndTouchesFollowTheRealWindowFromTheFirstFrame) {
    VirtualDisplay display;
    if (const std::string why = display.Start(); !why.empty()) GTEST_SKIP() << "no X display to test on: " << why;
    SdlHost::Options options;
    options.title = "tonvale-window-test";
    options.vsync = false;
    SdlHost host(options);
    ASSERT_TRUE(host.Open());
    // As the start-up scene sets its screen: a full-screen window of the screen's size, then exclusive.
    Screen::SetResolution(Screen::Width(), Screen::Height(), FullScreenMode::FullScreenWindow);
    Screen::SetResolution(Screen::Width(), Screen::Height(), FullScreenMode::ExclusiveFullScreen);
    host.Run(1);
    const Size real = VirtualDisplay::WindowSize(options.title);
    EXPECT_EQ(real, Size(options.width, options.height));
    EXPECT_EQ(ScreenSize(), real);
    EXPECT_EQ(Drawable(host), real);
    EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::Windowed);

    SDL_Window* window = static_cast<SDL_Window*>(host.GetWindow());
    const auto press = [&](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = real.first / 2;
        event.button.y = real.second / 2;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    press(SDL_MOUSEBUTTONDOWN);
    host.Run(1);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, static_cast<float>(Screen::Width()) / 2.0f);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, static_cast<float>(Screen::Height()) / 2.0f);
    press(SDL_MOUSEBUTTONUP);
    host.Run(1);

    Screen::SetResolution(800, 450, FullScreenMode::Windowed);
    host.Run(1);
    EXPECT_EQ(VirtualDisplay::WindowSize(options.title), Size(800, 450));
    EXPECT_EQ(ScreenSize(), Size(800, 450));
    EXPECT_EQ(Drawable(host), Size(800, 450));
}

}  // namespace
