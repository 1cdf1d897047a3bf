#include "models/account/UserPublicProfile.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPublicProfile::UserPublicProfile(const JsonReader& node) {
    ID = node.Long("pk");
    UserID = node.Long("UserPk");
    IsThumb = node.Bool("isThumb");
    TotalCntClearAchievement = node.Long("totalCntClearAchievement");
    TotalCntClearNormal = node.Long("totalCntClearNormal");
    TotalCntClearHard = node.Long("totalCntClearHard");
    TotalCntClearHardPlus = node.Long("totalCntClearHardPlus");
    TotalCntClearAbyss = node.Long("totalCntClearAbyss");
    TotalCntClearSHard = node.Long("totalCntClearSHard");
    TotalCntClearSHardPlus = node.Long("totalCntClearSHardPlus");
    TotalCntClearChaos = node.Long("totalCntClearChaos");
    TotalCntClearCosmos = node.Long("totalCntClearCosmos");
    TotalCntAllComboNormal = node.Long("totalCntAllComboNormal");
    TotalCntAllComboHard = node.Long("totalCntAllComboHard");
    TotalCntAllComboHardPlus = node.Long("totalCntAllComboHardPlus");
    TotalCntAllComboAbyss = node.Long("totalCntAllComboAbyss");
    TotalCntAllComboSHard = node.Long("totalCntAllComboSHard");
    TotalCntAllComboSHardPlus = node.Long("totalCntAllComboSHardPlus");
    TotalCntAllComboChaos = node.Long("totalCntAllComboChaos");
    TotalCntAllComboCosmos = node.Long("totalCntAllComboCosmos");
    TotalCntAllPerfectNormal = node.Long("totalCntAllPerfectNormal");
    TotalCntAllPerfectHard = node.Long("totalCntAllPerfectHard");
    TotalCntAllPerfectHardPlus = node.Long("totalCntAllPerfectHardPlus");
    TotalCntAllPerfectAbyss = node.Long("totalCntAllPerfectAbyss");
    TotalCntAllPerfectSHard = node.Long("totalCntAllPerfectSHard");
    TotalCntAllPerfectSHardPlus = node.Long("totalCntAllPerfectSHardPlus");
    TotalCntAllPerfectChaos = node.Long("totalCntAllPerfectChaos");
    TotalCntAllPerfectCosmos = node.Long("totalCntAllPerfectCosmos");
}

}  // namespace Tonvale::Models
