/*
 * Fetches the mailbox with one GET and keeps the mails of a successful reply.
 */
#include "net/mail/ApiMailBoxGet.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiMailBoxGet::ApiMailBoxGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMailBoxGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // The assignment replaces the whole list rather than adding to it.
    Mails = Response->Data().Records<Models::Mail>("userMailBoxes");
}

}  // namespace Tonvale::Api
