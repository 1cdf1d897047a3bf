/*
 * Downloads one named file from the content host, or reads it from a cache folder when a copy is
 * there. Send turns away bad names before any request; CreateLoomWebRequest then picks the source
 * and records it in IsCache and Url. KeepOrDropCache relies on both, so it belongs after the reply
 * has arrived and decoding was tried.
 */
#include "net/downloads/ApiDownloadCachedFile.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "frame/data/CacheHelper.h"
#include "frame/util/Log.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/Files.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

ApiDownloadCachedFile::ApiDownloadCachedFile(std::string filename, std::string_view urlFormat,
                                             std::optional<std::string> token, int32_t timeout, std::string_view what,
                                             DownloadCacheFolder readFrom, DownloadCacheFolder writeTo)
    : WebRequestGet(std::string(), std::move(token), timeout, false),
      filename(std::move(filename)),
      urlFormat(urlFormat),
      what(what),
      readFrom(readFrom),
      writeTo(writeTo) {
    // Set in the body because ContentUrl reads the members filename and urlFormat, which do not
    // exist yet when the base is built. In this body the plain name filename means the parameter,
    // already moved from.
    Url = ContentUrl();
}

std::string ApiDownloadCachedFile::ContentUrl() const {
    return ServerHosts::ContentBaseUrl() + engine::Format(urlFormat, platform::EncodePathSegment(filename));
}

engine::Task<void> ApiDownloadCachedFile::Send() {
    // A reason already in refusedBecause wins; the name check runs only when there is none.
    std::string refusal = refusedBecause;
    // An empty name stays inside its folder; any other name that is not one file name is refused.
    if (auto name = platform::Files::CheckFileName(filename); refusal.empty() && !filename.empty() && !name)
        refusal = name.ErrorMessage();
    if (!refusal.empty()) {
        Log::Error(what + " not fetched: " + refusal);
        platform::HttpResponse refused;
        refused.Error = platform::HttpError::BadRequest;
        refused.ErrorMessage = refusal;
        // A refusal is delivered as an ordinary BadRequest response with isDone set, so code that
        // looks at Response sees a failed request although nothing was sent.
        Response = std::make_shared<VodiVoza::WebResponse>(std::move(refused), Url, UseGZip);
        isDone = true;
        co_return;
    }
    co_await WebRequest::Send();
}

platform::HttpRequest ApiDownloadCachedFile::CreateLoomWebRequest() {
    // The source is chosen anew on each call, so a cached file that has been deleted since the
    // last call is no longer used.
    IsCache = false;
    if (readFrom != DownloadCacheFolder::NONE && !filename.empty()) {
        const std::string path = CachePath(readFrom, filename);
        IsCache = !path.empty() && platform::Files::Exists(path);
        if (IsCache) Url = "file://" + path;
    }
    if (!IsCache) Url = ContentUrl();
    return platform::HttpRequest::Get(Url);
}

std::string ApiDownloadCachedFile::CachePath(std::string_view filename) {
    return CachePath(DownloadCacheFolder::PERSISTENT, filename);
}

std::string ApiDownloadCachedFile::CachePath(DownloadCacheFolder folder, std::string_view filename) {
    switch (folder) {
        case DownloadCacheFolder::PERSISTENT: return Helper::CacheHelper::GetPersistantPath(filename);
        case DownloadCacheFolder::TEMPORARY: return Helper::CacheHelper::GetCachePath(filename);
        case DownloadCacheFolder::NONE: break;
    }
    // An empty path means no folder; callers test for it before they touch the disk.
    return {};
}

bool ApiDownloadCachedFile::Succeeded() const { return Response && Response->IsSucceed; }

// The argument tells whether the body decoded. A good body from the host is written to writeTo, a
// bad one from the cache is deleted from readFrom, and the other cases change nothing. Passing
// true requires Response to be set.
engine::Task<void> ApiDownloadCachedFile::KeepOrDropCache(bool decoded) {
    const bool fromHost = engine::strings::StartsWith(Url, "https://") || engine::strings::StartsWith(Url, "http://");
    if (decoded && !IsCache && fromHost && writeTo != DownloadCacheFolder::NONE && !filename.empty()) {
        const std::string path = CachePath(writeTo, filename);
        if (!path.empty()) {
            const platform::ByteView body = Response->BodyBytes();
            // The body is copied into a buffer of its own, so the write does not depend on the
            // response's memory while this task is suspended. A failed write is only logged, since
            // the download itself succeeded.
            const auto written = co_await platform::Files::WriteAllBytesOffFrame(path, platform::Bytes(body.begin(), body.end()));
            if (!written) Log::Error(what + " not cached: " + written.ErrorMessage());
        }
    }
    // Without the removal, the next request would find the same broken file and never reach the
    // host.
    if (!decoded && IsCache) {
        Log::Warning("the cached " + what + " does not decode; removed: " + filename);
        (void)platform::Files::Delete(CachePath(readFrom, filename));
    }
}

}  // namespace Tonvale::Api
