#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's record of one birthday entry; no reply carries it yet.
class UserBirthday {
public:
    explicit UserBirthday(const JsonReader& node);

    int32_t UserBirthdayID = 0;
    int32_t BirthdayID = 0;
};

}  // namespace Tonvale::Models
