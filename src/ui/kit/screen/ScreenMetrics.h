#pragma once

#include "frame/util/Util.h"

namespace Tonvale::UI::ScreenMetrics {

// The reference screen the templates are made for.
inline constexpr float MobileDefaultWidth = static_cast<float>(Util::MobileDefaultWidth);
inline constexpr float MobileDefaultHeight = static_cast<float>(Util::MobileDefaultHeight);
inline constexpr float DefalutRatio = Util::DefalutRatio;

// The canvas size in reference units that the screen layout chose at start-up.
float Width();
float Height();
// The PC screen layout.
bool IsPC();

}  // namespace Tonvale::UI::ScreenMetrics
