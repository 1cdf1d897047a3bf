#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "models/play/StageEntry.h"

namespace Tonvale::Models {

struct JudgementTally;
// One stage of a course run: the stage's results with the score rounded, and its chart.
class DarkAreaStageData : public StageEntry {
public:
    DarkAreaStageData(const JudgementTally& tally, const CourseTrack& courseTrack, IngameEndState endState);

    std::string ToJson() const;
    // The "stages" text of the course body: the stages in play order as a JSON array.
    static std::string ToJson(std::span<const DarkAreaStageData> stages);

    // The chart's track, as "TrackPk" holds it too.
    int64_t trackID;
};

}  // namespace Tonvale::Models
