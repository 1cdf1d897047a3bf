#pragma once

#include "models/course/DarkAreaPlayEndRankingInfo.h"

namespace Tonvale::Models {

class JsonReader;

// The ranking change that the end of a course run reports, one entry per ranking table.
class DarkAreaRankingInfoList {
public:
    explicit DarkAreaRankingInfoList(const JsonReader& node);

    DarkAreaPlayEndRankingInfo AccRankingInfo;
    DarkAreaPlayEndRankingInfo ThumbRankingInfo;
    DarkAreaPlayEndRankingInfo MultiRankingInfo;
};

}  // namespace Tonvale::Models
