/*
 * Builds the address of one text file: content host, URL pattern, then the name encoded as a
 * single path segment.
 */
#include "features/songs/ApiDownloadText.h"

#include "engine/base/Format.h"
#include "net/ServerHosts.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

ApiDownloadText::ApiDownloadText(const std::string& fileName)
    : WebRequestGet(ServerHosts::ContentBaseUrl() + engine::Format(URL, platform::EncodePathSegment(fileName)), std::nullopt,
                    TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
