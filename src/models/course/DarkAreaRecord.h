#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's best course run: its packs, totals and the best record of each stage played.
class DarkAreaRecord {
public:
    // An empty record: id -1, no packs, no stages.
    DarkAreaRecord() = default;
    explicit DarkAreaRecord(const JsonReader& node);

    int64_t RecordID = -1;
    // The keys of the packs the run was drawn from.
    std::vector<std::string> PackKeys;
    int32_t Mode = 0;
    IngameEndState EndState = IngameEndState::DEAD;
    // Index of the last stage played, from 0.
    int32_t EndAt = 0;
    std::string SkinKey;
    int64_t TotalCombo = 0;
    int32_t AvgRank = 0;
    int64_t AvgRate = 0;
    int64_t TotalScore = 0;
    // The challenge record of each stage played, from "UserRecordPk1" to "UserRecordPk{EndAt + 1}".
    std::vector<int64_t> ChallengeRecordIDs;
};

}  // namespace Tonvale::Models
