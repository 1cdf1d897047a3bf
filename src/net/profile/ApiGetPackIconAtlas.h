#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace engine {
class Texture;
}

namespace Tonvale::Api {

// The pack icon atlas from the content host: an image file, decoded into a texture.
class ApiGetPackIconAtlas : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/iconfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    // The token stays on the API host: the content host never receives it.
    ApiGetPackIconAtlas(const std::string& fileName, std::optional<std::string> token);

    // None until a reply that decodes as an image.
    std::shared_ptr<engine::Texture> Texture;

protected:
    engine::Task<void> Finished() override;

private:
    std::string fileName;
};

}  // namespace Tonvale::Api
