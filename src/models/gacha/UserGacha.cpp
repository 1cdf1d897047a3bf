/*
 * Reads the player's counters for one lottery; the three counts take 0 as their fallback, the two
 * pk values none.
 */
#include "models/gacha/UserGacha.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserGacha::UserGacha(const JsonReader& node)
    : ID(node.Id<int32_t>("pk")),
      DrawCount(node.Count<int32_t>("drawCount", 0)),
      SSRStack(node.Count<int32_t>("SSRStack", 0)),
      StepUpCount(node.Count<int32_t>("stepUpCount", 0)),
      GachaID(node.Id<int32_t>("GachaPk")) {}

}  // namespace Tonvale::Models
