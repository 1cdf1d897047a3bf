#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// HTTP header fields in the order they were added or received; names compare without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // Adds a field after the others, even when one of that name is already there.
    void Add(std::string name, std::string value);
    // Replaces the value of the first field of that name (keeping its place), or adds one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { fields.clear(); }

    // The value of the first field of that name.
    std::optional<std::string_view> Find(std::string_view name) const;
    // The value of the first field of that name, or the empty text.
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    const std::vector<Field>& Fields() const { return fields; }
    std::size_t Size() const { return fields.size(); }
    bool Empty() const { return fields.empty(); }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<Field> fields;
};

}  // namespace platform
