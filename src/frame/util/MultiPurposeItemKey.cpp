/*
 * Keeps a short list of extra item keys without duplicates, and checks new ones against the items
 * of the current user in Global.
 */
#include "frame/util/MultiPurposeItemKey.h"

#include <algorithm>

#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace VodiVoza::UI {

namespace {

bool MultiPurposeCatalogueHolds(std::string_view itemKey) {
    auto user = Tonvale::Global::User();
    // Before a user or an item list exists no key is known, so nothing can be added.
    if (!user || !user->Items) return false;
    return std::any_of(user->Items->begin(), user->Items->end(), [&](const Tonvale::Models::Item& item) { return item.Key == itemKey; });
}

}  // namespace

bool MultiPurposeItemKey::IsContainItemKey(std::string_view itemKey) const {
    return std::any_of(items.begin(), items.end(), [&](const MultiPurposeItem& listed) { return listed.Key == itemKey; });
}

void MultiPurposeItemKey::AddMultiPurposeItemKey(MultiPurposeItem item) {
    // A key already listed keeps its first entry, including the old expiry date.
    if (IsContainItemKey(item.Key) || !MultiPurposeCatalogueHolds(item.Key)) return;
    items.push_back(std::move(item));
}

void MultiPurposeItemKey::RemoveMultiPurposeItemKey(std::string_view itemKey) {
    auto it = std::find_if(items.begin(), items.end(), [&](const MultiPurposeItem& listed) { return listed.Key == itemKey; });
    // An unknown key leaves the list as it is.
    if (it != items.end()) items.erase(it);
}

}  // namespace VodiVoza::UI
