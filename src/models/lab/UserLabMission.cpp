#include "models/UserLabMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserLabMission::UserLabMission(const JsonReader&) {}

}  // namespace Tonvale::Models
