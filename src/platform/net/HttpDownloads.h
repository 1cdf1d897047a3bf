#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Texture;
}

namespace platform {

class HttpResponse;

// A downloaded body as an engine audio clip (OGG or WAV); empty when the download failed or the
// bytes are not audio.
std::shared_ptr<engine::AudioClip> ToAudioClip(const HttpResponse& response, std::string name);
// A downloaded body as an engine texture (PNG or JPEG); empty when the download failed or the bytes
// are not an image.
std::shared_ptr<engine::Texture> ToTexture(const HttpResponse& response, std::string name);

}  // namespace platform
