/*
 * Binds the shared cached-image download to the "/covfiles/{0}" path and the "cover" log label,
 * with the persistent folder both read and written.
 */
#include "net/downloads/ApiDownloadImageV2.h"

#include <utility>

namespace Tonvale::Api {

ApiDownloadImageV2::ApiDownloadImageV2(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "cover", DownloadCacheFolder::PERSISTENT,
                             DownloadCacheFolder::PERSISTENT) {}

}  // namespace Tonvale::Api
