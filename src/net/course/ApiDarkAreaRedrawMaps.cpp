/*
 * Posts a course's packs, mode and astral flag as form fields, then moves the newly drawn maps
 * from a succeeded reply into the request's results.
 */
#include "net/course/ApiDarkAreaRedrawMaps.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/course/CourseMapsReply.h"

namespace Tonvale::Api {

ApiDarkAreaRedrawMaps::ApiDarkAreaRedrawMaps(std::span<const std::string> packs, int32_t mode, int32_t isAstralInject,
                                             const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("isAstralInjected", isAstralInject);
    AddFieldText("packKeys", PackKeysField(packs));
    AddField("mode", mode);
}

engine::Task<void> ApiDarkAreaRedrawMaps::Finished() {
    if (!Response->IsSucceed) co_return;
    // Read into a local first, so a reply that does not read leaves all three results as they
    // were.
    CourseMapsReply maps = CourseMapsReply::Read(Response->Data());
    AstralBonusIndex = maps.AstralBonusIndex;
    MapIDs = std::move(maps.MapIDs);
    CourseTracks = std::move(maps.CourseTracks);
}

}  // namespace Tonvale::Api
