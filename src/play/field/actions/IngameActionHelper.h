#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tonvale {

// Names of the stage actions; for now only what the chart needs to list the assets a play loads.
class IngameActionHelper {
public:
    static constexpr std::string_view FIZZWICK_PANEL = "fizzwick_panel";
    static constexpr std::string_view SKYHOLLOW_TRANSITION = "skyhollow_transition";
    static constexpr std::string_view SKYHOLLOW_MOVEIMAGE = "skyhollow_moveimage";
    static constexpr std::string_view QUELVIN_PANEL = "quelvin_panel";
    static constexpr std::string_view SLIDE_COMMENT = "slide_comment";
    static constexpr std::string_view IDOL_EFFECT = "idol_effect";

    // The asset name of an IngameActionType value; an undefined type logs an error and gives "".
    static std::string GetIngameActionName(int32_t assetType);
};

}  // namespace Tonvale
