// A reply to one of the content editor's requests: the first byte picks the request, the second the status, the
// rest is the body. The request's own reader runs on it as its Send would run it: a record that does not read fails
// the reply with RecordReadError and nothing else; what was read is kept as the reply gave it, the editor's record
// bodies written from it carry the same values, and a metadata reply that does not read whole changes nothing.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/core/Task.h"
#include "models/catalogue/Artist.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/developer/ApiArtistRequests.h"
#include "net/developer/ApiCatalogueEditRequests.h"
#include "net/developer/ApiCreatIngameAction.h"
#include "net/developer/ApiDiagnostics.h"
#include "net/developer/ApiGenreRequests.h"
#include "net/developer/ApiGetMetadata.h"
#include "net/developer/ApiMapGetListForOffline.h"
#include "net/developer/ApiPackGetListForOffline.h"
#include "net/developer/ApiTrackGetListForOffline.h"
#include "net/developer/EditorRecordJson.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "platform/net/HttpResponse.h"
#include "support/RecordNodes.h"

namespace fuzz::EditorReply {

namespace {

using namespace Tonvale;
using nlohmann::json;

// Run picks an entry with the low two bits of the second input byte, so the table has to keep four
// entries. A status byte of 2 gives 404.
constexpr int64_t Statuses[] = {200, 201, 404, 500};
// A local file's reply: read as the request reads its own, but never alerting or restarting the game.
constexpr const char* Url = "file:///fuzz/editor.json";

// The request with its reader in reach.
template <class Request>
struct Probe : Request {
    using Request::Request;
    // True when the reply read; false when a record failed it, as Send fails it.
    bool Read(const platform::HttpResponse& http) {
        // The response has to be in place before Finished runs, since this stands in for the
        // sending. It is built with the request's own UseGZip and PlainReply, so each body is
        // unpacked and read the way that request expects.
        this->Response = std::make_shared<VodiVoza::WebResponse>(http, Url, this->UseGZip, this->PlainReply, false);
        const engine::TaskHandle reading = engine::Run(this->Finished());
        // Nothing here drives a waiting task, so a reader that suspended would never finish; it
        // must be done when Run returns.
        Require(reading.IsDone(), "a reply is read at once");
        if (reading.Outcome() == engine::TaskOutcome::Completed) return true;
        try {
            // Only RecordReadError is caught. An exception of any other type leaves Read and the
            // whole run, which is how the rule that a reader fails with nothing else is enforced.
            std::rethrow_exception(reading.Exception());
        } catch (const Models::RecordReadError& error) {
            Require(!error.Reason().empty() && error.Reason().size() <= 200, "a failure says why, in a bounded excerpt");
        }
        return false;
    }
};

json Written(const std::string& text) {
    // With exceptions off, malformed text parses to a discarded value. That is not an object, so
    // it fails the next check instead of throwing.
    const json node = json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(node.is_object(), "an editor body is a JSON object");
    return node;
}

void CheckArtist(const Models::Artist& artist) {
    const json node = Written(Api::ArtistJson(artist));
    Require(node["ArtistID"] == artist.ArtistID() && node["Name"] == artist.Name, "an artist is written as it was read");
}

void CheckTrack(const Models::Track& track) {
    const json node = Written(Api::TrackJson(track));
    Require(node["TrackID"] == track.TrackID && node["Title"] == track.Title && node["TrackItemKey"] == track.TrackItemKey &&
                node["PackID"] == track.PackID && node["AudioFileName"] == track.AudioFileName && node["Duration"] == track.Duration,
            "a track is written as it was read");
    // The rule runs one way: null is accepted only for an artist with id 0 and no name, while an
    // empty artist written as an object passes the other branch.
    if (node["Artist"].is_null()) {
        Require(track.Artist.ArtistID() == 0 && track.Artist.Name.empty(), "only an empty artist is written as null");
    } else {
        Require(node["Artist"]["ArtistID"] == track.Artist.ArtistID() && node["Artist"]["Name"] == track.Artist.Name,
                "a track's artist is written as it was read");
    }
}

void CheckPack(const Models::Pack& pack) {
    const json node = Written(Api::PackJson(pack));
    // A pack without an item key has to be written with null there, not with an empty string, so
    // that the two stay distinct.
    Require(node["PackID"] == pack.PackID && node["Title"] == pack.packTitle && node["Order"] == pack.Order &&
                (pack.PackItemKey ? node["PackItemKey"] == *pack.PackItemKey : node["PackItemKey"].is_null()),
            "a pack is written as it was read");
}

void CheckMap(const Models::Map& map) {
    const json node = Written(Api::MapJson(map));
    Require(node["MapID"] == map.MapID() && node["TrackID"] == map.TrackID() && node["Mode"] == map.Mode() &&
                node["Difficulty"] == map.Difficulty() && node["MapFileName"] == map.MapFileName(),
            "a chart is written as it was read");
}

template <class Record, class Check>
void CheckEach(const Collection<Record>& records, Check check) {
    // No collection at all is allowed, and differs from an empty one: a reply can be read without
    // yielding a list.
    if (!records) return;
    for (const Record& record : *records) check(record);
}

// One record the editor opens: written as it was read.
template <class Request, class Record, class Check>
void ReadOne(const platform::HttpResponse& http, std::optional<Record> Request::*record, Check check) {
    // The member pointer names both the request type and the field its reader fills. Probe derives
    // from the request, so the pointer applies to it directly.
    Probe<Request> request(1, "tok");
    // A reply can read without error and still hold no record, so the field is tested before it is
    // opened.
    if (request.Read(http) && request.*record) check(*(request.*record));
}

// A list of the offline export: each record written as it was read, none kept from a failed reply.
template <class Request, class Record, class Check>
void ReadList(const platform::HttpResponse& http, Collection<Record> Request::*list, Check check) {
    Probe<Request> request("tok");
    // Records read before the one that failed must not stay behind, or an export could take part
    // of a list for the whole.
    if (request.Read(http)) CheckEach(request.*list, check);
    else Require(!(request.*list), "a failed reply keeps no records");
}

// Every element of the plain reply is an id from 0 to 255, in order, or none is kept.
void CheckGenres(const std::optional<std::vector<uint8_t>>& ids, const VodiVoza::WebResponse& reply) {
    if (!ids) return;
    // The raw body is parsed again here, apart from the request's own reader, to give an
    // independent measure of what it kept.
    const json body = json::parse(reply.BodyBytes().begin(), reply.BodyBytes().end(), nullptr, false);
    Require(body.is_array() && body.size() == ids->size(), "every genre of the reply is kept");
    // Compared as JSON numbers, so an id that was narrowed is caught: 256 cut down to 0 would not
    // equal the 256 in the body.
    for (std::size_t i = 0; i < ids->size(); ++i) Require(body[i] == (*ids)[i], "a genre keeps its id");
}

// Members a reply would never hold, to see that one that does not read changes none of them.
void MarkMetadata(Api::MetadataValues& values) {
    // MetadataMarked tests for these same values, so the two functions have to change together.
    values.DarkAreaDrawMoneyType = "kept";
    values.DarkAreaRedrawPrice = -12345;
    values.UniqueRewards = {"kept"};
    values.AstralBoostStepLimit = -7;
    values.MaxFriendCount = -9;
}

// MembershipPack and NewPackReleasesList get no mark. They are expected to be still empty, as they
// are in a new request before its reply is read.
bool MetadataMarked(const Api::MetadataValues& values) {
    return values.DarkAreaDrawMoneyType == "kept" && values.DarkAreaRedrawPrice == -12345 && values.UniqueRewards.size() == 1 &&
           values.UniqueRewards[0] == "kept" && values.AstralBoostStepLimit == -7 && values.MaxFriendCount == -9 &&
           !values.MembershipPack && values.NewPackReleasesList.empty();
}

// The order is part of the input format, because the first byte of an input is one of these
// values. A kind added anywhere but just before KindCount changes what existing inputs mean, and
// KindCount has to stay last to be the count.
enum Kind : uint8_t { ArtistList, ArtistOne, TrackOne, PackOne, Genres, TrackGenres, Metadata, OfflineMaps, OfflinePacks, OfflineTracks, StageActions, GzipTest, KindCount };

void ReadReply(uint8_t kind, const platform::HttpResponse& http) {
    // The remainder gives every first byte a request: with 12 kinds, byte 14 reads as TrackOne.
    switch (kind % KindCount) {
    case ArtistList: {
        Probe<Api::ApiArtistGetList> request("tok");
        if (!request.Read(http)) return Require(!request.Artists, "a failed reply keeps no artists");
        if (request.Artists)
            for (const auto& artist : *request.Artists) CheckArtist(artist);
        return;
    }
    case ArtistOne:
        return ReadOne(http, &Api::ApiArtistGet::Artist, CheckArtist);
    case TrackOne:
        return ReadOne(http, &Api::ApiTrackGet::Track, CheckTrack);
    case PackOne:
        return ReadOne(http, &Api::ApiPackGet::Pack, CheckPack);
    case Genres: {
        Probe<Api::ApiGenreGetList> request("tok");
        // The response is the one Read has just made, so the ids are compared with the very body
        // they came from.
        if (request.Read(http)) CheckGenres(request.GenreIDs, *request.Response);
        return;
    }
    case TrackGenres: {
        Probe<Api::ApiTrackGenreGetList> request(1, "tok");
        if (request.Read(http)) CheckGenres(request.GenreIDs, *request.Response);
        return;
    }
    case Metadata: {
        Probe<Api::ApiGetMetadata> request("tok");
        // The marks go in before the read, so that any member written by a reader that then fails
        // shows up as a lost mark.
        MarkMetadata(request);
        const bool read = request.Read(http);
        // Two cases must leave the marks: a record that failed the read, and a reply that was read
        // but reports no success.
        if (!read || !request.Response->IsSucceed) Require(MetadataMarked(request), "a metadata reply that does not read changes nothing");
        if (read && request.MembershipPack) CheckPack(*request.MembershipPack);
        return;
    }
    case OfflineMaps:
        return ReadList(http, &Api::ApiMapGetListForOffline::Maps, CheckMap);
    case OfflinePacks:
        return ReadList(http, &Api::ApiPackGetListForOffline::Packs, CheckPack);
    case OfflineTracks:
        return ReadList(http, &Api::ApiTrackGetListForOffline::Tracks, CheckTrack);
    case StageActions: {
        Probe<Api::ApiCreatIngameAction> request(1, "k", {0, 3}, "tok");
        if (!request.Read(http)) Require(!request.IngameActionByPlayTypes, "a failed reply keeps no stage actions");
        return;
    }
    case GzipTest: {
        Probe<Api::ApiGZipTest> request;
        // The outcome is not needed, because the rule below holds for a failed reply as well as
        // for one that was read.
        request.Read(http);
        Require(!request.IsSame || request.Released, "the check compares only a text that was unpacked");
        return;
    }
    default:
        return;
    }
}

// The wrapper that the seeds use for all but the genre lists, which are plain arrays. State 0 goes
// with the replies meant to succeed; the failing seed writes its own text with state 9.
std::string Envelope(const json& data) { return json{{"state", 0}, {"message", ""}, {"data", data}}.dump(); }
// Metadata travels as a string inside the envelope: the JSON text, compressed, then Base64.
std::string Zipped(const json& data) { return platform::Base64::Encode(platform::Gzip::Compress(data.dump())); }
// The inverse of the split in Run: one byte of kind, one of status, then the body. The braces
// build a string of exactly two characters, so a zero byte is kept. Status 0 picks 200.
std::string Seed(Kind kind, const std::string& body, uint8_t status = 0) { return std::string{static_cast<char>(kind), static_cast<char>(status)} + body; }

}  // namespace

void Run(Input data) {
    // Both leading bytes are required; the body after them may be empty.
    if (data.size() < 2) return;
    platform::HttpResponse http;
    http.Status = Statuses[data[1] & 3];
    http.BodyBuffer().assign(data.begin() + 2, data.end());
    ReadReply(data[0], http);
}

std::vector<std::string> Seeds() {
    const json artist = {{"pk", 3}, {"name", "Aria & Co"}};
    // The track carries an artist so that its check can reach the branch for one that is not null.
    const json track = tests::nodes::Track({{"pk", 5}, {"title", "Five"}, {"Artist", artist}});
    const json pack = tests::nodes::Pack({{"pk", 8}, {"title", "Lyra"}});
    const json map = tests::nodes::Map({{"pk", 7}, {"TrackPk", 5}});
    const json metadata = tests::nodes::Metadata({{"challengeAlbumReward", {{"THUMB", {json::array(), json::array()}}, {"MULTI", {json::array()}}}},
                                                  {"uniqueRewards", {"a"}},
                                                  {"maxFriends", 9}});
    const json actions = {{"ingameActionByPlayTypes",
                           {{{"pk", 7}, {"MapPk", 40}, {"state", 0}, {"ingameActionKey", "idol_effect"}, {"playType", 0},
                             {"isTargetExist", false}, {"targetPks", json::array()}},
                            {{"pk", 8}, {"MapPk", 40}, {"state", 1}, {"ingameActionKey", "idol_effect"}, {"playType", 3},
                             {"isTargetExist", true}, {"targetPks", {11, 12}}}}}};
    // One successful reply for each kind, so that every reader is reached from the start, and last
    // a refused artist list with status 404 and null data.
    return {
        Seed(ArtistList, Envelope({{"artists", {artist, {{"pk", 4}, {"name", "\uD55C"}}}}})),
        Seed(ArtistOne, Envelope({{"artist", artist}})),
        Seed(TrackOne, Envelope({{"track", track}})),
        Seed(PackOne, Envelope({{"pack", pack}})),
        Seed(Genres, "[0,3,255]"),
        Seed(TrackGenres, "[]"),
        Seed(Metadata, Envelope(Zipped(metadata))),
        Seed(OfflineMaps, Envelope({{"maps", {map}}})),
        Seed(OfflinePacks, Envelope({{"packs", {pack}}})),
        Seed(OfflineTracks, Envelope({{"tracks", {track}}})),
        Seed(StageActions, Envelope(actions)),
        Seed(GzipTest, Envelope({{"testoriginal", "abc"}, {"testgzip", platform::Base64::Encode(platform::Gzip::Compress("abc"))}})),
        Seed(ArtistList, R"({"state":9,"message":"no","data":null})", 2),
    };
}

std::vector<std::string> Generated() {
    // The same deep nesting is put in three places: as a whole plain body, inside the data of an
    // envelope, and inside compressed metadata, where it appears only after unpacking. The texts
    // are joined by hand because Envelope and Zipped would take the nested text as a JSON string
    // and quote it.
    const std::string nested = NestedArrays(60000);
    return {Seed(Genres, nested), Seed(ArtistList, R"({"state":0,"message":"","data":{"artists":)" + nested + "}}"),
            Seed(Metadata, Envelope(platform::Base64::Encode(platform::Gzip::Compress("{\"darkArea\":" + nested + "}"))))};
}

}  // namespace fuzz::EditorReply
