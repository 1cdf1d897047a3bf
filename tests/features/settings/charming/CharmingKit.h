/*
 * Turns short descriptions of sets into catalogue items and holdings, wraps both in a fresh User
 * and makes that user the global one, which replaces whatever user was set before.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

// A catalogue of hit-sound sets and the holdings of them, published as the current User.
namespace charmingkit {

constexpr int kCharmingCategory = 303;

struct Set {
    std::string key;
    int32_t order = 0;
    bool owned = true;
    bool hidden = false;
    int state = 1;  // released
    int category = kCharmingCategory;
};

inline std::shared_ptr<Tonvale::User> PublishSets(const std::vector<Set>& sets, bool guest = false) {
    std::vector<Tonvale::Models::Item> items;
    std::vector<Tonvale::Models::UserItem> holdings;
    int64_t id = 0;
    for (const Set& set : sets) {
        // Ids start at 1 and follow list order. A holding reuses its item's id both as its own pk
        // and as ItemPk, which ties the two together: if the second of three sets is not owned,
        // items 1, 2 and 3 exist but only holdings 1 and 3.
        ++id;
        items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", id}, {"key", set.key}, {"category", set.category},
                                                                 {"order", set.order}, {"state", set.state}, {"isHidden", set.hidden}})));
        if (set.owned) holdings.emplace_back(tests::ParsedJson(tests::nodes::Holding({{"pk", id}, {"ItemPk", id}})));
    }
    auto user = std::make_shared<Tonvale::User>();
    user->IsGuest = guest;
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::move(holdings));
    Tonvale::Global::SetUser(user);
    return user;
}

}  // namespace charmingkit
