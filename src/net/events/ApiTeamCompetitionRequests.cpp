/*
 * Sends the player's team competition actions: choosing a team and claiming mission and point
 * rewards. State that comes back goes to the current user, while granted item lists stay in
 * RewardItems for whoever holds the request. The user is looked up only after the reply has been
 * read and may be null, in which case the held state is not updated.
 */
#include "net/events/ApiTeamCompetitionRequests.h"

#include <memory>

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTeamCompetitionEventSelectTeam::ApiTeamCompetitionEventSelectTeam(int32_t selectedTeamID, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("selectedTeamPk", selectedTeamID);
}

engine::Task<void> ApiTeamCompetitionEventSelectTeam::Finished() {
    if (!Response->IsSucceed) co_return;
    auto info = std::make_shared<Models::TeamCompetitionEventInfo>(Response->Data());
    const auto user = Global::User();
    if (!user) co_return;
    // Taken out before info is moved into the user on the next line, since info must not be read
    // after that.
    const auto result = info->TeamCompetitionEventResult;
    user->UpdateTeamCompetitionEventInfo(std::move(info));
    // Reached only with a current user, and only when the reply carries a result; otherwise the
    // saved day stays as it was.
    if (result) Routes::SaveTeamCompetitionEventUserDay(result->Day);
}

ApiTeamCompetitionEventReceiveTeamMission::ApiTeamCompetitionEventReceiveTeamMission(int32_t competitionTeamMissionID,
                                                                                     const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, competitionTeamMissionID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTeamCompetitionEventReceiveTeamMission::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader mission = Response->Data().Raw("totalUserCompetitionTeamMission");
    // Anything but an object under that key is ignored, so the held mission state stays as it is.
    if (!mission.IsObject()) co_return;
    // The mission is passed on as JSON, so reading its members is left to User.
    if (const auto user = Global::User()) user->UpdateUserCompetitionTeamMissionReward(mission);
}

ApiTeamCompetitionEventReceiveTeamPointReward::ApiTeamCompetitionEventReceiveTeamPointReward(int32_t competitionTeamPointRewardID,
                                                                                             const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, competitionTeamPointRewardID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTeamCompetitionEventReceiveTeamPointReward::Finished() {
    if (!Response->IsSucceed) co_return;
    // The claim is kept here as well as given to the user, so it can be read from the request even
    // without a current user.
    UserCompetitionTeamPointReward =
        Response->Data().OptionalRecord<Models::UserCompetitionTeamPointReward>("userCompetitionTeamPointReward");
    if (!UserCompetitionTeamPointReward) co_return;
    if (const auto user = Global::User()) user->UpdateUserCompetitionTeamPointReward(*UserCompetitionTeamPointReward);
}

ApiTeamCompetitionEventReceiveAllTeamPointReward::ApiTeamCompetitionEventReceiveAllTeamPointReward(const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTeamCompetitionEventReceiveAllTeamPointReward::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Read before the claim list is checked, so the items are available even when the reply has no
    // such list.
    RewardItems = data.OptionalRecords<Models::RewardItem>("receivableItems");
    // A reply without the list leaves the held claims as they are.
    if (!data.HasArray("userCompetitionTeamPointRewards")) co_return;
    // The list replaces the held one as a whole, unlike a single claim, which goes through a User
    // update method. With three claims held and five in the reply, those five remain. Reading them
    // into a local first means that a read that throws leaves the held list intact.
    auto claims = data.Records<Models::UserCompetitionTeamPointReward>("userCompetitionTeamPointRewards");
    const auto user = Global::User();
    // The user may hold no competition information yet; the claims then have nowhere to go and are
    // dropped, while RewardItems stays filled.
    if (user && user->TeamCompetitionEventInfo) user->TeamCompetitionEventInfo->UserCompetitionTeamPointRewards = std::move(claims);
}

// The mission's id travels in the path, and no field is added to the post.
ApiUserTeamCompetitionEventMissionReceiveReward::ApiUserTeamCompetitionEventMissionReceiveReward(int32_t teamCompetitionEventMissionID,
                                                                                                 const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, teamCompetitionEventMissionID)), token, TimeoutSeconds, false) {}

// Unlike the single claim, this request names no mission.
ApiUserTeamCompetitionEventMissionReceiveAllRewards::ApiUserTeamCompetitionEventMissionReceiveAllRewards(const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserTeamCompetitionEventMissionReceiveAllRewards::Finished() {
    if (!Response->IsSucceed) co_return;
    // Only the items are taken from this reply; the mission state held by the user is not changed
    // here.
    RewardItems = Response->Data().OptionalRecords<Models::RewardItem>("rewardItems");
}

}  // namespace Tonvale::Api
