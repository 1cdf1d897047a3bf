/*
 * Packs a list into one comma-joined preference and splits it on reading; "a,,b" gives "a", "" and
 * "b".
 */
#include "frame/settings/UserConfigList.h"

namespace Tonvale::UserConfig {

std::vector<std::string> UserConfigList::Value() const {
    if (!engine::Preferences::HasKey(Key)) return DefaultValue;
    const std::string text = engine::Preferences::GetString(Key);
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized count at the end of the
        // text.
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

void UserConfigList::Store(const std::vector<std::string>& value) {
    std::string text;
    for (const auto& item : value) {
        // Comparing addresses rather than texts keeps the comma between equal items.
        if (&item != &value.front()) text += ',';
        text += item;
    }
    engine::Preferences::SetString(Key, text);
}

}  // namespace Tonvale::UserConfig
