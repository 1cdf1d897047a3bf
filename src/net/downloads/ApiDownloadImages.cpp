/*
 * Downloads pictures and decodes them into textures. The cached base decodes the reply in
 * Finished, and the outcome then decides whether the cached copy is kept or dropped. Its
 * subclasses here only choose a path, a log label and the folders to read from and write to.
 * ApiDownloadImage stands apart: it takes a whole URL and has no cache step.
 */
#include "net/downloads/ApiDownloadImages.h"

#include <utility>

#include "engine/render/Texture.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

namespace {
constexpr DownloadCacheFolder kImagePersistent = DownloadCacheFolder::PERSISTENT;
constexpr DownloadCacheFolder kImageTemporary = DownloadCacheFolder::TEMPORARY;
}  // namespace

ApiDownloadCachedImage::ApiDownloadCachedImage(std::string filename, std::string_view urlFormat,
                                               std::optional<std::string> token, std::string_view what,
                                               DownloadCacheFolder readFrom, DownloadCacheFolder writeTo)
    : ApiDownloadCachedFile(std::move(filename), urlFormat, std::move(token), TimeoutSeconds, what, readFrom, writeTo) {}

// A file that arrived but did not decode counts as failed, because Texture is then null.
bool ApiDownloadCachedImage::IsSucceed() const { return Succeeded() && Texture; }

engine::Task<void> ApiDownloadCachedImage::Finished() {
    if (!Response->IsSucceed) co_return;
    Texture = engine::Texture::Decode(Response->BodyBytes(), filename);
    // A null texture is passed on as false, so a broken cached copy is removed instead of failing
    // again on later requests.
    co_await KeepOrDropCache(Texture != nullptr);
}

ApiDownloadIcon::ApiDownloadIcon(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "pack icon", kImagePersistent, kImagePersistent) {}

ApiDownloadEventBannerCacheImage::ApiDownloadEventBannerCacheImage(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "event banner", kImageTemporary, kImageTemporary) {}

ApiDownloadNoticeCacheImage::ApiDownloadNoticeCacheImage(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "notice image", kImageTemporary, kImageTemporary) {}

ApiDownloadAssetImage::ApiDownloadAssetImage(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "sprite", kImagePersistent, kImagePersistent) {}

// Reading from NONE sends each request to the host, while the write still renews the persistent
// copy.
ApiDownloadIllust::ApiDownloadIllust(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedImage(std::move(filename), URL, std::move(token), "illustration", DownloadCacheFolder::NONE,
                             kImagePersistent) {}

ApiDownloadImage::ApiDownloadImage(std::string url) : WebRequestGet(std::move(url), std::nullopt, TimeoutSeconds, false) {}

// Response is tested for null first, so this can be asked before a reply has come.
bool ApiDownloadImage::IsSucceed() const { return Response && Response->IsSucceed && Texture; }

engine::Task<void> ApiDownloadImage::Finished() {
    if (!Response->IsSucceed) co_return;
    Texture = engine::Texture::Decode(Response->BodyBytes(), Url);
}

}  // namespace Tonvale::Api
