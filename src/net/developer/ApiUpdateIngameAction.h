#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/play/IngameActionDecorationState.h"
#include "models/play/PlayType.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Changes one stage-action assignment of a chart: its state, action, play type and targets. A tool of the
// chart panel; the reply carries nothing the client reads.
class ApiUpdateIngameAction : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/map/update/{0}/ingameAction";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUpdateIngameAction(int32_t ingameActionID, Models::IngameActionDecorationState state, const std::string& ingameActionKey,
                          Models::PlayType playType, bool isTargetExist, const std::vector<int64_t>& targetList,
                          const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
