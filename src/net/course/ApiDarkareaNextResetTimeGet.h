#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The end of the current astral bonus period and the day's course play count, both kept in User.
class ApiDarkareaNextResetTimeGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/darkarea/nextresettime";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkareaNextResetTimeGet(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
