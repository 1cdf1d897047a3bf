#include "models/items/UserStickerInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserStickerInfo::UserStickerInfo(const JsonReader&) {}

}  // namespace Tonvale::Models
