/*
 * Posts the chosen packs and play settings, then reads the whole reply before changing the profile
 * or this request. The day's play count is taken from each successful reply, the maps only when no
 * refresh is asked for.
 */
#include "net/course/ApiDarkAreaDrawMaps.h"

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/course/CourseMapsReply.h"

namespace Tonvale::Api {

ApiDarkAreaDrawMaps::ApiDarkAreaDrawMaps(std::span<const std::string> packs, int32_t mode, int32_t userPlayCount,
                                         int32_t isAstralInject, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("isAstralInjected", isAstralInject);
    AddFieldText("packKeys", PackKeysField(packs));
    AddField("mode", mode);
    AddField("darkAreaPlayCountOnClientSide", userPlayCount);
}

engine::Task<void> ApiDarkAreaDrawMaps::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const int32_t dayPlayCount = data.Int("dayDarkAreaPlayCount");
    const bool shouldRefresh = data.Bool("shouldRefresh");
    std::optional<CourseMapsReply> maps;
    // The map data is not looked at when a refresh is asked for, so such a reply need not hold
    // any.
    if (!shouldRefresh) maps = CourseMapsReply::Read(data);

    const auto user = Global::User();
    if (user && user->Profile()) user->Profile()->DarkAreaPlayCount = dayPlayCount;
    ShouldRefresh = shouldRefresh;
    // With ShouldRefresh set, the request ends here and AstralBonusIndex stays 0.
    if (!maps) co_return;
    AstralBonusIndex = maps->AstralBonusIndex;
    MapIDs = std::move(maps->MapIDs);
    CourseTracks = std::move(maps->CourseTracks);
}

}  // namespace Tonvale::Api
