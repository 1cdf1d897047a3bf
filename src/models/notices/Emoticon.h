#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// An emoticon of the play with a friend.
class Emoticon {
public:
    explicit Emoticon(const JsonReader& node);

    int32_t EmoticonID = 0;
    // The emoticon's item key.
    std::string EmoticionItemKey;
};

}  // namespace Tonvale::Models
