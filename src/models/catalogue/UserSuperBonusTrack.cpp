#include "models/catalogue/UserSuperBonusTrack.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserSuperBonusTrack::UserSuperBonusTrack(const JsonReader&) {}

}  // namespace Tonvale::Models
