/*
 * Builds the editor's requests for tracks, packs and charts and handles their replies. Creations
 * go out as forms and updates as JSON bodies whose address takes its id from the record itself.
 * The gets store one parsed record. Track and chart changes then reload the user's lists, and do
 * nothing more when the reply failed or no user is present.
 */
#include "net/developer/ApiCatalogueEditRequests.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/developer/EditorRecordJson.h"

namespace Tonvale::Api {

ApiTrackGet::ApiTrackGet(int64_t trackID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, trackID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTrackGet::Finished() {
    if (!Response->IsSucceed) co_return;
    Track = Response->Data().Record<Models::Track>("track");
}

// The two ids share a type, so swapping them still compiles; the artist comes first, then the
// pack.
ApiTrackAdd::ApiTrackAdd(const std::string& title, int64_t artistID, int64_t packID, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("title", title);
    AddField("artistID", artistID);
    AddField("packID", packID);
}

ApiTrackSet::ApiTrackSet(const Models::Track& trackDetail, const std::string& token)
    : WebRequestPostJson(ApiUrl(engine::Format(URL, trackDetail.TrackID)), token, false) {
    SetJsonText(TrackJson(trackDetail));
}

engine::Task<void> ApiTrackSet::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // The chart refresh starts only after the track refresh has finished. Both go to the user
    // fetched above, even if the global user changes during the first wait.
    auto tracks = user->UpdateTracks();
    co_await tracks;
    auto maps = user->UpdateMaps();
    co_await maps;
}

ApiTrackDelete::ApiTrackDelete(int64_t trackID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, trackID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTrackDelete::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // Only the track list is reloaded here; unlike the track update, no chart refresh follows.
    auto tracks = user->UpdateTracks();
    co_await tracks;
}

ApiPackGet::ApiPackGet(int64_t packID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, packID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiPackGet::Finished() {
    if (!Response->IsSucceed) co_return;
    Pack = Response->Data().Record<Models::Pack>("pack");
}

// Title, constellation name and token are all strings, so the compiler does not catch a wrong
// order.
ApiPackAdd::ApiPackAdd(const std::string& title, const std::string& constellationName, const std::string& token, int64_t price)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("title", title);
    AddFieldText("constellationName", constellationName);
    AddField("price", price);
}

ApiPackSet::ApiPackSet(const Models::Pack& pack, const std::string& token)
    : WebRequestPostJson(ApiUrl(engine::Format(URL, pack.PackID)), token, false) {
    SetJsonText(PackJson(pack));
}

ApiMapSet::ApiMapSet(const Models::Map& map, const std::string& token)
    : WebRequestPostJson(ApiUrl(engine::Format(URL, map.MapID())), token, false) {
    SetJsonText(MapJson(map));
}

engine::Task<void> ApiMapSet::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // A chart update leaves the track list alone, so this one refresh is enough to show the edited
    // record.
    auto maps = user->UpdateMaps();
    co_await maps;
}

ApiUploadTrackMapBinary::ApiUploadTrackMapBinary(int64_t mapID, platform::Bytes data, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, mapID)), token, TimeoutSeconds, false) {
    // The bytes arrive by value and are moved on, so a caller that no longer needs them can move
    // them in.
    AddBinaryData("data", std::move(data));
}

}  // namespace Tonvale::Api
