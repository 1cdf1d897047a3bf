#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class DarkAreaRecord;
}

namespace Tonvale::Api {

// The player's best course run; none when the reply has none.
class ApiDarkAreaBestRecord : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/darkarea/bestrecord/v2";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkAreaBestRecord(const std::string& token);

    // None until a successful reply, and when the player has no record.
    std::shared_ptr<Models::DarkAreaRecord> DarkAreaBestRecord;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
