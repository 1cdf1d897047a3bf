#include "models/story/ZoveStage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ZoveStage::ZoveStage(const JsonReader&) {}

}  // namespace Tonvale::Models
