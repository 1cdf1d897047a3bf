/*
 * Drives the engine from SDL2: Open starts SDL, creates the window with its renderer and installs
 * the resolution handler, and Run then paces frames until something ends the loop. Input flows
 * from PollEvents through the feed helpers, which turn finger and left mouse button events into
 * touches with ids from one shared table. FollowWindow copies the window's real pixel size and
 * mode into Screen after each poll and each resolution request. Headless there is neither window
 * nor renderer, so Render and FollowWindow return at once.
 */
#include "engine/core/SdlHost.h"

#include <SDL.h>

#include <csignal>
#include <string>

#include "engine/anim/UiEffects.h"
#include "engine/core/Application.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/core/SdlHostX11.h"
#include "engine/core/Time.h"
#include "engine/input/HostInput.h"
#include "engine/input/Input.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// A signal handler may do very little, so it only sets this flag; Run tests it before each turn of
// the loop and leaves in the normal way.
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

// Keys without a counterpart become KeyCode::None. The range conversions at the end need KeyCode
// to number those keys consecutively, as SDL does.
KeyCode ToKeyCode(SDL_Keycode key) {
    // Printable keys are their ASCII character in both numberings.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;  // the Android back key
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LGUI: return KeyCode::LeftWindows;
    case SDLK_RGUI: return KeyCode::RightWindows;
    case SDLK_PRINTSCREEN: return KeyCode::Print;
    case SDLK_APPLICATION: return KeyCode::Menu;
    default: break;
    }
    // SDL numbers keypad 1..9 in order, apart from keypad 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Keypad1) + static_cast<int32_t>(key - SDLK_KP_1));
    // Offset from F1: SDLK_F5 lies 4 past SDLK_F1, so it becomes the KeyCode 4 past KeyCode::F1.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + static_cast<int32_t>(key - SDLK_F1));
    return KeyCode::None;
}

// An SDL event's time stamp on the engine's real-time clock.
double EventTime(Uint32 timestamp) {
    // SDL stamps events in milliseconds on its own clock, so both clocks are read together here:
    // with SDL at 1000, a stamp of 980 is an event 20 ms old.
    return hostinput::EventTime(Time::RealtimeSinceStartupAsDouble(), SDL_GetTicks(), timestamp);
}

// Takes the three finger event types; whatever is neither down nor motion counts as the finger
// lifting. A negative id from the table means the event is dropped.
void FeedFinger(const SDL_Event& event, hostinput::FingerIds& fingers) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window, so the window's size is not needed
    // here, unlike for the mouse.
    Vector2 point = hostinput::ScreenPointFromNormalized(finger.x, finger.y, Screen::Width(), Screen::Height());
    double time = EventTime(finger.timestamp);
    auto pointer = static_cast<int64_t>(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        int32_t id = fingers.Begin(pointer);
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Began, point, time);
    } else if (event.type == SDL_FINGERMOTION) {
        int32_t id = fingers.Find(pointer);
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Moved, point, time);
    } else {
        int32_t id = fingers.End(pointer);
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Ended, point, time);
    }
}

// On a desktop the mouse with its left button held is a touch.
void FeedMouse(const SDL_Event& event, SDL_Window* window, hostinput::FingerIds& fingers) {
    // Mouse events that SDL makes up from fingers are already touches.
    Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    // Motion events carry no single button and pass this test; whether the left button is held is
    // settled below by looking the mouse up in the table.
    if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return;
    int windowWidth = 0, windowHeight = 0;
    if (window) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    // Mouse positions are in window units while Screen counts drawable pixels. On a high density
    // display a window 1280 units wide may have 2560 pixels, so both sizes are passed.
    Vector2 point = hostinput::ScreenPointFromWindow(static_cast<float>(x), static_cast<float>(y), windowWidth,
                                                     windowHeight, Screen::Width(), Screen::Height());
    double time = EventTime(event.type == SDL_MOUSEMOTION ? event.motion.timestamp : event.button.timestamp);
    // The mouse takes its id from the same table as the fingers, under a key of its own, so the
    // two can be down together without sharing a touch.
    constexpr int64_t mouse = hostinput::FingerIds::kMouse;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        int32_t id = fingers.Begin(mouse);
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Began, point, time);
    } else if (event.type == SDL_MOUSEMOTION) {
        int32_t id = fingers.Find(mouse);  // only a held button makes the mouse a touch
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Moved, point, time);
    } else {
        int32_t id = fingers.End(mouse);
        if (id >= 0) Input::FeedTouch(id, TouchPhase::Ended, point, time);
    }
}

}  // namespace

