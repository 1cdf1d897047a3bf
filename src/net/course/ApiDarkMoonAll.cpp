#include "net/course/ApiDarkMoonAll.h"

#include "frame/util/Log.h"
#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "models/json/JsonReader.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// The dark moon under `key` of the reply's data; null unless the key holds an object.
std::shared_ptr<Models::DarkMoon> DarkMoonUnder(const Models::JsonReader& data, std::string_view key, bool isThumb) {
    if (!data.HasObject(key)) return nullptr;
    return Models::JsonReader::Scoped(key, [&] { return std::make_shared<Models::DarkMoon>(data.Child(key), isThumb); });
}

// The progress record of a released dark moon; an empty one, with a warning, when the reply has none.
std::shared_ptr<Models::UserDarkMoon> ProgressUnder(const VodiVoza::WebResponse& reply, std::string_view key) {
    auto record = ReplyOptionalRecord<Models::UserDarkMoon>(reply, key);
    if (record) return record;
    Log::Warning("dark moon without \"" + std::string(key) + "\": read as no progress");
    return std::make_shared<Models::UserDarkMoon>();
}

}  // namespace

ApiDarkMoonAll::ApiDarkMoonAll(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkMoonAll::Finished() {
    if (!Response->IsSucceed) co_return;
    const VodiVoza::WebResponse& reply = *Response;
    const Models::JsonReader data = reply.Data();
    // Everything is read before anything is kept, so a record that does not read changes nothing.
    auto thumb = DarkMoonUnder(data, "darkmoonThumb", true);
    auto userThumb = thumb ? ProgressUnder(reply, "userDarkmoonThumb") : nullptr;
    auto nextThumb = DarkMoonUnder(data, "nextDarkmoonThumb", true);
    auto multi = DarkMoonUnder(data, "darkmoonMulti", false);
    auto userMulti = multi ? ProgressUnder(reply, "userDarkmoonMulti") : nullptr;
    auto nextMulti = DarkMoonUnder(data, "nextDarkmoonMulti", false);
    IsThumbReleased = thumb != nullptr;
    DarkMoonThumb = std::move(thumb);
    UserDarkMoonThumb = std::move(userThumb);
    NextDarkMoonThumb = std::move(nextThumb);
    IsMultiReleased = multi != nullptr;
    DarkMoonMulti = std::move(multi);
    UserDarkMoonMulti = std::move(userMulti);
    NextDarkMoonMulti = std::move(nextMulti);
}

}  // namespace Tonvale::Api
