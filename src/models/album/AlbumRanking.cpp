/*
 * Fills one album ranking row from its JSON record. Score, rate and user id are read as 64-bit
 * values, the season as 32-bit.
 */
#include "models/album/AlbumRanking.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumRanking::AlbumRanking(const JsonReader& node)
    : Season(node.Int("season")),
      TotalScore(node.Long("totalScore")),
      AvgRate(node.Long("avgRate")),
      IconKey(node.Text("iconKey")),
      IconBorderKey(node.Text("iconBorderKey")),
      NickName(node.Text("nickname")),
      UserID(node.Long("UserPk")) {}

}  // namespace Tonvale::Models
