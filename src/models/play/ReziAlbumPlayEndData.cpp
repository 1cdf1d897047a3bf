/*
 * Carries an album run's finished totals into one JSON object. Nothing is summed or averaged here:
 * the constructor stores what it is given, turning only the lane mode and the lunatic flag into
 * integers, and `ToJson` writes the result.
 */
#include "models/play/ReziAlbumPlayEndData.h"

#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

// `hp` is a whole number stored unscaled, unlike the stage entries, which multiply a 0 to 1 gauge
// by 100.
ReziAlbumPlayEndData::ReziAlbumPlayEndData(int32_t albumID, int32_t endAt, IngameEndState endState,
                                           int32_t totalMaxCombo, int32_t totalScore, int64_t avgRate,
                                           GameMode gameMode, bool lunaticMode, int32_t hp,
                                           std::optional<std::string> stages, int32_t speed, int64_t avgRank)
    : AlbumPk(albumID),
      endAt(endAt),
      endState(endState),
      totalMaxCombo(totalMaxCombo),
      totalScore(totalScore),
      avgRate(avgRate),
      noteMode(static_cast<int32_t>(gameMode)),
      lunaticMode(lunaticMode ? 1 : 0),
      hp(hp),
      stages(std::move(stages)),
      speed(speed),
      avgRank(avgRank) {}

// The keys follow the declaration order of the members, so `avgRank` comes last, apart from
// `avgRate`.
std::string ReziAlbumPlayEndData::ToJson() const {
    return BodyJsonWriter()
        .Int("AlbumPk", AlbumPk)
        .Int("endAt", endAt)
        .Int("endState", static_cast<int32_t>(endState))
        .Int("totalMaxCombo", totalMaxCombo)
        .Int("totalScore", totalScore)
        .Int("avgRate", avgRate)
        .Int("noteMode", noteMode)
        .Int("lunaticMode", lunaticMode)
        .Int("hp", hp)
        .Text("stages", stages)
        .Int("speed", speed)
        .Int("avgRank", avgRank)
        .ToString();
}

}  // namespace Tonvale::Models
