#include "models/EventBanner.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

EventBanner::EventBanner(const JsonReader&) {}

}  // namespace Tonvale::Models
