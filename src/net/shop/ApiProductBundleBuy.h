#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys a product bundle with its in-game currency; its items reach the holdings through the reply's
// common keys.
class ApiProductBundleBuy : public VodiVoza::WebRequestPost {
public:
    // {0}: the bundle id.
    static constexpr std::string_view URL = "/api/productbundle/buy/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiProductBundleBuy(int32_t productBundleID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
