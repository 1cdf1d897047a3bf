/*
 * Posts the address as a text field and, on success, keeps the expiry from the reply; after a
 * failed reply EmailCodeExpireDate stays 0.
 */
#include "net/account/ApiSendEmail.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiSendEmail::ApiSendEmail(const std::string& email, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("email", email);
}

engine::Task<void> ApiSendEmail::Finished() {
    if (!Response->IsSucceed) co_return;
    EmailCodeExpireDate = Response->Data().Long("emailCodeExpireDate");
}

}  // namespace Tonvale::Api
