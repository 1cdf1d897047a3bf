/*
 * Fetches the team competition state and hands it to the current user, keeping no result in the
 * request. The information is built in full before the user is looked up, so a read that throws
 * leaves the held state alone.
 */
#include "net/events/ApiTeamCompetitionEvent.h"

#include <memory>

#include "frame/util/Global.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTeamCompetitionEvent::ApiTeamCompetitionEvent(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTeamCompetitionEvent::Finished() {
    if (!Response->IsSucceed) co_return;
    auto info = std::make_shared<Models::TeamCompetitionEventInfo>(Response->Data());
    if (const auto user = Global::User()) user->UpdateTeamCompetitionEventInfo(std::move(info));
}

}  // namespace Tonvale::Api
