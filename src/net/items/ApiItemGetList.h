#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The whole item catalogue.
class ApiItemGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/item";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiItemGetList(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Item> Items;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
