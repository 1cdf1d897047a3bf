#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"
#include "platform/Bytes.h"

namespace Tonvale::Api {

// The localisation patch that the initial information names: a CSV file from the content host, kept as
// it arrived. Its body is no envelope, and as a content download it raises no alert for that.
class ApiGetLocalizationEntry : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/asset/text/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    // The token stays on the API host: the content host never receives it.
    ApiGetLocalizationEntry(const std::string& fileName, std::optional<std::string> token);

    // The whole body of a successful reply; none before one and after a failed one.
    std::optional<platform::Bytes> LocalizationEntryData;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
