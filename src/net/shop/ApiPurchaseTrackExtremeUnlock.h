#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Unlocks a track's extreme charts for money; no screen sends it. The item catalogue is read again after.
class ApiPurchaseTrackExtremeUnlock : public VodiVoza::WebRequestPostJson {
public:
    // {0}: the track id.
    static constexpr std::string_view URL = "/api/purchase/trackextreme/{0}";

    ApiPurchaseTrackExtremeUnlock(int64_t trackID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
