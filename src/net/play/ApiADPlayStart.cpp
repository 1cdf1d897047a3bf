/*
 * Sends the choices for one ad play as form fields and keeps what the server answers. The
 * constructor builds the whole form; Finished then fills the three optional results, which stay
 * unset if the request fails. The one value that goes elsewhere, the ad count, is handed to the
 * current User.
 */
#include "net/play/ApiADPlayStart.h"

#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiADPlayStart::ApiADPlayStart(Models::PlayType playType, bool isADViewed, const Models::Track& track, const Models::Map& map,
                               GameMode gameMode, RestrictionMode restrictionMode, bool lunaticMode, const std::string& token,
                               EventType eventType, int32_t eventID, int32_t astralBoostStep)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    ShowsLoading = true;
    AddField("isADViewed", isADViewed ? 1 : 0);
    AddField("packID", track.PackID);
    AddField("trackID", track.TrackID);
    AddField("mapID", map.MapID());
    // The names shift here: "mode" carries the chart's own mode, "noteMode" the GameMode and
    // "playMode" the RestrictionMode.
    AddField("mode", static_cast<int32_t>(map.Mode()));
    AddField("noteMode", static_cast<int32_t>(gameMode));
    AddField("lunaticMode", lunaticMode ? 1 : 0);
    AddField("playMode", static_cast<int32_t>(restrictionMode));
    AddField("playType", static_cast<int32_t>(playType));
    AddField("eventType", static_cast<int32_t>(eventType));
    AddField("eventPk", eventID);
    AddField("astralBoostStep", astralBoostStep);
}

engine::Task<void> ApiADPlayStart::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    PublicKey = data.TextOrEmpty("publicKey");
    PlayToken = data.Text("playToken");
    const int32_t adSawCount = data.Int("adSawCount", 0);
    // With no current user the count is dropped, and the skills below are still read.
    if (const auto user = Global::User()) user->UpdateUserAdSawCount(adSawCount);
    TriggeredSkills = data.OptionalRecord<Models::Skills>("skills");
}

}  // namespace Tonvale::Api
