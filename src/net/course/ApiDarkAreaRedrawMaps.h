#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/play/CourseTrack.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Draws a course's maps again, after the player paid the redraw; the day play count is left alone.
class ApiDarkAreaRedrawMaps : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkarea/redraw/maps";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDarkAreaRedrawMaps(std::span<const std::string> packs, int32_t mode, int32_t isAstralInject, const std::string& token);

    int32_t AstralBonusIndex = 0;
    std::optional<std::vector<int64_t>> MapIDs;
    std::optional<std::vector<Models::CourseTrack>> CourseTracks;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
