/*
 * Reads a best course run, whose last stage index decides how many record keys follow.
 */
#include "models/course/DarkAreaRecord.h"

#include "models/course/StageKeys.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRecord::DarkAreaRecord(const JsonReader& node) {
    RecordID = node.Long("pk");
    PackKeys = node.TextList("packKeys");
    Mode = node.Int("mode");
    EndState = static_cast<IngameEndState>(static_cast<uint8_t>(node.Int("endState")));
    EndAt = node.Int("endAt");
    SkinKey = node.Text("skin");
    TotalCombo = node.Long("totalMaxCombo");
    AvgRank = node.Int("avgRank");
    AvgRate = node.Long("avgRate");
    TotalScore = node.Long("totalScore");
    // EndAt must already be set here: with 2 the keys UserRecordPk1 to UserRecordPk3 are read,
    // with -1 none.
    ChallengeRecordIDs = ReadStageKeys(node, "UserRecordPk", EndAt);
}

}  // namespace Tonvale::Models
