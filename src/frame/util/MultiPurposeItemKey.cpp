#include "frame/util/MultiPurposeItemKey.h"

#include <algorithm>

namespace VodiVoza::UI {

void MultiPurposeItemKey::AddMultiPurposeItemKey(MultiPurposeItem item) {
    auto same = [&](const MultiPurposeItem& listed) { return listed.Key == item.Key; };
    if (std::any_of(items.begin(), items.end(), same)) return;
    items.push_back(std::move(item));
}

void MultiPurposeItemKey::RemoveMultiPurposeItemKey(std::string_view itemKey) {
    auto it = std::find_if(items.begin(), items.end(), [&](const MultiPurposeItem& listed) { return listed.Key == itemKey; });
    if (it != items.end()) items.erase(it);
}

}  // namespace VodiVoza::UI
