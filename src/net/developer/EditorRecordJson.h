#pragma once

#include <string>

namespace Tonvale::Models {
class Artist;
class Map;
class Pack;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::Api {

// The content editor's record bodies: one key per readable property of the record, named as the
// property and in its order, computed properties included; no indentation.
std::string ArtistJson(const Models::Artist& artist);
// IsRelease is the chart's release check as the signed-in user's unlocks give it now.
std::string MapJson(const Models::Map& map);
// Title carries the stored title, so an update keeps the pack's own name.
std::string PackJson(const Models::Pack& pack);
// An empty artist (no id, no name) is written as null.
std::string TrackJson(const Models::Track& track);

}  // namespace Tonvale::Api
