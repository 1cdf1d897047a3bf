#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/notices/Notice.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The released notices of the notice board.
class ApiNoticeGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/notice";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiNoticeGet(const std::string& token);

    // The released notices in reply order; unset until a successful reply.
    std::optional<std::vector<Models::Notice>> Notices;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
