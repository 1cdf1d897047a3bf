/*
 * Sends the form of a recorded play and stores the play token from the reply. The category is sent
 * and also kept, because Finished needs it to decide whether a refresh of the player's holding
 * follows. In that case the request completes only after the refresh does.
 */
#include "net/play/ApiRecordStart.h"

#include <utility>

#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// Inside the initializers and the body, `moneyType` and `category` mean the parameters; the string
// parameter is moved from, so the body must read the member through `this`.
ApiRecordStart::ApiRecordStart(Models::PlayType playType, int32_t category, GameMode gameMode, RestrictionMode restrictionMode,
                               bool lunaticMode, bool rankingMode, const Models::Track& track, const Models::Map& map,
                               const std::string& token, int32_t missionMode, int64_t missionID, std::string moneyType,
                               EventType eventType)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false),
      PlayType(playType),
      moneyType(std::move(moneyType)),
      category(category) {
    AddField("playType", static_cast<int32_t>(playType));
    AddField("category", category);
    AddField("mode", static_cast<int32_t>(map.Mode()));
    AddField("noteMode", static_cast<int32_t>(gameMode));
    AddField("playMode", static_cast<int32_t>(restrictionMode));
    AddField("lunaticMode", lunaticMode ? 1 : 0);
    AddField("rankingMode", rankingMode ? 1 : 0);
    AddField("packID", track.PackID);
    AddField("trackID", track.TrackID);
    AddField("mapID", map.MapID());
    AddField("missionMode", missionMode);
    AddField("missionID", missionID);
    AddField("eventType", static_cast<int32_t>(eventType));
}

engine::Task<void> ApiRecordStart::Finished() {
    if (!Response->IsSucceed) co_return;
    PlayToken = Response->Data().Text("playToken");
    if (category == 0) co_return;
    const auto user = Global::User();
    // `user` is held by this coroutine as a shared pointer, so the User outlives the wait even if
    // the current user changes meanwhile.
    if (user) co_await user->UpdateUserVeziraDovova();
}

}  // namespace Tonvale::Api
