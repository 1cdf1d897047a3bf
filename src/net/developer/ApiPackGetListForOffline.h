#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The packs list of the offline export: every pack the developers package for an offline start.
class ApiPackGetListForOffline : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/pack/foroffline";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiPackGetListForOffline(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Pack> Packs;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
