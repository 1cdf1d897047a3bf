#pragma once

#include <string_view>

#include "features/story/assets/ControlStoryImage.h"

namespace Tonvale::UI {

// The itchlight: a story image whose first picture also brightens ("remain_effect") and swells
// ("come_effect").
class ControlItchlight : public ControlStoryImage {
public:
    static constexpr std::string_view REMAIN_EFFECT = "remain_effect";
    static constexpr std::string_view COME_EFFECT = "come_effect";

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
};

}  // namespace Tonvale::UI
