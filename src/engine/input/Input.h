#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Vector.h"

namespace engine {

// Keys the game and its bindings use. Letters and digits are their ASCII (lower-case) codes, other
// printable keys their ASCII character; named keys follow from 256.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    LeftWindows = 311,
    RightWindows = 312,
    Print = 316,
    Menu = 319,
    Count = 320,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame. Positions are screen pixels, origin at the
// bottom left, y up; on a desktop the mouse is finger 0.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Real seconds since start-up at which the event arrived.
    double time = 0.0;
};

// One change fed by a host, in arrival order; the action system reads them once a frame.
struct InputEvent {
    enum class Kind : uint8_t { Key, Touch };
    Kind kind = Kind::Key;
    bool down = false;  // keys: pressed or released
    KeyCode key = KeyCode::None;
    int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    double time = 0.0;  // real seconds since start-up
};

// Keyboard and touch state of the current frame. Hosts feed it; game code reads it.
class Input {
public:
    static constexpr int32_t kMaxTouches = 10;

    static int32_t TouchCount();
    static Touch GetTouch(int32_t index);

    static bool GetKey(KeyCode key);
    // Pressed, or released, during this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // The held key that comes first in the key enumeration; None when no key is held.
    static KeyCode FirstKeyHeld();

    // Hosts only.
    static void BeginFrame();
    // `time` is when the key changed, in real seconds since start-up; without it, now.
    static void SetKey(KeyCode key, bool down);
    static void SetKey(KeyCode key, bool down, double time);
    // A finger went down, moved or went up at `position`; touches that saw no event this frame
    // read as stationary, and ended ones leave at the next frame. A finger that goes down and up
    // within one frame reads as began in that frame and as ended in the next, so no tap is lost.
    static void FeedTouch(int32_t fingerId, TouchPhase phase, Vector2 position, double time);
    // Moves the events fed since the last call into `into` (replacing its contents).
    static void TakeEvents(std::vector<InputEvent>& into);
    static void Reset();
};

}  // namespace engine
