#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The products sold for money, as a bare array rather than the envelope; no screen sends it.
class ApiPurchaseProductGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/purchase/product";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiPurchaseProductGetList(const std::string& token);

    // None until a successful reply.
    Collection<Models::Product> Products;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
