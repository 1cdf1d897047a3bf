#include "models/UserSuperBonusTrack.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserSuperBonusTrack::UserSuperBonusTrack(const JsonReader&) {}

}  // namespace Tonvale::Models
