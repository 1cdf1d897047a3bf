/*
 * Queues the password, exhibition key and log text as form fields in the constructor; the reply
 * triggers no further work.
 */
#include "net/festival/ApiExhibitionStatisticRegister.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// All four arguments are strings and data comes before exhibitionKey, so a swapped pair still
// compiles.
ApiExhibitionStatisticRegister::ApiExhibitionStatisticRegister(const std::string& password, const std::string& data,
                                                               const std::string& exhibitionKey, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("pw", password);
    AddFieldText("exhibition", exhibitionKey);
    AddFieldText("data", data);
}

}  // namespace Tonvale::Api
