#pragma once

#include <cstdint>
#include <string>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

class JsonReader;

// The best play of one chart at one difficulty, as the server stores it. Nothing writes its fields after
// construction.
class ChallengeRecord {
public:
    enum class RecordCategory : int32_t { NONE = -1, CHALLENGE = 0 };

    // The placeholder of a chart without a record: category NONE, everything else zero or empty.
    ChallengeRecord() = default;
    explicit ChallengeRecord(const JsonReader& node);

    int64_t ID = 0;
    int64_t TrackID = 0;
    int64_t PackID = 0;
    int64_t MapID = 0;
    // The chart's difficulty mode.
    uint8_t Mode = 0;
    IngameEndState Result = IngameEndState::DEAD;
    // The best end state reached; the song list shows a lamp from CLEAR up.
    IngameEndState Lamp = IngameEndState::DEAD;
    IngameEndState LunaticLamp = IngameEndState::DEAD;
    RecordCategory Category = RecordCategory::NONE;
    // Never set.
    bool IsFullCombo = false;
    // The engine score, 0 to 1,000,000.
    int64_t Rate = 0;
    // 0 to 9.
    int64_t Rank = 0;
    int64_t Score = 0;
    int16_t GradePerfect = 0;
    int16_t GradeGreat = 0;
    int16_t GradeGood = 0;
    int16_t GradeMiss = 0;
    int16_t MaxCombo = 0;
    // Never set.
    std::string RecordFileName;
};

}  // namespace Tonvale::Models
