#include "models/catalogue/ChallengeRecord.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ChallengeRecord::ChallengeRecord(const JsonReader& node)
    : ID(node.LongOr("pk")),
      TrackID(node.LongOr("TrackPk")),
      PackID(node.LongOr("PackPk")),
      MapID(node.LongOr("MapPk")),
      Mode(node.IntOr("mode")),
      Rate(node.LongOr("rate")),
      Score(node.LongOr("score")) {}

}  // namespace Tonvale::Models
