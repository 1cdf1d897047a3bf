/*
 * Builds the advert-funded rotation, either empty or from a JSON record with four track id lists
 * and an end date.
 */
#include "models/catalogue/AdPlayRotationSong.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Ends at the UTC time of construction, so the empty rotation is not open-ended.
AdPlayRotationSong::AdPlayRotationSong() : EndDate(engine::Clock::UtcNow()) {}

AdPlayRotationSong::AdPlayRotationSong(const JsonReader& node)
    : DefaultTrackIds(node.LongList("defaultTrackPks")),
      NewTrackIds(node.LongList("newTrackPks")),
      MiddleTrackIds(node.LongList("middleTrackPks")),
      FinalTrackIds(node.LongList("finalTrackPks")),
      EndDate(node.Date("endDate")) {}

}  // namespace Tonvale::Models
