#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// The values of the keys `prefix` followed by 1, 2, ... `endAt` + 1, one per stage of a course run; each
// key is required. `endAt` + 1 wraps as a 32-bit sum, so a negative or the largest `endAt` reads none.
std::vector<int64_t> ReadStageKeys(const JsonReader& node, std::string_view prefix, int32_t endAt);

}  // namespace Tonvale::Models
