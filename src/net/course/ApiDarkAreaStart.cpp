/*
 * Posts the drawn maps and their packs as JSON array texts, then takes the play token, key and
 * triggered skills from a succeeded reply. All three go through locals, so a reply that fails part
 * way stores none of them.
 */
#include "net/course/ApiDarkAreaStart.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/course/CourseMapsReply.h"

namespace Tonvale::Api {

ApiDarkAreaStart::ApiDarkAreaStart(std::span<const std::string> packKeys, std::span<const int64_t> mapIDs, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("mapIDs", MapIDsField(mapIDs));
    AddFieldText("packKeys", PackKeysField(packKeys));
}

engine::Task<void> ApiDarkAreaStart::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    std::string playId = data.Text("playId");
    std::string publicKey = data.TextOrEmpty("publicKey");
    std::optional<Models::Skills> skills = data.OptionalRecord<Models::Skills>("skills");
    // Fails the reply (WebRequest::Send): the caller alerts and no course is played.
    if (publicKey.empty()) Models::JsonReader::Fail("publicKey", "a course is not started without the key of its result");
    // Reached only with a non-empty key, so a PublicKey that is set here is never an empty string.
    PlayId = std::move(playId);
    PublicKey = std::move(publicKey);
    TriggeredSkill = std::move(skills);
}

}  // namespace Tonvale::Api
