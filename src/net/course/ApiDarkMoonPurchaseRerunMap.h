#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys a rerun chart of the dark moon; the price spent and the chart unlocked arrive as the reply's item
// changes.
class ApiDarkMoonPurchaseRerunMap : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkmoon/purchasererunmap";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDarkMoonPurchaseRerunMap(int64_t mapID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
