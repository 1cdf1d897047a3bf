#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"

namespace Tonvale::Api {

// The download of a text file from the content host; never cached.
class ApiDownloadText {
public:
    struct DownloadResponse {
        bool IsSucceed = false;
        int64_t ResponseCode = 0;
        std::vector<uint8_t> Bytes;
    };

    static constexpr std::string_view URL = "/asset/text/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDownloadText(std::string fileName);

    engine::Task<void> Send();

    DownloadResponse Response;

private:
    std::string fileName;
};

}  // namespace Tonvale::Api
