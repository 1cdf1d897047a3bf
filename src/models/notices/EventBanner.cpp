#include "models/notices/EventBanner.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

EventBanner::EventBanner(const JsonReader&) {}

}  // namespace Tonvale::Models
