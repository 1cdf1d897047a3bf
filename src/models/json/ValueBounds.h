#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Tonvale::Models {

// The largest amount the game shows. The short form of an amount (ItemHelper::GetItemAmountStringToSymbol)
// divides it by a thousand at most three times, to at most 100,000 before its last suffix: "100,000.00g".
inline constexpr int64_t LargestShownAmount = 100'000'000'000'000;

// The longest texts a record of a reply may hold, in bytes: a message (a title, an alert's line) and a
// description (a mail's body, a notice's page).
inline constexpr std::size_t LongestMessageBytes = 4 * 1024;
inline constexpr std::size_t LongestDescriptionBytes = 64 * 1024;

// What an integer of a reply may be: its least and largest value, and the word for its field in a failure.
struct ValueRange {
    int64_t least;
    int64_t most;
    std::string_view what;
};

// An amount held, won, drawn or given.
inline constexpr ValueRange AmountRange{0, LargestShownAmount, "an amount"};
// A change of an amount: a gain, or a loss when spent.
inline constexpr ValueRange AmountChangeRange{-LargestShownAmount, LargestShownAmount, "a change of an amount"};
inline constexpr ValueRange PriceRange{0, std::numeric_limits<int64_t>::max(), "a price"};
inline constexpr ValueRange CountRange{0, std::numeric_limits<int64_t>::max(), "a count"};
// A record's id, or a reference to one (0 where it names none).
inline constexpr ValueRange IdRange{0, std::numeric_limits<int64_t>::max(), "an id"};

// What a text of a reply may be: its length in bytes, and the word for its field in a failure.
struct TextLength {
    std::size_t longest;
    std::string_view what;
};

inline constexpr TextLength MessageLength{LongestMessageBytes, "a message"};
inline constexpr TextLength DescriptionLength{LongestDescriptionBytes, "a description"};

}  // namespace Tonvale::Models
