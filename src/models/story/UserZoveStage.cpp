#include "models/UserZoveStage.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserZoveStage::UserZoveStage(const JsonReader&) {}

}  // namespace Tonvale::Models
