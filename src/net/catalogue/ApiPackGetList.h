#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Every pack of the catalogue, read again on its own.
class ApiPackGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/pack";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiPackGetList(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Pack> Packs;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
