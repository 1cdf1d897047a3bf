/*
 * Turns artist, map, pack and track records into compact JSON text for the content editor. Each
 * public function fills an ordered object and passes it to Text, the one place where text is
 * produced. Keys come out in the order they are assigned, so moving a line changes the output.
 */
#include "net/developer/EditorRecordJson.h"

#include <nlohmann/json.hpp>

#include "models/catalogue/Artist.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"

namespace Tonvale::Api {

namespace {

using Json = nlohmann::ordered_json;

// Gives an enum's number in the enum's own underlying type, so no value is narrowed on the way
// into the JSON.
template <class E>
auto Number(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// Shared by ArtistJson and TrackJson, so an artist has the same shape alone and inside a track.
Json ArtistNode(const Models::Artist& artist) {
    Json node = Json::object();
    node["ArtistID"] = artist.ArtistID();
    node["Name"] = artist.Name;
    return node;
}

// An indent of -1 keeps everything on one line, and false leaves non-ASCII letters as UTF-8
// instead of escaping them. The replace handler writes U+FFFD for invalid UTF-8, where the
// library's default would throw and lose the whole record.
std::string Text(const Json& node) { return node.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ArtistJson(const Models::Artist& artist) { return Text(ArtistNode(artist)); }

std::string MapJson(const Models::Map& map) {
    Json node = Json::object();
    node["MapID"] = map.MapID();
    node["MapFileName"] = map.MapFileName();
    node["MapItemKey"] = map.MapItemKey();
    node["TrackID"] = map.TrackID();
    node["Mode"] = map.Mode();
    node["Difficulty"] = map.Difficulty();
    node["IsSpeedChange"] = map.IsSpeedChange();
    node["State"] = Number(map.State());
    node["IsRelease"] = map.IsRelease();
    node["IsDarkMoonChart"] = map.IsDarkMoonChart();
    return Text(node);
}

std::string PackJson(const Models::Pack& pack) {
    Json node = Json::object();
    node["PackID"] = pack.PackID;
    node["Title"] = pack.packTitle;
    // A pack without an item key still gets the key, with null as its value. Both branches are
    // spelled as Json because the conditional needs one common type.
    node["PackItemKey"] = pack.PackItemKey ? Json(*pack.PackItemKey) : Json(nullptr);
    node["IsReleased"] = pack.IsReleased();
    node["State"] = Number(pack.State);
    node["PackCategory"] = Number(pack.PackCategory);
    node["PackFilterCategory"] = pack.PackFilterCategory;
    node["Order"] = pack.Order;
    node["PackLabelColor"] = pack.PackLabelColor;
    node["ReleaseDate"] = pack.ReleaseDate.ToString("o");
    node["IconAtlasPositionID"] = pack.IconAtlasPositionID;
    return Text(node);
}

std::string TrackJson(const Models::Track& track) {
    Json node = Json::object();
    node["TrackID"] = track.TrackID;
    node["TrackItemKey"] = track.TrackItemKey;
    node["Title"] = track.Title;
    // Either part is enough to count as an artist: id 0 with a name, or id 7 with an empty name,
    // is written as an object.
    const bool hasArtist = track.Artist.ArtistID() != 0 || !track.Artist.Name.empty();
    node["Artist"] = hasArtist ? ArtistNode(track.Artist) : Json(nullptr);
    node["PackID"] = track.PackID;
    node["DurationSeconds"] = track.DurationSeconds;
    node["State"] = Number(track.State);
    node["IsRelease"] = track.IsRelease();
    node["StageNum"] = track.StageNum;
    node["ThumbnailFileName"] = track.ThumbnailFileName;
    node["CoverFileName"] = track.CoverFileName;
    node["AudioFileName"] = track.AudioFileName;
    node["AudioPreviewFileName"] = track.AudioPreviewFileName;
    node["MidiFileName"] = track.MidiFileName;
    node["Duration"] = track.Duration;
    node["Column"] = track.Column;
    return Text(node);
}

}  // namespace Tonvale::Api
