#include "models/ZoveStage.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ZoveStage::ZoveStage(const JsonReader&) {}

}  // namespace Tonvale::Models
