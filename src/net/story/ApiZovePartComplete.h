#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Completes a story part at its price. The caller reloads the items, the astral melody and the story mode.
class ApiZovePartComplete : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/zove/part/{0}/complete";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiZovePartComplete(int64_t zovePartID, const std::string& token);

protected:
    // The reply's data is not read.
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
