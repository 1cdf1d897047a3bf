#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Pays for one dark-moon random play. The chart is drawn on the client, so the form is empty; the price
// spent arrives as the reply's item changes.
class ApiDarkMoonRandomPlay : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkmoon/randomplay";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkMoonRandomPlay(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
