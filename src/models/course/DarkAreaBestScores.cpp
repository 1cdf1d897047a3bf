#include "models/course/DarkAreaBestScores.h"

#include <algorithm>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

int64_t CappedAccumulatedScore(int64_t score) { return std::min(score, MaxDakrAreaAccumulatedScore); }

DarkAreaBestScores::DarkAreaBestScores(const JsonReader& node) {
    // Every key is optional, so only the node's kind can fail it.
    if (!node.IsObject()) JsonReader::Fail("", "is not an object");
    Acc = CappedAccumulatedScore(node.Long("acc", 0));
    Thumb = node.Long("thumb", 0);
    Multi = node.Long("multi", 0);
}

}  // namespace Tonvale::Models
