#pragma once

#include <array>
#include <cstdint>

#include "features/social/ControlUserProfileUI.h"
#include "models/account/UserPublicProfile.h"

namespace Tonvale::UI {

// One row of a profile's play page: its four texts and the public-profile count each shows.
struct ProfilePlayCountRow {
    ControlUserProfileUI::Texts<4>* texts;
    std::array<int64_t Models::UserPublicProfile::*, 4> counts;
};

// The play page's rows, thumb clears, all-combos and all-perfects, then the same for multi play.
inline std::array<ProfilePlayCountRow, 6> ProfilePlayCountRows(ControlUserProfileUI& ui) {
    using P = Models::UserPublicProfile;
    return {{
        {&ui.TextThumbClears, {&P::TotalCntClearNormal, &P::TotalCntClearHard, &P::TotalCntClearHardPlus, &P::TotalCntClearAbyss}},
        {&ui.TextThumbAllCombos, {&P::TotalCntAllComboNormal, &P::TotalCntAllComboHard, &P::TotalCntAllComboHardPlus, &P::TotalCntAllComboAbyss}},
        {&ui.TextThumbAllPerfects,
         {&P::TotalCntAllPerfectNormal, &P::TotalCntAllPerfectHard, &P::TotalCntAllPerfectHardPlus, &P::TotalCntAllPerfectAbyss}},
        {&ui.TextMultiClears, {&P::TotalCntClearSHard, &P::TotalCntClearSHardPlus, &P::TotalCntClearChaos, &P::TotalCntClearCosmos}},
        {&ui.TextMultiAllCombos, {&P::TotalCntAllComboSHard, &P::TotalCntAllComboSHardPlus, &P::TotalCntAllComboChaos, &P::TotalCntAllComboCosmos}},
        {&ui.TextMultiAllPerfects,
         {&P::TotalCntAllPerfectSHard, &P::TotalCntAllPerfectSHardPlus, &P::TotalCntAllPerfectChaos, &P::TotalCntAllPerfectCosmos}},
    }};
}

}  // namespace Tonvale::UI
