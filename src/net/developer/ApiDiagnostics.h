#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// One numbered request of a request-loss run; a success writes its number to the debug log. An empty
// token sends no token header.
class ApiLossTest : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/test/loss/{0}/{1}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiLossTest(int32_t testNum, int32_t number, const std::string& token);

    int32_t TestNum = 0;
    int32_t Num = 0;

protected:
    engine::Task<void> Finished() override;
};

// The server's gzip-and-base64 text: a success logs the original, the encoded and the unpacked text and
// whether the first and the last are equal ("True" or "False").
class ApiGZipTest : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/test/gzip";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGZipTest();

    // The unpacked text; none when the reply failed or did not unpack.
    std::optional<std::string> Released;
    bool IsSame = false;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
