#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's purchase counts of each product.
class ApiUserProductListGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/userproduct";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserProductListGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::UserProduct> UserProducts;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
