#include "models/account/ProfileFlags.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

std::pair<bool, bool> ReadProfileFlagPair(const JsonReader& node, std::string_view firstKey, std::string_view secondKey) {
    if (!node.Contains(firstKey)) return {false, false};
    const int32_t first = node.Int(firstKey);
    if (first < 0) return {false, false};
    return {first == 1, node.Flag(secondKey)};
}

}  // namespace Tonvale::Models
