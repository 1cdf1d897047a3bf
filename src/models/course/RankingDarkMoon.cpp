/*
 * Reads one dark-moon ranking row. Its ids and score are 32-bit here, where the course ranking row
 * holds 64-bit ones.
 */
#include "models/course/RankingDarkMoon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

RankingDarkMoon::RankingDarkMoon(const JsonReader& node)
    : ID(node.Int("pk")),
      UserID(node.Int("UserPk")),
      BestTotalScore(node.Int("bestTotalScore")),
      Nickname(node.Text("nickname")),
      TitleKey(node.Text("titleKey")),
      IconKey(node.Text("iconKey")),
      IconBorderKey(node.Text("iconBorderKey")) {}

}  // namespace Tonvale::Models
