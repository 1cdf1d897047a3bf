#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "models/notices/NoticeBannerBase.h"

namespace Tonvale::Models {

class JsonReader;

// A lobby event banner with its display window.
class EventBanner : public NoticeBannerBase {
public:
    explicit EventBanner(const JsonReader& node);

    int32_t Order = 0;
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
    // The template of a CUSTOM_PREFAB banner.
    std::string PrefabKey;
    bool IsShowRemainTime = false;
};

}  // namespace Tonvale::Models
