#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A skin of the player; no reply carries it.
class UserSkin {
public:
    explicit UserSkin(const JsonReader& node);
    UserSkin(int64_t userSkinID, int64_t skinID, std::string skinString);

    int64_t UserSkinID = 0;
    // The same "pk" as UserSkinID.
    int64_t SkinID = 0;
    std::string SkinString;
};

}  // namespace Tonvale::Models
