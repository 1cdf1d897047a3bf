#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tonvale {

// Names of the stage actions and of the stage decorations, and labels of the action steps.
class IngameActionHelper {
public:
    static constexpr std::string_view FIZZWICK_PANEL = "fizzwick_panel";
    static constexpr std::string_view SKYHOLLOW_TRANSITION = "skyhollow_transition";
    static constexpr std::string_view SKYHOLLOW_MOVEIMAGE = "skyhollow_moveimage";
    static constexpr std::string_view QUELVIN_PANEL = "quelvin_panel";
    static constexpr std::string_view SLIDE_COMMENT = "slide_comment";
    static constexpr std::string_view IDOL_EFFECT = "idol_effect";

    // Keys of the stage decorations, by IngameActionDecorationType.
    static constexpr std::string_view APRILFOOLSDAY_WRENMOSS = "aprilfoodsday_wrenmoss";
    static constexpr std::string_view APRILFOOLSDAY_GGONSAE = "aprilfoodsday_ggonsae";
    static constexpr std::string_view APRILFOOLSDAY_ZAVUDOVIZI = "aprilfoodsday_zavudovizi";
    static constexpr std::string_view APRILFOOLSDAY_EARLYBIRD = "aprilfoodsday_earlybird";
    static constexpr std::string_view MILK = "milk";
    static constexpr std::string_view SUPERVISOR_REZI = "supervisor_rezi";
    static constexpr std::string_view SUPERVISOR_REZI_LAST = "supervisor_rezi_last";

    // The asset name of an IngameActionType value; an undefined type logs an error and gives "".
    static std::string GetIngameActionName(int32_t assetType);
    // The member name of step `paramB` of an action type ("TRIGGER_SPIN_LEFT" for 3, 1); a step the type does
    // not define gives its decimal digits; an undefined type logs an error and gives "".
    static std::string GetIngameActionTypeString(int32_t assetType, int32_t paramB);
    // The number of steps of an action type; 0 for any other value.
    static int32_t GetIngameActionIndex(int32_t type);
    // The key of a decoration type; any other value logs an error and gives "".
    static std::string GetIngameActionDecorationName(int32_t type);
    // The decoration type of a key; any other key logs an error and gives 0.
    static int32_t GetIngameActionDecorationTypeFromKey(std::string_view key);
};

}  // namespace Tonvale
