/*
 * Reads one ranking row, capping its accumulated score and sizing its per-stage lists by the last
 * stage index.
 */
#include "models/course/DarkAreaUserRanking.h"

#include "models/course/DarkAreaBestScores.h"
#include "models/course/StageKeys.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Members are initialized in the order the class declares them, so EndAt must stay declared before
// the two lists that use it. An endAt of 3 reads four record keys and four map keys.
DarkAreaUserRanking::DarkAreaUserRanking(const JsonReader& node)
    : ID(node.Long("pk")),
      UserID(node.Long("UserPk")),
      Season(node.Int("season")),
      AccumulatedScore(CappedAccumulatedScore(node.Long("accumulatedScore", 0))),
      BestTotalScore(node.Long("bestTotalScore")),
      BestTotalMaxCombo(node.Long("bestTotalMaxCombo")),
      BestAvgRate(node.Long("bestAvgRate")),
      BestAvgRank(node.Int("bestAvgRank")),
      NickName(node.Text("nickname")),
      Titlekey(node.Text("titleKey")),
      Iconkey(node.Text("iconKey")),
      IconBorderKey(node.Text("iconBorderKey")),
      EndAt(node.Int("endAt")),
      BestUserRecordIDs(ReadStageKeys(node, "bestUserRecordPk", EndAt)),
      MapIDs(ReadStageKeys(node, "MapPk", EndAt)),
      UserProfileSimple(node) {}

}  // namespace Tonvale::Models
