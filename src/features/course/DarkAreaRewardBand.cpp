/*
 * Turns a reward band into its label and decides whether the player's standing lies in it. Band
 * and standing each carry a format, 0 for ranks and 1 for percentages, and both tests require the
 * two formats to agree before any numbers are compared.
 */
#include "features/course/DarkAreaRewardBand.h"

#include "frame/localisation/L.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaReward.h"

namespace Tonvale::UI::DarkAreaRewardBand {

std::string Label(const Models::DarkAreaReward& band) {
    if (band.FormatType() == 0) {
        if (band.StartPosition == band.EndPosition) return L::Get("scene.darkarea.seasonrank", band.EndPosition);
        return L::Get("scene.darkarea.seasonranktorank", band.StartPosition, band.EndPosition);
    }
    if (band.FormatType() == 1) return L::Get("scene.darkarea.seasontoprate", band.EndPosition);
    return std::string();
}

bool IsMyPositionInPanel(const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking) {
    return ranking.FormatType == 0 && band.FormatType() == 0 && band.StartPosition <= ranking.MyRanking && ranking.MyRanking <= band.EndPosition;
}

bool IsMyPositionInLine(const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking) {
    // The excluded end keeps bands that meet from both matching: with 0 to 10 and 10 to 20, a
    // percentile of 10.0 falls only in the second.
    if (ranking.FormatType == 1)
        return band.FormatType() == 1 && static_cast<float>(band.StartPosition) <= ranking.MyPercentile &&
               ranking.MyPercentile < static_cast<float>(band.EndPosition);
    if (ranking.FormatType == 0)
        return band.FormatType() == 0 && band.StartPosition <= ranking.MyRanking && ranking.MyRanking <= band.EndPosition;
    return false;
}

}  // namespace Tonvale::UI::DarkAreaRewardBand
