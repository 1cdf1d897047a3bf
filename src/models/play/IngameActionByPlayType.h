#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/play/IngameActionDecorationState.h"
#include "models/play/PlayType.h"

namespace Tonvale::Models {

class JsonReader;

// A stage action bound to a chart and a kind of play, possibly limited to listed targets.
class IngameActionByPlayType {
public:
    explicit IngameActionByPlayType(const JsonReader& node);

    int32_t IngameActionID = 0;
    int64_t MapID = 0;
    IngameActionDecorationState State = IngameActionDecorationState::UNRELEASED;
    std::string IngameActionKey;
    Models::PlayType PlayType = Models::PlayType();
    bool IsTargetExist = false;
    std::vector<int64_t> TargetIDs;
};

}  // namespace Tonvale::Models
