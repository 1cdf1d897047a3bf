#include "models/TeamCompetitionEventMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventMission::TeamCompetitionEventMission(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
