/*
 * Passes on Util's converted canvas size and PC check, read at each call.
 */
#include "ui/kit/screen/ScreenMetrics.h"

#include "frame/util/Util.h"

namespace Tonvale::UI::ScreenMetrics {

float Width() { return Util::convertedWidth; }
float Height() { return Util::convertedHeight; }
bool IsPC() { return Util::IsPC(); }

}  // namespace Tonvale::UI::ScreenMetrics
