/*
 * Stores header fields in a plain list and searches it from the front, with NamesEqual deciding
 * every match. Names may repeat: lookups see the first, while Remove takes them all.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace platform {

namespace {
// Folds ASCII letters only and ignores the locale, so other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void HttpHeaders::Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Set(std::string name, std::string value) {
    for (auto& [existing, existingValue] : fields) {
        if (NamesEqual(existing, name)) {
            // Later fields of the same name stay as they are.
            existingValue = std::move(value);
            return;
        }
    }
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(fields, [name](const Field& field) { return NamesEqual(field.first, name); });
}

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [existing, value] : fields)
        if (NamesEqual(existing, name)) return std::string_view(value);
    return std::nullopt;
}

std::string HttpHeaders::Get(std::string_view name) const {
    auto value = Find(name);
    return value ? std::string(*value) : std::string();
}

}  // namespace platform
