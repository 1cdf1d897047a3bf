#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadCachedFile.h"
#include "platform/Bytes.h"

namespace Tonvale::Api {

// The download of a localisation text file from the content host, sent without the user's token. It is
// always fetched from the host, and each download rewrites its copy in the persistent folder.
class ApiDownloadText : public ApiDownloadCachedFile {
public:
    static constexpr std::string_view URL = "/asset/text/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDownloadText(const std::string& fileName);

    // The file's bytes after a successful Send.
    platform::Bytes ByteData;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
