/*
 * Sends a POST about one mail and keeps the mail the reply returns.
 */
#include "net/mail/MailReplyRequest.h"

#include "engine/base/Format.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// The id is put in before ApiUrl sees the path: /api/mailbox/{0}/view with pk 42 becomes
// /api/mailbox/42/view.
MailReplyRequest::MailReplyRequest(std::string_view url, int64_t pk, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(url, pk)), token, TimeoutSeconds, false) {}

engine::Task<void> MailReplyRequest::Finished() {
    if (!Response->IsSucceed) co_return;
    Mail = ReplyRecord<Models::Mail>(*Response, "userMailBox");
}

}  // namespace Tonvale::Api
