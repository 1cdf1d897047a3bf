#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tonvale::UI {

// A number of a script segment: the whole text must be the number, no sign but '-', no spaces.
template <class T>
std::optional<T> ScriptNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

inline std::optional<int32_t> ScriptInteger(std::string_view text) { return ScriptNumber<int32_t>(text); }
inline std::optional<float> ScriptDecimal(std::string_view text) { return ScriptNumber<float>(text); }

}  // namespace Tonvale::UI
