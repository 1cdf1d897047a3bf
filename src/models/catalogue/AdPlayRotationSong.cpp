#include "models/catalogue/AdPlayRotationSong.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AdPlayRotationSong::AdPlayRotationSong() : EndDate(engine::Clock::UtcNow()) {}

AdPlayRotationSong::AdPlayRotationSong(const JsonReader& node)
    : DefaultTrackIds(node.LongListOr("defaultTrackIds")),
      NewTrackIds(node.LongListOr("newTrackIds")),
      MiddleTrackIds(node.LongListOr("middleTrackIds")),
      FinalTrackIds(node.LongListOr("finalTrackIds")),
      EndDate(node.DateOr("endDate")) {}

}  // namespace Tonvale::Models
