/*
 * Reads the last optional keys of the reply: the team competition, the performer levels and some
 * shop lists, then the plain values. It is the final group of its sequence, and SetMetadata runs
 * only once all the groups have returned, so a failure here also leaves MetaData unset.
 */
#include "net/ApiGetInitialInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/catalogue/LocalizationEntry.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/gacha/RandomBoxPercentage.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "models/play/IngameActionByPlayType.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/ProductGroup.h"
#include "net/ApiGetInitialInfoReading.h"

namespace Tonvale::Api {

// The optional keys from "teamCompetitionEvent" on, and the plain values at the end.
void ApiGetInitialInfo::ReadEventKeys(const Models::JsonReader& data) {
    using namespace detail;
    // Unlike the rotation objects this one gets no default: without the key it stays null, and
    // code that uses it has to test for that.
    TeamCompetitionEvent = InitialInfoOptionalObject<Models::TeamCompetitionEvent>(data, "teamCompetitionEvent");
    // This list and the competition lists below are read whether or not there is an event, so a
    // filled list does not prove that the event pointer is set.
    TeamCompetitionEventMissions = InitialInfoOptionalList<Models::TeamCompetitionEventMission>(data, "teamCompetitionEventMissions");
    CompetitionTeams = InitialInfoOptionalList<Models::CompetitionTeam>(data, "competitionTeams");
    CompetitionTeamPointRewards = InitialInfoOptionalList<Models::CompetitionTeamPointReward>(data, "competitionTeamPointRewards");
    CompetitionTeamRankingRewards =
        InitialInfoOptionalList<Models::CompetitionTeamRankingReward>(data, "competitionTeamRankingRewards");
    CompetitionTeamMissions = InitialInfoOptionalList<Models::CompetitionTeamMission>(data, "competitionTeamMissions");
    // Member and key form the plural differently, so a search for one does not find the other.
    LocalizationEntrys = InitialInfoOptionalList<Models::LocalizationEntry>(data, "localizationEntries");
    IngameActionByPlayTypes = InitialInfoOptionalList<Models::IngameActionByPlayType>(data, "ingameActionByPlayTypes");
    ProductGroups = InitialInfoOptionalList<Models::ProductGroup>(data, "productGroups");
    PerformerLevels = InitialInfoOptionalList<Models::PerformerLevel>(data, "performerLevels");
    UserPerformerLevelRewards = InitialInfoOptionalList<Models::UserPerformerLevelReward>(data, "userPerformerLevelRewards");
    // The player's own records of these missions come under "userPerformerHurdleMissions" in the
    // envelope and reach User through InitDefaultResponse.
    PerformerHurdleMissions = InitialInfoOptionalList<Models::PerformerHurdleMission>(data, "performerHurdleMissions");
    RandomBoxPercentages = InitialInfoOptionalList<Models::RandomBoxPercentage>(data, "randomBoxPercentages");
    // The key has a small m in "darkmoon" where the type has a capital one.
    DarkMoonAstralBoosts = InitialInfoOptionalList<Models::DarkMoonAstralBoost>(data, "darkmoonAstralBoosts");
    ProductBundles = InitialInfoOptionalList<Models::ProductBundle>(data, "productBundles");
    // Absent, null and empty text all end as an empty string here, so the three cannot be told
    // apart later.
    PackIconAtlasFilename = data.TextOrEmpty("packIconAtlasFilename");
    LocalizationEntryFilename = data.TextOrEmpty("localizationEntryFilename");
    // An absent key counts as not received.
    IsAttendanceReceived = data.Bool("attendanceReceived", false);
}

}  // namespace Tonvale::Api
