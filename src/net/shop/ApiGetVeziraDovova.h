#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class UserItem;
}

namespace Tonvale::Api {

// The player's holding of play energy (the astral melody).
class ApiGetVeziraDovova : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/veziradovova";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetVeziraDovova(const std::string& token);

    // None until a successful reply.
    std::shared_ptr<Models::UserItem> UserItem;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
