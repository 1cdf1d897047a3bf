#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Every product of the shop.
class ApiProductListGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/product";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiProductListGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Product> Products;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
