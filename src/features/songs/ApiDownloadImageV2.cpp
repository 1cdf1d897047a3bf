/*
 * Fetches a cover and decodes it into a texture; whether that decode worked decides if the cached
 * copy is kept or dropped.
 */
#include "features/songs/ApiDownloadImageV2.h"

#include <utility>

#include "engine/render/Texture.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadImageV2::ApiDownloadImageV2(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedFile(std::move(filename), URL, std::move(token), TimeoutSeconds, "cover") {}

bool ApiDownloadImageV2::IsSucceed() const { return Response && Response->IsSucceed && Texture; }

engine::Task<void> ApiDownloadImageV2::Finished() {
    // A failed reply leaves Texture null and the cache untouched.
    if (!Response->IsSucceed) co_return;
    Texture = engine::Texture::Decode(Response->BodyBytes(), filename);
    KeepOrDropCache(Texture != nullptr);
}

}  // namespace Tonvale::Api
