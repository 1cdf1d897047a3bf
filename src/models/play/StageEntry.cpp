#include "models/play/StageEntry.h"

#include "frame/util/Global.h"
#include "models/json/BodyJsonWriter.h"
#include "models/play/CourseTrack.h"
#include "models/play/PlayResultValues.h"
#include "play/field/IngameLogic.h"

namespace Tonvale::Models {

StageEntry::StageEntry(const IngameLogic& ingameLogic, const CourseTrack& courseTrack, IngameEndState endState)
    : mode(courseTrack.Mode),
      rank(0),
      endState(endState),
      rate(PlayResultValues::RoundedScore(ingameLogic.Score)),
      score(PlayResultValues::CountScore(ingameLogic.GetGradeCount(0), ingameLogic.GetGradeCount(1),
                                         ingameLogic.GetGradeCount(2))),
      miss(ingameLogic.MissCount),
      good(ingameLogic.GetGradeCount(2)),
      great(ingameLogic.GetGradeCount(1)),
      perfect(ingameLogic.GetGradeCount(0)),
      maxCombo(ingameLogic.MaxCombo),
      hp(PlayResultValues::HpPercent(ingameLogic.HP)),
      PackPk(courseTrack.PackID),
      TrackPk(courseTrack.TrackID),
      MapPk(courseTrack.MapID) {
    rank = Global::RankToIngameLogicScore(rate);
}

void StageEntry::WriteAlbumOrder(BodyJsonWriter& writer) const {
    writer.Int("mode", mode)
        .Int("rank", rank)
        .Int("endState", static_cast<int32_t>(endState))
        .Int("rate", rate)
        .Int("score", score)
        .Int("miss", miss)
        .Int("good", good)
        .Int("great", great)
        .Int("perfect", perfect)
        .Int("maxCombo", maxCombo)
        .Number("hp", hp)
        .Int("PackPk", PackPk)
        .Int("TrackPk", TrackPk)
        .Int("MapPk", MapPk);
}

}  // namespace Tonvale::Models