// Holds the SDL state, so that the header needs no SDL include. The window is a raw pointer that
// the host owns and destroys itself.
struct SdlHost::Sdl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    // Set only once SDL_Init has succeeded, so that the destructor calls SDL_Quit only then.
    bool initialised = false;
    hostinput::FingerIds fingers;
    // Keeps the log to one line however often a full screen is asked for.
    bool toldNoWindowManager = false;
};

// The window's frames do not wait for pictures: they are decoded on the picture decode thread.
SdlHost::SdlHost(Options options) : options(std::move(options)), sdl(std::make_unique<Sdl>()) { PictureCache::SetDecodeOffFrame(true); }

// The order matters: Shutdown runs while the renderer and window still exist, the renderer goes
// before the window it draws to, and SDL_Quit comes last. Each step copes with an Open that failed
// halfway or was never called.
SdlHost::~SdlHost() {
    Shutdown();
    PictureCache::SetDecodeOffFrame(false);
    sdl->renderer.reset();
    if (sdl->window) SDL_DestroyWindow(sdl->window);
    if (sdl->initialised) SDL_Quit();
}

bool SdlHost::Open() {
    if (options.headless) {
        // Hints for the drivers have to be set before SDL_Init, which picks the video driver, and
        // before the audio subsystem starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Fingers arrive as finger events and the mouse as its own events; neither should pose as the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Logger::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    sdl->initialised = true;
    // Sound is optional: a machine without an audio device still plays, silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Logger::Trace(std::string("no audio device: ") + SDL_GetError());

    // Installed after SDL_Init, so that these handlers replace any that SDL set for the same
    // signals.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    if (!options.headless) {
        sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!sdl->window) {
            Logger::Error(std::string("could not open a window: ") + SDL_GetError());
            return false;
        }
        sdl->renderer = SdlRenderer::ForWindow(sdl->window, options.vsync);
        if (!sdl->renderer) return false;
        float dpi = 96.0f;
        // Only the diagonal density of the first display is asked for; the default is put back on
        // failure, in case the call touched the value.
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 96.0f;
        // Gives Screen the requested size and the density first, because FollowWindow then
        // corrects only the size and passes the density on. Asked for 1280 by 720 on a display of
        // double density, the screen ends at 2560 by 1440.
        Screen::SetSurface(options.width, options.height, dpi);
        FollowWindow();
        Screen::SetResolutionHandler([this](int32_t width, int32_t height, FullScreenMode mode) {
            // With no window manager to carry it out, SDL would take a full screen as done and draw a screen
            // the window does not have: the window stays as it is.
            if (mode != FullScreenMode::Windowed && !sdlhost::HasWindowManager(sdl->window)) {
                if (!sdl->toldNoWindowManager)
                    Logger::Trace("no window manager on the display: the game stays in its window");
                sdl->toldNoWindowManager = true;
                // Screen::SetResolution has already stored the mode that was asked for; this puts
                // the window's real one back.
                return FollowWindow();
            }
            Uint32 flags = mode == FullScreenMode::ExclusiveFullScreen ? SDL_WINDOW_FULLSCREEN
                           : mode == FullScreenMode::Windowed          ? 0
                                                                        : SDL_WINDOW_FULLSCREEN_DESKTOP;
            if (SDL_SetWindowFullscreen(sdl->window, flags) != 0)
                Logger::Warning(std::string("the window stays as it is: ") + SDL_GetError());
            // Full screen is left first, so that the size applies to the ordinary window. The
            // requested width and height are used in this mode alone.
            if (mode == FullScreenMode::Windowed) SDL_SetWindowSize(sdl->window, width, height);
            if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(sdl->window);
            FollowWindow();
        });
    } else {
        // No handler is installed here, so a later Screen::SetResolution takes its size directly.
        Screen::SetSurface(options.width, options.height, 96.0f);
    }
    return true;
}

