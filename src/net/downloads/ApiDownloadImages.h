#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadCachedFile.h"
#include "net/WebRequest.h"

namespace engine {
class Texture;
}

namespace Tonvale::Api {

// A picture of the content host, decoded into a texture, through the download cache of its member.
class ApiDownloadCachedImage : public ApiDownloadCachedFile {
public:
    static constexpr int32_t TimeoutSeconds = 180;

    // The decoded picture after a successful Send.
    std::shared_ptr<engine::Texture> Texture;
    bool IsSucceed() const;

protected:
    ApiDownloadCachedImage(std::string filename, std::string_view urlFormat, std::optional<std::string> token,
                           std::string_view what, DownloadCacheFolder readFrom, DownloadCacheFolder writeTo);

    engine::Task<void> Finished() override;
};

// A pack icon. An empty name is fetched but never written.
class ApiDownloadIcon : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/iconfiles/{0}";
    ApiDownloadIcon(std::string filename, std::optional<std::string> token);
};

// A lobby event banner, kept in the temporary cache folder.
class ApiDownloadEventBannerCacheImage : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/eventbanner/{0}";
    ApiDownloadEventBannerCacheImage(std::string filename, std::optional<std::string> token);
};

// A notice image, kept in the temporary cache folder.
class ApiDownloadNoticeCacheImage : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/notice/{0}";
    ApiDownloadNoticeCacheImage(std::string filename, std::optional<std::string> token);
};

// A picture of the content host's sprite folder.
class ApiDownloadAssetImage : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/asset/sprite/{0}";
    ApiDownloadAssetImage(std::string filename, std::optional<std::string> token);
};

// An illustration: always fetched, then kept in the persistent folder (a named file only).
class ApiDownloadIllust : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/illustfiles/{0}";
    ApiDownloadIllust(std::string filename, std::optional<std::string> token);
};

// A picture at a whole URL, sent without the user's token; never cached.
class ApiDownloadImage : public VodiVoza::WebRequestGet {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDownloadImage(std::string url);

    std::shared_ptr<engine::Texture> Texture;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
