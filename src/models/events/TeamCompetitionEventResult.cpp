/*
 * Reads from a JSON node which team leads, for which day, and whether that is final.
 */
#include "models/events/TeamCompetitionEventResult.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventResult::TeamCompetitionEventResult(const JsonReader& node)
    : SuperiorityTeamID(node.Int("superiorityTeamPk")), Day(node.Int("day")), IsFinalResult(node.Bool("isFinalResult")) {}

}  // namespace Tonvale::Models
