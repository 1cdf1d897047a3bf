#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's contribution to a cooperative event.
class UserAllPlayerCoopPointGatheringEvent {
public:
    explicit UserAllPlayerCoopPointGatheringEvent(const JsonReader& node);

    int32_t Point = 0;
    int32_t ReceiveRewardStep = 0;
    int32_t AllPlayerCoopPointGatehringEventID = 0;
};

}  // namespace Tonvale::Models
