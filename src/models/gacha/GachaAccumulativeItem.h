#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An accumulative lottery reward; the server element carries nothing it reads.
class GachaAccumulativeItem {
public:
    explicit GachaAccumulativeItem(const JsonReader& node);
};

}  // namespace Tonvale::Models
