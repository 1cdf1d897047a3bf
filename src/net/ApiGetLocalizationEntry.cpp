/*
 * Requests one text file from the content host by its name, encoded as a single path segment, and
 * keeps the body's bytes undecoded once the reply has succeeded.
 */
#include "net/ApiGetLocalizationEntry.h"

#include <utility>

#include "engine/base/Format.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

ApiGetLocalizationEntry::ApiGetLocalizationEntry(const std::string& fileName, std::optional<std::string> token)
    : WebRequestGet(ServerHosts::ContentBaseUrl() + engine::Format(URL, platform::EncodePathSegment(fileName)), std::move(token),
                    TimeoutSeconds, false) {}

engine::Task<void> ApiGetLocalizationEntry::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    // Copied out of the view, so the bytes do not depend on the response's buffer.
    LocalizationEntryData = platform::Bytes(body.begin(), body.end());
}

}  // namespace Tonvale::Api
