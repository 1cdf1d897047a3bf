#include "models/gacha/UserGacha.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserGacha::UserGacha(const JsonReader& node)
    : ID(node.Int("pk")),
      DrawCount(node.Int("drawCount", 0)),
      SSRStack(node.Int("SSRStack", 0)),
      StepUpCount(node.Int("stepUpCount", 0)),
      GachaID(node.Int("GachaPk")) {}

}  // namespace Tonvale::Models
