#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// A group of shop products, possibly sold only for a period.
class ProductGroup {
public:
    explicit ProductGroup(const JsonReader& node);

    // Always when not time-limited; otherwise from OpenDate to CloseDate, both included.
    bool IsReleased() const;

    int32_t ProductGroupID = 0;
    std::string Key;
    bool IsTimeLimited = false;
    // Only for a time-limited group; UTC.
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
};

}  // namespace Tonvale::Models
