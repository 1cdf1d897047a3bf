/*
 * Reads a guide step from JSON, taking its state through EnumLowBits and holding its group only as
 * an id.
 */
#include "models/missions/ViziGuideStep.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ViziGuideStep::ViziGuideStep(const JsonReader& node)
    : ID(node.Long("pk")),
      State(node.EnumLowBits<StateType>("state")),
      StepNumber(node.Int("stepNum")),
      ViziGuideGroupID(node.Long("GuideGroupPk")) {}

}  // namespace Tonvale::Models
