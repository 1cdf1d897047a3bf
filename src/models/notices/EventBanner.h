#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A lobby event banner. Stored whole; its fields come with the rest of the game data records.
class EventBanner {
public:
    explicit EventBanner(const JsonReader& node);
};

}  // namespace Tonvale::Models
