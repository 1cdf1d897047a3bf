#pragma once

#include <string_view>
#include <utility>

namespace Tonvale::Models {

class JsonReader;

// A pair of rating flags that travels as integers: when the first key is there and 0 or more, the first
// flag is (first == 1) and the second key is required, the second flag (second == 1); otherwise both
// are clear.
std::pair<bool, bool> ReadProfileFlagPair(const JsonReader& node, std::string_view firstKey, std::string_view secondKey);

}  // namespace Tonvale::Models
