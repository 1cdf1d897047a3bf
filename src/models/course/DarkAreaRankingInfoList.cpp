/*
 * Reads the three ranking changes of a finished run. An empty object under a key still gives an
 * entry, with both formats -1.
 */
#include "models/course/DarkAreaRankingInfoList.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRankingInfoList::DarkAreaRankingInfoList(const JsonReader& node)
    : AccRankingInfo(node.Record<DarkAreaPlayEndRankingInfo>("acc")),
      ThumbRankingInfo(node.Record<DarkAreaPlayEndRankingInfo>("thumb")),
      MultiRankingInfo(node.Record<DarkAreaPlayEndRankingInfo>("multi")) {}

}  // namespace Tonvale::Models
