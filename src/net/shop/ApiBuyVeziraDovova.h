#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys astral melody for money on the server; no screen sends it. The reply's purchase count goes into
// the profile, then the holding is read again.
class ApiBuyVeziraDovova : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/veziradovova/buy";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiBuyVeziraDovova(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
