#pragma once

// What the play-start requests take: the chart, its track and the play's kind, rules and event.
#include "models/events/EventType.h"
#include "models/play/PlayType.h"
#include "net/WebRequest.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"

namespace Tonvale::Models {
class Map;
class Track;
}  // namespace Tonvale::Models
