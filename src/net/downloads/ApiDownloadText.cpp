/*
 * Fetches a text file as raw bytes, keeps them in ByteData and then has the persistent copy
 * written. An empty body counts as failed and is not kept in the cache.
 */
#include "net/downloads/ApiDownloadText.h"

#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadText::ApiDownloadText(const std::string& fileName)
    : ApiDownloadCachedFile(fileName, URL, std::string(), TimeoutSeconds, "text file", DownloadCacheFolder::NONE,
                            DownloadCacheFolder::PERSISTENT) {}

bool ApiDownloadText::IsSucceed() const { return Succeeded() && !ByteData.empty(); }

engine::Task<void> ApiDownloadText::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    ByteData.assign(body.begin(), body.end());
    co_await KeepOrDropCache(!ByteData.empty());
}

}  // namespace Tonvale::Api
