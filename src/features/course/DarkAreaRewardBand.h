#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {
class DarkAreaRankingInfo;
class DarkAreaReward;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

// How the course reward rows read a reward band: its label and whether the player's standing falls in it.
namespace DarkAreaRewardBand {

// A single rank, a range of ranks or a top percentage; empty for a band of another kind.
std::string Label(const Models::DarkAreaReward& band);
// The reward panel's rule: only a standing given as a rank, inside a rank band, both ends included.
bool IsMyPositionInPanel(const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking);
// The one-line row's rule: a rank inside a rank band (both ends included) or a percentage inside a
// percentage band (its end excluded).
bool IsMyPositionInLine(const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking);

}  // namespace DarkAreaRewardBand

}  // namespace Tonvale::UI
