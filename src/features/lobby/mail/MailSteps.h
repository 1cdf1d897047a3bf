#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "models/items/RewardItem.h"
#include "models/notices/Mail.h"

namespace VodiVoza {
class WebRequest;
}

// The steps the mailbox and the community mail tab share.
namespace Tonvale::UI::MailSteps {

// By state, unread first; the server's order within a state.
void SortByState(std::vector<Models::Mail>& mails);
// Whether a claimed reward is a membership ticket, which needs the account refreshed.
bool HoldsMembershipTicket(const std::vector<Models::RewardItem>& rewards);
// The common reward popup over the claimed items, awaited; nothing for none.
engine::Task<void> ShowRewards(std::vector<Models::RewardItem> rewards);
// The ticket alert, awaited, then the membership tab of the shop, not awaited.
engine::Task<void> ShowMembershipArrived();
// The server's message in an alert, not awaited.
void AlertMessage(const std::string& message);
// Sends under the global loading indicator; false, after alerting the server's message, on a failure.
// The request must outlive the task.
engine::Task<bool> SendUnderLoading(VodiVoza::WebRequest* request);

}  // namespace Tonvale::UI::MailSteps
