#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/DateTime.h"
#include "models/items/UserItemState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's holding of one item. A periodic holding counts as held only between its two dates.
class UserItem {
public:
    // Item keys of the currencies and counters that several systems name.
    static constexpr std::string_view FRAGMENT_STRING = "fragment";
    static constexpr std::string_view FRAGMENT_HARD_STRING = "fragment.hard";
    static constexpr std::string_view ENERGY_GREEN_STRING = "energy.green";
    static constexpr std::string_view MELODY_ORANGE_STRING = "melody.orange";
    static constexpr std::string_view DARKMATTTER_STRING = "darkmatter";
    static constexpr std::string_view HALLOWEEN_CANDY_STRING = "candy";
    static constexpr std::string_view WINTER_SNOW_STRING = "snow";
    static constexpr std::string_view VEZIRADOVOVA_STRING = "veziradovova";
    static constexpr std::string_view TRIALTICKET_STRING = "trialticket";
    static constexpr std::string_view CHARACTER_EXP_STRING = "character.exp";
    // Not an item: the money type of what is paid by watching an advert.
    static constexpr std::string_view ADVERTISMENT = "advertisement";

    // A node without "pk", or with a negative one, gives a holding with that id and nothing else read.
    explicit UserItem(const JsonReader& node);

    int64_t UserItemID = -1;
    int64_t Amount = 0;
    int64_t ItemID = 0;
    // A time sent as a number: whole seconds since 1970-01-01 00:00:00 UTC.
    int64_t RenewedDate = 0;
    UserItemState State = UserItemState::RELEASED;
    // Only for periodic holdings; UTC.
    engine::DateTime StartDate;
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models
