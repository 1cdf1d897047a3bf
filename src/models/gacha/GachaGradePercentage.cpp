/*
 * Reads one grade's share from its JSON element and ties it to a lottery through GachaPk.
 */
#include "models/gacha/GachaGradePercentage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaGradePercentage::GachaGradePercentage(const JsonReader& node)
    : ID(node.Int("pk")),
      GachaGrade(node.Enum<Models::GachaGrade>("grade")),
      Percentage(node.Double("percentage")),
      GachaID(node.Int("GachaPk")) {}

}  // namespace Tonvale::Models
