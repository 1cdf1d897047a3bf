/*
 * Fetches one profile by user id and publishes it as a new shared object once a successful reply
 * has been read.
 */
#include "net/profile/ApiUserProfileGet.h"

#include "engine/base/Format.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserProfileGet::ApiUserProfileGet(int64_t userID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, userID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserProfileGet::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data(Response->Data());
    // A reply without this object is a failure here, not an empty result, and checking first
    // reports it under its own key.
    if (!data.HasObject("userProfile")) Models::JsonReader::Fail("userProfile", "is not an object");
    UserProfile = std::make_shared<Models::UserProfile>(data.Record<Models::UserProfile>("userProfile"));
}

}  // namespace Tonvale::Api
