#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "net/WebRequest.h"

namespace engine {
class Texture;
}

namespace Tonvale::Api {

// The download of the pack icon atlas from the content host, decoded as a texture; never cached.
class ApiGetPackIconAtlas : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/iconfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetPackIconAtlas(const std::string& fileName, std::optional<std::string> token);

    // The decoded atlas after a successful Send.
    std::shared_ptr<engine::Texture> Texture;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;

private:
    std::string fileName;
};

}  // namespace Tonvale::Api
