#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A character skill. Its other fields come with the rest of the character records.
class Skill {
public:
    explicit Skill(const JsonReader& node);

    // The skill counts only while the player holds this item.
    std::string SkillItemKey;
};

}  // namespace Tonvale::Models
