#include "models/course/DarkAreaPlayEndRankingInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaPlayEndRankingInfo::DarkAreaPlayEndRankingInfo(const JsonReader& node) {
    // Every key is optional, so only the node's kind can fail it.
    if (!node.IsObject()) JsonReader::Fail("", "is not an object");
    BeforeFormatType = node.Int("beforeFormatType", -1);
    BeforValue = node.Int("beforeValue", 0);
    BeforPercentage = node.Float("beforePercentage", 100.0f);
    AfterFormatType = node.Int("afterFormatType", -1);
    AfterValue = node.Int("afterValue", 0);
    AfterPercentage = node.Float("afterPercentage", 100.0f);
}

}  // namespace Tonvale::Models
