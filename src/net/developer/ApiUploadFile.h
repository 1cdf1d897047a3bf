#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Uploads one local file as the multipart part "data". The file is read once, when the request is
// built, so every attempt posts the same bytes. A file that cannot be read leaves ReadFailure set:
// the caller must not send such a request, which would post nothing in its place.
class ApiUploadFile : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    // Why the file could not be read; none when its bytes are in the request.
    std::optional<std::string> ReadFailure;

protected:
    ApiUploadFile(std::string url, const std::string& filePath, const std::string& token);
    engine::Task<void> Finished() override { co_return; }
};

class ApiUploadCoverFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/track/cov/{0}";
    ApiUploadCoverFile(int64_t trackID, const std::string& filePath, const std::string& token);
};

class ApiUploadMp3File : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/track/aud/{0}";
    ApiUploadMp3File(int64_t trackID, const std::string& filePath, const std::string& token);
};

class ApiUploadPreviewFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/track/aud/preview/{0}";
    ApiUploadPreviewFile(int64_t trackID, const std::string& filePath, const std::string& token);
};

class ApiUploadMidiFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/track/midi/{0}";
    ApiUploadMidiFile(int64_t trackID, const std::string& filePath, const std::string& token);
};

class ApiUploadIconFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/pack/icon/{0}";
    ApiUploadIconFile(int64_t packID, const std::string& filePath, const std::string& token);
};

// The key and the file name are two path segments, each percent-encoded on its own.
class ApiUploadTextFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/asset/text/{0}/{1}";
    ApiUploadTextFile(const std::string& key, const std::string& fileName, const std::string& filePath, const std::string& token);
};

class ApiUploadPackAssetFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/asset/sprite/{0}";
    ApiUploadPackAssetFile(const std::string& fileName, const std::string& filePath, const std::string& token);
};

class ApiUploadAOSBundleFile : public ApiUploadFile {
public:
    static constexpr std::string_view URL = "/api/file/asset/bundle/Android/{0}";
    ApiUploadAOSBundleFile(const std::string& fileName, const std::string& filePath, const std::string& token);
};

}  // namespace Tonvale::Api
