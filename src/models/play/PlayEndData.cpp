/*
 * Turns the judgement's results for a single play into the flat set of values its end report
 * carries, then writes them as JSON. The constructor does all the deriving: the rank from the
 * score, HP as a percentage, and the two flags as 1 or 0.
 */
#include "models/play/PlayEndData.h"

#include "models/json/BodyJsonWriter.h"
#include "models/play/PlayResultValues.h"

namespace Tonvale::Models {

// The rank comes from the truncated score while `rate` keeps its fraction: 989999.7 is ranked as
// 989999, which gives 7, where rounding to 990000 would give 8. An `hp` of 0.5 is stored as 50.
PlayEndData::PlayEndData(double rate, int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2, int32_t missCount,
                         int32_t maxCombo, int32_t score, IngameEndState endState, float hp,
                         std::optional<std::string> playToken, bool isDead, std::optional<std::string> skillTriggered,
                         bool isDarkmoonThumb)
    : rank(PlayResultValues::RankOfTruncated(rate)),
      endState(endState),
      rate(rate),
      perfect(gradeCount0),
      great(gradeCount1),
      good(gradeCount2),
      miss(missCount),
      maxCombo(maxCombo),
      score(score),
      hp(PlayResultValues::HpPercent(hp)),
      playToken(std::move(playToken)),
      isDead(isDead ? 1 : 0),
      skillShownList(std::move(skillTriggered)),
      isDarkmoonThumb(isDarkmoonThumb ? 1 : 0) {}

std::string PlayEndData::ToJson() const {
    return BodyJsonWriter()
        .Int("rank", rank)
        .Int("endState", static_cast<int32_t>(endState))
        .Number("rate", rate)
        .Int("perfect", perfect)
        .Int("great", great)
        .Int("good", good)
        .Int("miss", miss)
        .Int("maxCombo", maxCombo)
        .Int("score", score)
        .Number("hp", hp)
        .Text("playToken", playToken)
        .Int("isDead", isDead)
        .Text("skillShownList", skillShownList)
        .Int("isDarkmoonThumb", isDarkmoonThumb)
        .ToString();
}

}  // namespace Tonvale::Models
