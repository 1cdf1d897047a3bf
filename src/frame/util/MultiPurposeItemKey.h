#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"

namespace VodiVoza::UI {

// One extra item a screen asks the top bar to show as a currency slot.
struct MultiPurposeItem {
    MultiPurposeItem(std::string key, bool isTemporary, engine::DateTime dateTime)
        : Key(std::move(key)), IsTemporary(isTemporary), ExpireDate(dateTime) {}

    std::string Key;
    bool IsTemporary;
    engine::DateTime ExpireDate;
};

// The extra items one scene or popup wants shown, in the order they were added; keys are unique.
class MultiPurposeItemKey {
public:
    const std::vector<MultiPurposeItem>& MultiPurposeItemKeyList() const { return items; }

    bool IsContainItemKey(std::string_view itemKey) const;
    // Appends the item unless its key is already listed or the current user's catalogue lacks it.
    void AddMultiPurposeItemKey(MultiPurposeItem item);
    // Removes the first entry with that key, when there is one.
    void RemoveMultiPurposeItemKey(std::string_view itemKey);
    void RemoveAllMultiPurposeItemKey() { items.clear(); }

private:
    std::vector<MultiPurposeItem> items;
};

}  // namespace VodiVoza::UI
