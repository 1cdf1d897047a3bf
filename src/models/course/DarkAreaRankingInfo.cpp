/*
 * Reads one ranking table, choosing by format which field receives the player's standing.
 */
#include "models/course/DarkAreaRankingInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRankingInfo::DarkAreaRankingInfo(const JsonReader& node) {
    if (node.Has("ranking")) DarkAreaMyRanking = node.Record<DarkAreaUserRanking>("ranking");
    if (node.Has("topRankings")) DarkAreaTopRankings = node.Records<DarkAreaUserRanking>("topRankings");
    FormatType = node.Int("formatType", -1);
    // Both formats share the key "value". With format 1 and no value the percentile is 100; with
    // format -1 it stays 0.
    if (FormatType == 0) MyRanking = node.Long("value", 0);
    else if (FormatType == 1) MyPercentile = node.Float("value", 100.0f);
}

}  // namespace Tonvale::Models
