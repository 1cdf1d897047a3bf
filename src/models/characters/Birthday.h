#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

enum class BirthdayState : int32_t { UNRELEASED = 0, RELEASED = 1 };

// A character's birthday entry; no reply carries it yet.
class Birthday {
public:
    explicit Birthday(const JsonReader& node);

    int32_t ID = 0;
    std::string RootCharacterKey;
    BirthdayState State = BirthdayState::UNRELEASED;
};

}  // namespace Tonvale::Models
