/*
 * Reads a battle-pass mission from JSON and answers questions about it from the current user's
 * lists. The mission keeps only ids, which IsReleased and IsCompleted match against those lists
 * anew on each call, so their answers follow the user's data.
 */
#include "models/missions/BattlePassMission.h"

#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"
#include "models/missions/BattlePass.h"
#include "models/missions/MissionTitle.h"
#include "models/missions/UserBattlePassMission.h"
#include "net/User.h"

namespace Tonvale::Models {

BattlePassMission::BattlePassMission(const JsonReader& node)
    : ID(node.Id<int32_t>("pk")),
      State(node.Enum<BattlePassMissionState>("state")),
      MissionCategory(node.Enum<Models::MissionCategory>("category")),
      Goal(node.Count<int32_t>("goal")),
      TargetID(node.Int("targetPk")),
      RewardExp(node.Amount<int32_t>("rewardEXP")),
      Order(node.Int("order")),
      BattlePassID(node.Id<int32_t>("BattlePassPk")) {}

std::string BattlePassMission::Title() const {
    // The target id goes first and the category second; both are integers, so a swap would still
    // compile.
    return MissionTitle(TargetID, static_cast<int32_t>(MissionCategory), Goal);
}

bool BattlePassMission::IsReleased() const {
    if (State != BattlePassMissionState::RELEASED) return false;
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    // The pointer leads into the user's own list, so the shared_ptr above must stay in scope while
    // it is used. Without a user no pass is found.
    const BattlePass* pass = user ? FirstOf(user->BattlePasses, [this](const BattlePass& p) { return p.ID == BattlePassID; }) : nullptr;
    return pass != nullptr && pass->IsReleased();
}

bool BattlePassMission::IsCompleted() const {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    const UserBattlePassMission* mine =
        user ? FirstOf(user->UserBattlePassMissions, [this](const UserBattlePassMission& m) { return m.BattlePassMissionID == ID; })
             : nullptr;
    // A record in REWARD doesn't count as completed yet.
    return mine != nullptr && mine->State == BattlePassUserMissionState::COMPLETED;
}

}  // namespace Tonvale::Models
