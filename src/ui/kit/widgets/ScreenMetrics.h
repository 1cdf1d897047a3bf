#pragma once

namespace Tonvale::UI::ScreenMetrics {

// The reference screen the templates are made for.
inline constexpr float MobileDefaultWidth = 1280.0f;
inline constexpr float MobileDefaultHeight = 720.0f;
inline constexpr float DefalutRatio = 1.77f;

// The canvas size in reference units that the screen layout chose at start-up.
float Width();
float Height();
// The PC screen layout.
bool IsPC();

}  // namespace Tonvale::UI::ScreenMetrics
