/*
 * Turns a finished reply into an engine audio clip or texture, handing the body to the decoder
 * only after a success check, so an error page is never decoded.
 */
#include "platform/net/HttpDownloads.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Logger.h"
#include "engine/render/Texture.h"
#include "platform/net/HttpResponse.h"

namespace platform {

namespace {
bool IsSuccess(const HttpResponse& response) {
    return !response.IsConnectionError() && response.Status >= 200 && response.Status < 300;
}
}  // namespace

std::shared_ptr<engine::AudioClip> ToAudioClip(const HttpResponse& response, std::string name) {
    if (!IsSuccess(response)) return nullptr;
    return engine::AudioClip::FromBytes(response.Body(), std::move(name));
}

std::shared_ptr<engine::Texture> ToTexture(const HttpResponse& response, std::string name) {
    if (!IsSuccess(response)) return nullptr;
    return engine::Texture::Decode(response.Body(), std::move(name));
}

}  // namespace platform
