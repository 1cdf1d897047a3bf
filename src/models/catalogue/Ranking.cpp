/*
 * Fills one chart ranking row from its JSON record. Only the perfect count is read with a fallback
 * value, which is 0.
 */
#include "models/catalogue/Ranking.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Ranking::Ranking(const JsonReader& node)
    : IconKey(node.Text("iconKey")),
      IconBorderKey(node.Text("iconBorderKey")),
      TitleKey(node.Text("titleKey")),
      NickName(node.Text("nickname")),
      Score(node.Long("score")),
      UserID(node.Long("UserPk")),
      MapID(node.Long("MapPk")),
      PerfectCount(node.Int("perfectCount", 0)) {}

}  // namespace Tonvale::Models
