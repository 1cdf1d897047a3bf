#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys a lab product outright; the product under research goes to the profile and the owned product to the User.
class ApiLabProductBuy : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/lab/product/{0}/buy";
    static constexpr int32_t TimeoutSeconds = 30;

    // The id travels in the path only: the form is empty.
    ApiLabProductBuy(int64_t id, const std::string& token);

    // As the reply sent them; 0 until a successful reply.
    int64_t OnResearchLabProductID = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
