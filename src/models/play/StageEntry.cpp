/*
 * Derives the values of one stage from the judgement's tally and the chart's ids, and writes them
 * in a fixed order for the entry types built on it. Two scores live side by side: `rate` is the
 * rounded engine score, `score` is the one computed from the grade counts.
 */
#include "models/play/StageEntry.h"

#include "models/json/BodyJsonWriter.h"
#include "models/play/CourseTrack.h"
#include "models/play/JudgementTally.h"
#include "models/play/PlayResultValues.h"

namespace Tonvale::Models {

StageEntry::StageEntry(const JudgementTally& tally, const CourseTrack& courseTrack, IngameEndState endState)
    : mode(courseTrack.Mode),
      rank(0),
      endState(endState),
      rate(PlayResultValues::RoundedScore(tally.Score)),
      score(PlayResultValues::CountScore(tally.GradeCounts[0], tally.GradeCounts[1], tally.GradeCounts[2])),
      miss(tally.MissCount),
      good(tally.GradeCounts[2]),
      great(tally.GradeCounts[1]),
      perfect(tally.GradeCounts[0]),
      maxCombo(tally.MaxCombo),
      hp(PlayResultValues::HpPercent(tally.HP)),
      PackPk(courseTrack.PackID),
      TrackPk(courseTrack.TrackID),
      MapPk(courseTrack.MapID) {
    // Set in the body because `rank` is declared before `rate` and so is initialised first, when
    // `rate` has no value yet. An engine score of 989999.5 rounds to 990000 and ranks 8.
    rank = PlayResultValues::RankOfScore(rate);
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
