#include "models/lab/UserLabMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabMission::UserLabMission(const JsonReader&) {}

}  // namespace Tonvale::Models
