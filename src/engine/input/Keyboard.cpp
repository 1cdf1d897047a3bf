/*
 * Translates between the input system's key numbers, engine key codes and the names used for keys.
 * One constant table holds a row per key, and the lookups by key index straight into it after a
 * range check. Lookups the other way scan the rows for a control name, or use a reverse array
 * built from the same table on first use. Held state is not kept here: those queries go to
 * InputSystem, with the key numbers setting the scan order.
 */
#include "engine/input/Keyboard.h"

#include <array>

#include "engine/input/InputActions.h"

namespace engine {

namespace {

// One row of the key table. The views point at string literals, so names handed out to callers
// stay valid for the whole run.
struct KeyInfo {
    // Matches the enumerator's spelling, which can differ from the control name: Digit1 has the
    // control name "1".
    std::string_view name;
    std::string_view control;
    // None for the OEM keys, which therefore have no way back from a key code.
    KeyCode code;
};

// One past the last key number, since Count closes the enumeration: 111 here, so valid keys are 1
// to 110 and the table has 110 rows. A key added to the enumeration needs its row at the same
// position, or every later key reads its neighbour's row.
constexpr int32_t kKeys = static_cast<int32_t>(Key::Count);

// Indexed by key number minus one.
constexpr KeyInfo kTable[kKeys - 1] = {
    {"Space", "space", KeyCode::Space},
    {"Enter", "enter", KeyCode::Return},
    {"Tab", "tab", KeyCode::Tab},
    {"Backquote", "backquote", KeyCode::BackQuote},
    {"Quote", "quote", KeyCode::Quote},
    {"Semicolon", "semicolon", KeyCode::Semicolon},
    {"Comma", "comma", KeyCode::Comma},
    {"Period", "period", KeyCode::Period},
    {"Slash", "slash", KeyCode::Slash},
    {"Backslash", "backslash", KeyCode::Backslash},
    {"LeftBracket", "leftBracket", KeyCode::LeftBracket},
    {"RightBracket", "rightBracket", KeyCode::RightBracket},
    {"Minus", "minus", KeyCode::Minus},
    {"Equals", "equals", KeyCode::Equals},
    {"A", "a", KeyCode::A},
    {"B", "b", KeyCode::B},
    {"C", "c", KeyCode::C},
    {"D", "d", KeyCode::D},
    {"E", "e", KeyCode::E},
    {"F", "f", KeyCode::F},
    {"G", "g", KeyCode::G},
    {"H", "h", KeyCode::H},
    {"I", "i", KeyCode::I},
    {"J", "j", KeyCode::J},
    {"K", "k", KeyCode::K},
    {"L", "l", KeyCode::L},
    {"M", "m", KeyCode::M},
    {"N", "n", KeyCode::N},
    {"O", "o", KeyCode::O},
    {"P", "p", KeyCode::P},
    {"Q", "q", KeyCode::Q},
    {"R", "r", KeyCode::R},
    {"S", "s", KeyCode::S},
    {"T", "t", KeyCode::T},
    {"U", "u", KeyCode::U},
    {"V", "v", KeyCode::V},
    {"W", "w", KeyCode::W},
    {"X", "x", KeyCode::X},
    {"Y", "y", KeyCode::Y},
    {"Z", "z", KeyCode::Z},
    {"Digit1", "1", KeyCode::Alpha1},
    {"Digit2", "2", KeyCode::Alpha2},
    {"Digit3", "3", KeyCode::Alpha3},
    {"Digit4", "4", KeyCode::Alpha4},
    {"Digit5", "5", KeyCode::Alpha5},
    {"Digit6", "6", KeyCode::Alpha6},
    {"Digit7", "7", KeyCode::Alpha7},
    {"Digit8", "8", KeyCode::Alpha8},
    {"Digit9", "9", KeyCode::Alpha9},
    {"Digit0", "0", KeyCode::Alpha0},
    {"LeftShift", "leftShift", KeyCode::LeftShift},
    {"RightShift", "rightShift", KeyCode::RightShift},
    {"LeftAlt", "leftAlt", KeyCode::LeftAlt},
    {"RightAlt", "rightAlt", KeyCode::RightAlt},
    {"LeftCtrl", "leftCtrl", KeyCode::LeftControl},
    {"RightCtrl", "rightCtrl", KeyCode::RightControl},
    {"LeftMeta", "leftMeta", KeyCode::LeftWindows},
    {"RightMeta", "rightMeta", KeyCode::RightWindows},
    {"ContextMenu", "contextMenu", KeyCode::Menu},
    {"Escape", "escape", KeyCode::Escape},
    {"LeftArrow", "leftArrow", KeyCode::LeftArrow},
    {"RightArrow", "rightArrow", KeyCode::RightArrow},
    {"UpArrow", "upArrow", KeyCode::UpArrow},
    {"DownArrow", "downArrow", KeyCode::DownArrow},
    {"Backspace", "backspace", KeyCode::Backspace},
    {"PageDown", "pageDown", KeyCode::PageDown},
    {"PageUp", "pageUp", KeyCode::PageUp},
    {"Home", "home", KeyCode::Home},
    {"End", "end", KeyCode::End},
    {"Insert", "insert", KeyCode::Insert},
    {"Delete", "delete", KeyCode::Delete},
    {"CapsLock", "capsLock", KeyCode::CapsLock},
    {"NumLock", "numLock", KeyCode::Numlock},
    {"PrintScreen", "printScreen", KeyCode::Print},
    {"ScrollLock", "scrollLock", KeyCode::ScrollLock},
    {"Pause", "pause", KeyCode::Pause},
    {"NumpadEnter", "numpadEnter", KeyCode::KeypadEnter},
    {"NumpadDivide", "numpadDivide", KeyCode::KeypadDivide},
    {"NumpadMultiply", "numpadMultiply", KeyCode::KeypadMultiply},
    {"NumpadPlus", "numpadPlus", KeyCode::KeypadPlus},
    {"NumpadMinus", "numpadMinus", KeyCode::KeypadMinus},
    {"NumpadPeriod", "numpadPeriod", KeyCode::KeypadPeriod},
    {"NumpadEquals", "numpadEquals", KeyCode::KeypadEquals},
    {"Numpad0", "numpad0", KeyCode::Keypad0},
    {"Numpad1", "numpad1", KeyCode::Keypad1},
    {"Numpad2", "numpad2", KeyCode::Keypad2},
    {"Numpad3", "numpad3", KeyCode::Keypad3},
    {"Numpad4", "numpad4", KeyCode::Keypad4},
    {"Numpad5", "numpad5", KeyCode::Keypad5},
    {"Numpad6", "numpad6", KeyCode::Keypad6},
    {"Numpad7", "numpad7", KeyCode::Keypad7},
    {"Numpad8", "numpad8", KeyCode::Keypad8},
    {"Numpad9", "numpad9", KeyCode::Keypad9},
    {"F1", "f1", KeyCode::F1},
    {"F2", "f2", KeyCode::F2},
    {"F3", "f3", KeyCode::F3},
    {"F4", "f4", KeyCode::F4},
    {"F5", "f5", KeyCode::F5},
    {"F6", "f6", KeyCode::F6},
    {"F7", "f7", KeyCode::F7},
    {"F8", "f8", KeyCode::F8},
    {"F9", "f9", KeyCode::F9},
    {"F10", "f10", KeyCode::F10},
    {"F11", "f11", KeyCode::F11},
    {"F12", "f12", KeyCode::F12},
    {"OEM1", "OEM1", KeyCode::None},
    {"OEM2", "OEM2", KeyCode::None},
    {"OEM3", "OEM3", KeyCode::None},
    {"OEM4", "OEM4", KeyCode::None},
    {"OEM5", "OEM5", KeyCode::None},
};

// Rejects None as well as Count and beyond, so that subtracting one always gives a valid row.
bool InRange(Key key) { return static_cast<int32_t>(key) > 0 && static_cast<int32_t>(key) < kKeys; }
// Does no check of its own; callers test InRange first, because None would index row -1.
const KeyInfo& Info(Key key) { return kTable[static_cast<int32_t>(key) - 1]; }

// Engine key code -> key, built once from the table.
const std::array<Key, static_cast<std::size_t>(KeyCode::Count)>& ByCode() {
    // A function-local static: the lambda runs on the first call only, and later calls return the
    // same array.
    static const auto table = [] {
        // Value-initialised, so codes that no row mentions read as Key::None.
        std::array<Key, static_cast<std::size_t>(KeyCode::Count)> byCode{};
        // Runs from the last key down so that, if two rows shared a code, the lower key number
        // would be written last and win.
        for (int32_t i = kKeys - 1; i >= 1; --i) {
            auto code = static_cast<std::size_t>(kTable[i - 1].code);
            // Code zero is left unmapped, and the upper bound keeps the write inside the array.
            if (code > 0 && code < byCode.size()) byCode[code] = static_cast<Key>(i);
        }
        return byCode;
    }();
    return table;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Also keeps b[i] in bounds below, as the loop counts only up to the size of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds ASCII letters only, independent of locale; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

KeyCode Keyboard::ToKeyCode(Key key) { return InRange(key) ? Info(key).code : KeyCode::None; }

Key Keyboard::FromKeyCode(KeyCode code) {
    auto index = static_cast<std::size_t>(code);
    // The sign is tested on the signed value, since a negative code turns into a huge index once
    // cast to size_t.
    if (static_cast<int32_t>(code) <= 0 || index >= ByCode().size()) return Key::None;
    return ByCode()[index];
}

std::string_view Keyboard::Name(Key key) { return InRange(key) ? Info(key).name : std::string_view(); }
std::string_view Keyboard::ControlName(Key key) { return InRange(key) ? Info(key).control : std::string_view(); }

// A linear scan in key order: "LEFTSHIFT" matches row 50 and returns key 51. An empty name gives
// None, because no row has an empty control name.
Key Keyboard::FromControlName(std::string_view name) {
    for (int32_t i = 1; i < kKeys; ++i)
        if (EqualsIgnoringCase(kTable[i - 1].control, name)) return static_cast<Key>(i);
    return Key::None;
}

bool Keyboard::IsPressed(Key key) { return InputSystem::IsKeyHeld(key); }

Key Keyboard::FirstKeyHeld() {
    // Skips the scan of all 110 keys when nothing is held.
    if (InputSystem::KeysHeld() == 0) return Key::None;
    for (int32_t i = 1; i < kKeys; ++i)
        if (InputSystem::IsKeyHeld(static_cast<Key>(i))) return static_cast<Key>(i);
    return Key::None;
}

}  // namespace engine
