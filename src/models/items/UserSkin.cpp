/*
 * Builds a skin either from a JSON node or from given values, whose text is moved in to spare a
 * copy.
 */
#include "models/items/UserSkin.h"

#include <utility>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserSkin::UserSkin(const JsonReader& node)
    : UserSkinID(node.Long("pk")), SkinID(node.Long("pk")), SkinString(node.Text("amount")) {}

UserSkin::UserSkin(int64_t userSkinID, int64_t skinID, std::string skinString)
    : UserSkinID(userSkinID), SkinID(skinID), SkinString(std::move(skinString)) {}

}  // namespace Tonvale::Models
