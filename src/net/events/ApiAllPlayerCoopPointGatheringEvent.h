#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/UpdatedUserItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Models {
class AllPlayerCoopPointGatheringEventInfo;
}

namespace Tonvale::Api {

// The co-operative event's live information and the holdings that its reply changed.
class ApiAllPlayerCoopPointGatheringEvent : public VodiVoza::WebRequestPost {
public:
    // {0}: the event's id.
    static constexpr std::string_view URL = "/api/allPlayerCoopPointGatheringEvent/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiAllPlayerCoopPointGatheringEvent(int32_t eventID, const std::string& token);

    // None until a successful reply.
    std::shared_ptr<Models::AllPlayerCoopPointGatheringEventInfo> AllPlayerCoopPointGatheringEventInfo;
    // In reply order; empty when the reply has none.
    std::vector<Models::UpdatedUserItem> UpdatedUserItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
