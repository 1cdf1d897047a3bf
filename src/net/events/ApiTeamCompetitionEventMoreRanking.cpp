/*
 * Fetches the fuller team rankings and passes the reply's data on to the current user, keeping
 * nothing here.
 */
#include "net/events/ApiTeamCompetitionEventMoreRanking.h"

#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// The final true goes with this reply's compressed data; ApiTeamCompetitionEvent passes false.
ApiTeamCompetitionEventMoreRanking::ApiTeamCompetitionEventMoreRanking(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiTeamCompetitionEventMoreRanking::Finished() {
    if (!Response->IsSucceed) co_return;
    if (const auto user = Global::User()) user->UpdateCompetitionTeamRankingInfo(Response->Data());
}

}  // namespace Tonvale::Api
