/*
 * Reads one step of a step-up lottery from its JSON element and ties it to the lottery through
 * GachaPk.
 */
#include "models/gacha/GachaStepUp.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The initialisers run in the header's declaration order, so pk is read first.
GachaStepUp::GachaStepUp(const JsonReader& node)
    : ID(node.Int("pk")),
      Order(node.Int("order")),
      Key(node.Text("key")),
      GachaStepUpType(node.Enum<Models::GachaStepUpType>("stepUpType")),
      GradePercentageCase(node.TextOrEmpty("gradePercentageCase")),
      DisCountPercentage(node.Float("discountPercentage")),
      GachaID(node.Int("GachaPk")) {}

}  // namespace Tonvale::Models
