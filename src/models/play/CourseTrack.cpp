/*
 * Resolves a chart id in two steps, first to the chart in the current user's list, then through
 * its track id to the track that names the pack.
 */
#include "models/play/CourseTrack.h"

#include <string>

#include "models/account/RecordQueries.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

CourseTrack::CourseTrack(int64_t mapID) {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    const Map* map = user ? FirstOf(user->Maps, [&](const Map& m) { return m.MapID() == mapID; }) : nullptr;
    // No user and an unknown chart end here alike. `Fail` throws, so the code below may
    // dereference both `map` and `user`.
    if (map == nullptr) JsonReader::Fail("MapPk", "chart " + std::to_string(mapID) + " is not in the user's charts");
    MapID = map->MapID();
    TrackID = map->TrackID();
    Mode = map->Mode();
    const Track* track = FirstOf(user->Tracks, [&](const Track& t) { return t.TrackID == TrackID; });
    if (track == nullptr) JsonReader::Fail("TrackPk", "track " + std::to_string(TrackID) + " is not in the user's tracks");
    PackID = track->PackID;
}

}  // namespace Tonvale::Models
