/*
 * Requests the present and the next DarkMoon records, thumb and multi, with a single GET and
 * stores them with a released flag for each present one. After a failed reply the fields keep
 * their earlier values.
 */
#include "features/course/ApiDarkMoonAll.h"

#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "models/json/JsonReader.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkMoonAll::ApiDarkMoonAll(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkMoonAll::Finished() {
    if (!Response->IsSucceed) co_return;
    const VodiVoza::WebResponse& reply = *Response;
    // The records are all read into locals before a field changes, so a read that throws leaves
    // the earlier set whole.
    auto thumb = ReplyOptionalRecord<Models::DarkMoon>(reply, "darkmoonThumb");
    // The user's record is read only beside its DarkMoon and is null without it.
    auto userThumb = thumb ? ReplyOptionalRecord<Models::UserDarkMoon>(reply, "userDarkmoonThumb") : nullptr;
    auto multi = ReplyOptionalRecord<Models::DarkMoon>(reply, "darkmoonMulti");
    auto userMulti = multi ? ReplyOptionalRecord<Models::UserDarkMoon>(reply, "userDarkmoonMulti") : nullptr;
    auto nextThumb = ReplyOptionalRecord<Models::DarkMoon>(reply, "nextDarkmoonThumb");
    auto nextMulti = ReplyOptionalRecord<Models::DarkMoon>(reply, "nextDarkmoonMulti");
    // Set before the move below, which leaves thumb empty.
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
