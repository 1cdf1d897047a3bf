/*
 * Holds the totals of a finished course run and writes them as one JSON object. The constructor
 * takes totals and averages as its caller worked them out; it only turns the pack keys into array
 * text and the lane mode into its integer. `ToJson` then reads the members without changing them,
 * so it can be called repeatedly.
 */
#include "models/play/DarkAreaPlayEndData.h"

#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

// Several parameters share a member's name: inside the parentheses the name means the parameter,
// so `packKeys` is serialised from the span and not from the member being built.
DarkAreaPlayEndData::DarkAreaPlayEndData(std::span<const std::string> packKeys, IngameEndState endState,
                                         std::optional<std::string> courseStages, GameMode gameMode, int32_t mode,
                                         int64_t courseEndAt, int64_t rank, int64_t rate, int64_t courseMaxCombo,
                                         int64_t score, std::optional<std::string> skillTriggered,
                                         std::optional<std::string> playId, int32_t astralBonusIndex,
                                         int32_t isAstralInjected)
    : playId(std::move(playId)),
      packKeys(BodyJsonWriter::TextArray(packKeys)),
      stages(std::move(courseStages)),
      mode(mode),
      endAt(courseEndAt),
      endState(endState),
      totalMaxCombo(courseMaxCombo),
      avgRank(rank),
      avgRate(rate),
      totalScore(score),
      skillShownList(std::move(skillTriggered)),
      noteMode(static_cast<int32_t>(gameMode)),
      astralBonusIndex(astralBonusIndex),
      isAstralInjected(isAstralInjected) {}

// `mode` and `noteMode` are separate values: the second is the `GameMode` number, for example 1
// for MIRROR.
std::string DarkAreaPlayEndData::ToJson() const {
    return BodyJsonWriter()
        .Text("playId", playId)
        .Text("packKeys", packKeys)
        .Text("stages", stages)
        .Int("mode", mode)
        .Int("endAt", endAt)
        .Int("endState", static_cast<int32_t>(endState))
        .Int("totalMaxCombo", totalMaxCombo)
        .Int("avgRank", avgRank)
        .Int("avgRate", avgRate)
        .Int("totalScore", totalScore)
        .Text("skillShownList", skillShownList)
        .Int("noteMode", noteMode)
        .Int("astralBonusIndex", astralBonusIndex)
        .Int("isAstralInjected", isAstralInjected)
        .ToString();
}

}  // namespace Tonvale::Models
