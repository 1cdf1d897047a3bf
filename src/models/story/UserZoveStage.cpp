#include "models/story/UserZoveStage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZoveStage::UserZoveStage(const JsonReader&) {}

}  // namespace Tonvale::Models
