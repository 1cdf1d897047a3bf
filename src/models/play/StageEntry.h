#pragma once

#include <cstdint>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

struct JudgementTally;
class BodyJsonWriter;
class CourseTrack;

// The values of one played stage that the course, album and friend-play entries share: the engine's results
// with the score rounded half to even, ranked on that, and the ids and mode of the stage's chart.
class StageEntry {
public:
    StageEntry(const JudgementTally& tally, const CourseTrack& courseTrack, IngameEndState endState);

    int32_t mode;
    int32_t rank;
    IngameEndState endState;
    int64_t rate;
    int32_t score;
    int32_t miss;
    int32_t good;
    int32_t great;
    int32_t perfect;
    int32_t maxCombo;
    float hp;
    int64_t PackPk;
    int64_t TrackPk;
    int64_t MapPk;

protected:
    // "mode" to "MapPk" in the order of the album and friend-play entries.
    void WriteAlbumOrder(BodyJsonWriter& writer) const;
};

}  // namespace Tonvale::Models
