#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The story mode's chapters, parts and stages with the player's progress in each; User.UpdateZove sends it.
class ApiZoveGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/zove";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiZoveGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::ZoveChapter> ZoveChapters;
    Collection<Models::UserZoveChapter> UserZoveChapters;
    Collection<Models::ZovePart> ZoveParts;
    Collection<Models::UserZovePart> UserZoveParts;
    Collection<Models::ZoveStage> ZoveStages;
    Collection<Models::UserZoveStage> UserZoveStages;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
