#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The download of a text file from the content host; never cached. The reply's bytes are the file.
class ApiDownloadText : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/asset/text/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDownloadText(const std::string& fileName);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
