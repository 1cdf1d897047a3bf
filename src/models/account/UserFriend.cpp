#include "models/account/UserFriend.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserFriend::UserFriend(const JsonReader&) {}

}  // namespace Tonvale::Models
