/*
 * Downloads an icon atlas by file name from the content host and keeps it as a texture.
 */
#include "net/profile/ApiGetPackIconAtlas.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/net/HttpDownloads.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

// The name is encoded as a single path segment, so a slash or a space in it cannot alter the path.
ApiGetPackIconAtlas::ApiGetPackIconAtlas(const std::string& fileName, std::optional<std::string> token)
    : WebRequestGet(ServerHosts::ContentBaseUrl() + engine::Format(URL, platform::EncodePathSegment(fileName)), std::move(token),
                    TimeoutSeconds, false),
      fileName(fileName) {}

engine::Task<void> ApiGetPackIconAtlas::Finished() {
    if (!Response->IsSucceed) co_return;
    // The texture gets the plain name, not the encoded one.
    Texture = platform::ToTexture(Response->LoomWebRequest, fileName);
}

}  // namespace Tonvale::Api