// Empties SDL's queue, so everything that arrived since the last poll is handled in order in one
// call.
void SdlHost::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        // Only noted here; Run sees it before its next turn, so the current frame still finishes.
        case SDL_QUIT: closeRequested = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated key down events; skipping them leaves one press
            // and one release for each stroke.
            if (!event.key.repeat)
                Input::SetKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN, EventTime(event.key.timestamp));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event, sdl->fingers); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: FeedMouse(event, sdl->window, sdl->fingers); break;
        case SDL_TEXTINPUT: EventSystem::FeedText(event.text.text); break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0, w = 0, h = 0;
            // The pointer is asked for separately, to tell the UI what the wheel was turned over.
            // It is the position at the time of the poll, not that of the event.
            SDL_GetMouseState(&x, &y);
            if (sdl->window) SDL_GetWindowSize(sdl->window, &w, &h);
            EventSystem::FeedScroll(hostinput::ScreenPointFromWindow(static_cast<float>(x), static_cast<float>(y), w, h,
                                                                     Screen::Width(), Screen::Height()),
                                    {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND: NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: NotifyPause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: NotifyFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: NotifyFocus(false); break;
            // Minimizing pauses the game as going to the background does on a phone; losing the
            // focus alone is reported separately.
            case SDL_WINDOWEVENT_MINIMIZED: NotifyPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: NotifyPause(false); break;
            default: break;
            }
            break;
        default: break;
        }
    }
    // Sizes and modes change through several events, not all of which arrive: the window itself decides.
    FollowWindow();
}

void SdlHost::FollowWindow() {
    if (!sdl->window || !sdl->renderer) return;
    int32_t w = 0, h = 0;
    sdl->renderer->OutputSize(w, h);
    // An empty size is ignored, so Screen keeps its last usable one, and SetSurface runs only when
    // the size really changed.
    if (w > 0 && h > 0 && (w != Screen::Width() || h != Screen::Height())) Screen::SetSurface(w, h, Screen::Dpi());
    const Uint32 flags = SDL_GetWindowFlags(sdl->window);
    // SDL's desktop full screen flag contains the plain full screen bit, so the whole mask is
    // compared first; testing the single bit first would report both kinds as exclusive.
    Screen::SetFullScreenModeOfHost((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP
                                        ? FullScreenMode::FullScreenWindow
                                    : (flags & SDL_WINDOW_FULLSCREEN) != 0 ? FullScreenMode::ExclusiveFullScreen
                                    : (flags & SDL_WINDOW_MAXIMIZED) != 0  ? FullScreenMode::MaximizedWindow
                                                                           : FullScreenMode::Windowed);
}

void SdlHost::Render() {
    if (!sdl->renderer) return;
    // UI effects change the draws of the objects that carry them.
    EffectRenderer effects(*sdl->renderer);
    CanvasPass::Render(effects, Color::FromBytes(16, 16, 24));
}

SdlRenderer* SdlHost::GetRenderer() const { return sdl->renderer.get(); }

void* SdlHost::GetWindow() const { return sdl->window; }

// A maxFrames of zero or less sets no limit. Open has to have succeeded before this is called.
int64_t SdlHost::Run(int64_t maxFrames) {
    FramePacer pacer;
    double last = pacer.Now();
    int64_t frames = 0;
    while (!closeRequested && !interrupted && !Application::IsQuitting() && (maxFrames <= 0 || frames < maxFrames)) {
        // The rate is read again each turn, so a change takes effect on the next frame; at 60 the
        // interval is about 16.7 ms.
        const double now = pacer.WaitForNextFrame(1.0 / Time::EffectiveFrameRate());
        const double elapsed = now - last;
        // Moved on even in turns that skip the frame, so idle time never piles up: after ten
        // seconds without focus the next frame still gets only the time since the last turn.
        last = now;
        // An unfocused desktop game idles unless it runs in the background.
        if (!options.headless && !Application::IsFocused() && !Application::RunInBackground()) {
            // Events are still polled while idle, because the focus or quit event that ends the
            // idling arrives through them. Such a turn does not count towards maxFrames.
            Input::BeginFrame();
            PollEvents();
            continue;
        }
        Frame(elapsed);
        ++frames;
    }
    // The destructor calls Shutdown as well, so it has to bear being called twice.
    Shutdown();
    return frames;
}

}  // namespace engine
