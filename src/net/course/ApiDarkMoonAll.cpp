#include "net/course/ApiDarkMoonAll.h"

#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "models/json/JsonReader.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// The season under `key` of the reply's data; none when the key is absent or null.
std::shared_ptr<Models::DarkMoon> DarkMoonAllSeason(const VodiVoza::WebResponse& reply, std::string_view key, bool isThumb) {
    const Models::JsonReader data = reply.Data();
    if (!data.Has(key)) return nullptr;
    return Models::JsonReader::Scoped(key, [&] { return std::make_shared<Models::DarkMoon>(data.Child(key), isThumb); });
}

}  // namespace

ApiDarkMoonAll::ApiDarkMoonAll(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkMoonAll::Finished() {
    if (!Response->IsSucceed) co_return;
    const VodiVoza::WebResponse& reply = *Response;
    auto thumb = DarkMoonAllSeason(reply, "darkmoonThumb", true);
    auto userThumb = thumb ? ReplyOptionalRecord<Models::UserDarkMoon>(reply, "userDarkmoonThumb") : nullptr;
    auto multi = DarkMoonAllSeason(reply, "darkmoonMulti", false);
    auto userMulti = multi ? ReplyOptionalRecord<Models::UserDarkMoon>(reply, "userDarkmoonMulti") : nullptr;
    auto nextThumb = DarkMoonAllSeason(reply, "nextDarkmoonThumb", true);
    auto nextMulti = DarkMoonAllSeason(reply, "nextDarkmoonMulti", false);
    IsThumbReleased = thumb != nullptr;
    DarkMoonThumb = std::move(thumb);
    UserDarkMoonThumb = std::move(userThumb);
    IsMultiReleased = multi != nullptr;
    DarkMoonMulti = std::move(multi);
    UserDarkMoonMulti = std::move(userMulti);
    NextDarkMoonThumb = std::move(nextThumb);
    NextDarkMoonMulti = std::move(nextMulti);
}

}  // namespace Tonvale::Api
