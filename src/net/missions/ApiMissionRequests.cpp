/*
 * Sends the mission claims and the reads around them. Claims built on ApiMissionClaim check after
 * a success whether a lab mission became researchable and, if so, wait for the lab missions to
 * reload. The attendance claim sets a flag in User, and the battle-pass requests skip the lab
 * check. Rewards listed in a reply stay on the request for the caller.
 */
#include "net/missions/ApiMissionRequests.h"

#include <utility>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// Fills {0} and then applies ApiUrl, so the result is ready for a request base: id 7 turns
// /api/usermission/{0}/receive/reward into the address of /api/usermission/7/receive/reward.
std::string MissionUrl(std::string_view path, int64_t id) { return ApiUrl(engine::Format(path, id)); }

}  // namespace

// Takes a finished address from MissionUrl and must not apply ApiUrl again.
ApiMissionClaim::ApiMissionClaim(std::string url, const std::string& token)
    : WebRequestPost(std::move(url), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMissionClaim::Finished() {
    if (!Response->IsSucceed) co_return;
    co_await ReadResearchable();
}

// Kept apart from Finished so that an override with more to read can still run it; callers must
// first have checked that the reply succeeded.
engine::Task<void> ApiMissionClaim::ReadResearchable() {
    // An absent key counts as false, which ends the step without a reload.
    IsMissionResearchable = Response->Data().BoolOr("isMissionResearchable", false);
    if (!IsMissionResearchable) co_return;
    const auto user = Global::User();
    // Awaited, so whoever waits for the claim sees the reloaded lab missions. Without a user the
    // flag stays true but nothing is reloaded.
    if (user) co_await user->UpdateUserLabMissions();
}

ApiReceiveMissionReward::ApiReceiveMissionReward(int64_t missionID, const std::string& token)
    : ApiMissionClaim(MissionUrl(URL, missionID), token) {}

// The path carries the enum's number, so those values are part of the server contract: daily posts
// to /api/usermission/0/receive/rewards.
ApiMissionGetAll::ApiMissionGetAll(Models::MissionType missionType, const std::string& token)
    : ApiMissionClaim(MissionUrl(URL, static_cast<int32_t>(missionType)), token) {}

// Replaces the base's Finished, so it has to repeat the success check and call ReadResearchable
// itself.
engine::Task<void> ApiMissionGetAll::Finished() {
    if (!Response->IsSucceed) co_return;
    RewardItems = Response->Data().OptionalRecords<Models::RewardItem>("rewardItems");
    co_await ReadResearchable();
}

ApiMissionImmediatedComplete::ApiMissionImmediatedComplete(int64_t missionID, const std::string& ticketKey, const std::string& token)
    : ApiMissionClaim(MissionUrl(URL, missionID), token) {
    AddFieldText("periodicClearTicketKey", ticketKey);
}

ApiMissionAttendance::ApiMissionAttendance(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMissionAttendance::Finished() {
    if (!Response->IsSucceed) co_return;
    // Only a successful reply sets the flag; a failed one leaves the attendance as it was.
    if (const auto user = Global::User()) user->SetAttendanceReceived(true);
}

ApiGetUserBattlePassMission::ApiGetUserBattlePassMission(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

ApiBattlePassMissionGetAll::ApiBattlePassMissionGetAll(const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiBattlePassMissionGetAll::Finished() {
    if (!Response->IsSucceed) co_return;
    RewardItems = Response->Data().OptionalRecords<Models::RewardItem>("rewardItems");
}

// Shares the address helper with the claims above but derives from WebRequestPost directly, so
// "isMissionResearchable" is not looked at.
ApiReceiveBattlePassMissionReward::ApiReceiveBattlePassMissionReward(int32_t battlePassMissionID, const std::string& token)
    : WebRequestPost(MissionUrl(URL, battlePassMissionID), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
