/*
 * Collects the numbered per-stage values of a course run.
 */
#include "models/course/StageKeys.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

std::vector<int64_t> ReadStageKeys(const JsonReader& node, std::string_view prefix, int32_t endAt) {
    const auto last = static_cast<int32_t>(static_cast<uint32_t>(endAt) + 1u);
    std::vector<int64_t> values;
    // The counter is 64-bit so that it can pass the largest 32-bit `last` and end the loop.
    for (int64_t stage = 1; stage <= last; ++stage) values.push_back(node.Long(std::string(prefix) + std::to_string(stage)));
    return values;
}

}  // namespace Tonvale::Models
