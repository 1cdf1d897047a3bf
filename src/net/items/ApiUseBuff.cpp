/*
 * Posts a buff type and records what the reply says was started. The type in the reply, not the
 * one sent, decides which result is set; a type other than 1 or 20 sets neither.
 */
#include "net/items/ApiUseBuff.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUseBuff::ApiUseBuff(int64_t buffType, const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("buffType", buffType);
}

engine::Task<void> ApiUseBuff::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader buff = Response->Data().RequiredChild("buff");
    const int64_t type = Models::JsonReader::Scoped("buff", [&] { return buff.Long("type"); });
    // Only this type reads an end time, so a reply of type 1 needs no "wouldEndAt" and leaves
    // PinkEndTime empty.
    if (type == PinkBuffType) {
        // Kept as sent: an offset gives local time, "Z" UTC, no zone an unspecified kind.
        const std::string text = Models::JsonReader::Scoped("buff", [&] { return buff.Text("wouldEndAt"); });
        const std::optional<engine::DateTime> end = engine::DateTime::ParseIso8601(text);
        if (!end) Models::JsonReader::Fail("buff.wouldEndAt", "is not a date");
        PinkEndTime = end;
    } else if (type == OrangeBuffType) {
        OrangeUsed = true;
    }
}

}  // namespace Tonvale::Api
