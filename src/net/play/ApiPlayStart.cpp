/*
 * Turns a chart, its track and the play's settings into the start form, then reads the token, key
 * and skill from a succeeded reply. The play type is both sent and kept, so code holding the
 * request can still tell which kind of play it opened.
 */
#include "net/play/ApiPlayStart.h"

#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPlayStart::ApiPlayStart(Models::PlayType playType, GameMode gameMode, RestrictionMode restrictionMode, bool lunaticMode,
                           const Models::Track& track, const Models::Map& map, const std::string& token, EventType eventType,
                           int32_t eventID, int32_t astralBoostStep)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false), PlayType(playType) {
    ShowsLoading = true;
    AddField("playType", static_cast<int32_t>(playType));
    // "mode" comes from the chart, while the GameMode argument travels as "noteMode" and the
    // RestrictionMode as "playMode".
    AddField("mode", static_cast<int32_t>(map.Mode()));
    AddField("noteMode", static_cast<int32_t>(gameMode));
    AddField("playMode", static_cast<int32_t>(restrictionMode));
    AddField("lunaticMode", lunaticMode ? 1 : 0);
    AddField("packID", track.PackID);
    AddField("trackID", track.TrackID);
    AddField("mapID", map.MapID());
    AddField("eventType", static_cast<int32_t>(eventType));
    AddField("eventPk", eventID);
    AddField("astralBoostStep", astralBoostStep);
}

engine::Task<void> ApiPlayStart::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    PlayToken = data.Text("playToken");
    PublicKey = data.TextOrEmpty("publicKey");
    // Stays unset when the reply reports no skill.
    TriggeredSkills = data.OptionalRecord<Models::Skills>("skills");
}

}  // namespace Tonvale::Api
