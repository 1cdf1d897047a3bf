#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Unlocks a story chapter; once it has succeeded, User holds the reloaded story-mode data.
class ApiUnlockZoveChapter : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/zove/chapter/{0}/unlock";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUnlockZoveChapter(int64_t chapterID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
