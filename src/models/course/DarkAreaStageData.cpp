/*
 * Turns the results of one played stage into the JSON that a course body carries. The base class
 * takes the results and the chart, this class adds the track id, and the static overload joins the
 * stages into one array.
 */
#include "models/course/DarkAreaStageData.h"

#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

// The base is built before trackID, so TrackPk is already set when it is copied; a later change to
// TrackPk would not reach trackID.
DarkAreaStageData::DarkAreaStageData(const JudgementTally& tally, const CourseTrack& courseTrack,
                                     IngameEndState endState)
    : StageEntry(tally, courseTrack, endState), trackID(TrackPk) {}

std::string DarkAreaStageData::ToJson() const {
    return BodyJsonWriter()
        .Int("trackID", trackID)
        .Int("mode", mode)
        .Int("rank", rank)
        .Int("endState", static_cast<int32_t>(endState))
        .Int("rate", rate)
        .Int("perfect", perfect)
        .Int("great", great)
        .Int("good", good)
        .Int("miss", miss)
        .Int("maxCombo", maxCombo)
        .Number("hp", hp)
        .Int("score", score)
        .Int("PackPk", PackPk)
        .Int("TrackPk", TrackPk)
        .Int("MapPk", MapPk)
        .ToString();
}

std::string DarkAreaStageData::ToJson(std::span<const DarkAreaStageData> stages) {
    return BodyJsonWriter::ArrayOf(stages);
}

}  // namespace Tonvale::Models
