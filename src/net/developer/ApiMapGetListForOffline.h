#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The maps list of the offline export: every map the developers package for an offline start.
class ApiMapGetListForOffline : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/map/foroffline";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMapGetListForOffline(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Map> Maps;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
