#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tonvale {

// A property value of an analytics event; the lists go out as JSON arrays.
using AmplitudeValue =
    std::variant<bool, int32_t, int64_t, double, std::string, std::vector<std::string>, std::vector<int64_t>>;

// An analytics event: its name and its properties in the order they were first set.
class AmplitudeEvent {
public:
    virtual ~AmplitudeEvent() = default;

    virtual std::string_view Name() const = 0;

    // Sets a property; a second value of the same key replaces the first in its place.
    void AddProperty(std::string key, AmplitudeValue value);
    // The value of a property, or null.
    const AmplitudeValue* Property(std::string_view key) const;
    // The text of a text property; empty for another or a missing one.
    std::string TextProperty(std::string_view key) const;

    std::vector<std::pair<std::string, AmplitudeValue>> Properties;
};

}  // namespace Tonvale
