/*
 * Builds the three genre requests and turns both list replies into byte ids through ReadGenreIDs.
 * The two getters set PlainReply when built, and their Finished hands the reply's JSON body to
 * that reader; a failed reply leaves GenreIDs as it was. The setter packs its ids into one binary
 * part.
 */
#include "net/developer/ApiGenreRequests.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

std::optional<std::vector<uint8_t>> ReadGenreIDs(const Models::JsonReader& body) {
    if (!body.IsArray()) return std::nullopt;
    std::vector<uint8_t> ids;
    ids.reserve(body.Size());
    for (const Models::JsonReader& element : body.Each()) {
        int64_t id = 0;
        // One bad element rejects the whole list: [3, 256] gives none, where the cast alone would
        // turn 256 into id 0. An empty array gives an empty list, which is not the same as none.
        if (!element.AsInteger(id) || id < 0 || id > 255) return std::nullopt;
        ids.push_back(static_cast<uint8_t>(id));
    }
    return ids;
}

ApiGenreGetList::ApiGenreGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {
    PlainReply = true;
}

engine::Task<void> ApiGenreGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    GenreIDs = ReadGenreIDs(Response->BodyJson());
}

ApiTrackGenreGetList::ApiTrackGenreGetList(int64_t trackID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, trackID)), token, TimeoutSeconds, false) {
    PlainReply = true;
}

engine::Task<void> ApiTrackGenreGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    GenreIDs = ReadGenreIDs(Response->BodyJson());
}

ApiTrackGenreSetList::ApiTrackGenreSetList(int64_t trackID, const std::vector<uint8_t>& genreIDs, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, trackID)), token, TimeoutSeconds, false) {
    platform::Bytes bytes;
    bytes.reserve(genreIDs.size());
    for (const uint8_t id : genreIDs) bytes.push_back(id);
    AddBinaryData("genreIDs", std::move(bytes));
}

}  // namespace Tonvale::Api
