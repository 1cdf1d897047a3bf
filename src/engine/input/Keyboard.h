#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The keys of the keyboard as the action system numbers them: stored layouts keep these numbers,
// and "first key held" scans in this order. Each maps to an engine key code.
enum class Key : int32_t {
    None = 0,
    Space = 1,
    Enter,
    Tab,
    Backquote,
    Quote,
    Semicolon,
    Comma,
    Period,
    Slash,
    Backslash,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    LeftCtrl,
    RightCtrl,
    LeftMeta,
    RightMeta,
    ContextMenu,
    Escape,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Backspace,
    PageDown,
    PageUp,
    Home,
    End,
    Insert,
    Delete,
    CapsLock,
    NumLock,
    PrintScreen,
    ScrollLock,
    Pause,
    NumpadEnter,
    NumpadDivide,
    NumpadMultiply,
    NumpadPlus,
    NumpadMinus,
    NumpadPeriod,
    NumpadEquals,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    OEM1,
    OEM2,
    OEM3,
    OEM4,
    OEM5,
    Count,
};

class Keyboard {
public:
    // The engine key code of `key`; None for keys the engine does not name (the OEM keys).
    static KeyCode ToKeyCode(Key key);
    static Key FromKeyCode(KeyCode code);
    // The enumeration name ("LeftShift", "Digit1"); empty for None or a value out of range.
    static std::string_view Name(Key key);
    // The control name in a binding path ("leftShift", "1", "escape").
    static std::string_view ControlName(Key key);
    // The key whose control name is `name`, ignoring case; None when there is none.
    static Key FromControlName(std::string_view name);

    // The keyboard as the action system sees it: inside an action callback, as of the event behind it
    // (so a key tapped within one frame reads as held while its press is reported); otherwise as
    // of the last input step.
    static bool IsPressed(Key key);
    // The held key that comes first in this enumeration; None when no key is held.
    static Key FirstKeyHeld();
};

}  // namespace engine
