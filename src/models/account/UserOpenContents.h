#pragma once

#include <string>
#include <utility>

namespace Tonvale::Models {

class JsonReader;

// One content the player has opened, by its key.
class UserOpenContents {
public:
    explicit UserOpenContents(const JsonReader& node);
    explicit UserOpenContents(std::string openContents) : OpenContents(std::move(openContents)) {}

    std::string OpenContents;
};

}  // namespace Tonvale::Models
