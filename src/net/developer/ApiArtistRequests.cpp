/*
 * Reads and edits artists through four requests. The two gets store what they parse only from a
 * succeeded reply, while the new artist goes out as a form and the update as a JSON body.
 */
#include "net/developer/ApiArtistRequests.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/developer/EditorRecordJson.h"

namespace Tonvale::Api {

ApiArtistGetList::ApiArtistGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiArtistGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    Artists = Response->Data().Records<Models::Artist>("artists");
}

// The id takes the place of {0}, so artist 12 is fetched from "/api/artist/12".
ApiArtistGet::ApiArtistGet(int64_t artistID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, artistID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiArtistGet::Finished() {
    if (!Response->IsSucceed) co_return;
    Artist = Response->Data().Record<Models::Artist>("artist");
}

ApiArtistAdd::ApiArtistAdd(const std::string& name, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("name", name);
}

// The id in the address comes from the same record that fills the body, so a caller cannot pass a
// mismatched pair.
ApiArtistSet::ApiArtistSet(const Models::Artist& artist, const std::string& token)
    : WebRequestPostJson(ApiUrl(engine::Format(URL, artist.ArtistID())), token, false) {
    SetJsonText(ArtistJson(artist));
}

}  // namespace Tonvale::Api
