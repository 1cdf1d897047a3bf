#include "models/UserStickerInfo.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserStickerInfo::UserStickerInfo(const JsonReader&) {}

}  // namespace Tonvale::Models
