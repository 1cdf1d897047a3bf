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

// Draws a course's three maps from the chosen packs. The reply's day play count replaces the profile's
// even when the server asks for a refresh (the bonus period has ended), which leaves the maps unset.
class ApiDarkAreaDrawMaps : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkarea/draw/maps";
    static constexpr int32_t TimeoutSeconds = 30;

    // `mode`: the DifficultyMode; `userPlayCount`: the profile's day play count; `isAstralInject`: 0 or 1.
    ApiDarkAreaDrawMaps(std::span<const std::string> packs, int32_t mode, int32_t userPlayCount, int32_t isAstralInject,
                        const std::string& token);

    bool ShouldRefresh = false;
    int32_t AstralBonusIndex = 0;
    // In stage order.
    std::optional<std::vector<int64_t>> MapIDs;
    std::optional<std::vector<Models::CourseTrack>> CourseTracks;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
