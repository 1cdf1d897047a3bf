#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "models/Item.h"
#include "models/JsonReader.h"
#include "models/UserItem.h"
#include "net/User.h"

namespace Tonvale {
namespace {

using Models::JsonReader;

template <class T>
Collection<T> Records(const nlohmann::json& array) {
    std::vector<T> records;
    for (const auto& element : array) records.emplace_back(JsonReader(element));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

TEST(UserQueries, ItemIdFromKeyTakesTheFirstMatch) {
    User user;
    EXPECT_EQ(user.GetItemIDFromKey("sfx.a"), -1);  // no items yet
    user.Items = Records<Models::Item>(nlohmann::json::parse(
        R"([{"pk": 5, "key": "sfx.a"}, {"pk": 6, "key": "sfx.b"}, {"pk": 7, "key": "sfx.a"}])"));
    EXPECT_EQ(user.GetItemIDFromKey("sfx.a"), 5);
    EXPECT_EQ(user.GetItemIDFromKey("sfx.b"), 6);
    EXPECT_EQ(user.GetItemIDFromKey("sfx.c"), -1);
}

TEST(UserQueries, ItemUnlockedByHoldingState) {
    engine::Clock::SetFixed(engine::DateTime(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    User user(true);  // a guest's holdings unlock the same way
    user.Items = Records<Models::Item>(nlohmann::json::parse(R"([
        {"pk": 1, "key": "released"}, {"pk": 2, "key": "deleted"}, {"pk": 3, "key": "window"},
        {"pk": 4, "key": "before"}, {"pk": 5, "key": "after"}, {"pk": 6, "key": "new.state"},
        {"pk": 7, "key": "not.held"}, {"pk": 8, "key": "starts.now"}, {"pk": 9, "key": "ends.now"}])"));
    user.UserItems = Records<Models::UserItem>(nlohmann::json::parse(R"([
        {"pk": 11, "ItemPk": 1, "state": 0},
        {"pk": 12, "ItemPk": 2, "state": 4},
        {"pk": 13, "ItemPk": 3, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 14, "ItemPk": 4, "state": 1, "startDate": "2025-03-11T00:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 15, "ItemPk": 5, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-10T11:59:59Z"},
        {"pk": 16, "ItemPk": 6, "state": 9},
        {"pk": 18, "ItemPk": 8, "state": 1, "startDate": "2025-03-10T12:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 19, "ItemPk": 9, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-10T12:00:00Z"},
        {"pk": 20, "ItemPk": 1, "state": 4}])"));
    const std::pair<const char*, bool> cases[] = {
        {"released", true}, {"deleted", false}, {"window", true},  {"before", false},   {"after", false},
        {"new.state", true}, {"not.held", false}, {"no.item", false}, {"starts.now", true}, {"ends.now", true},
    };
    for (const auto& [key, unlocked] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(user.GetItemUnlocked(std::string_view(key)), unlocked);
    }
    EXPECT_FALSE(user.GetItemUnlocked(int64_t{-1}));
}

}  // namespace
}  // namespace Tonvale
