#include "ui/kit/widgets/ScreenMetrics.h"

#include "frame/Util.h"

namespace Tonvale::UI::ScreenMetrics {

float Width() { return Util::convertedWidth; }
float Height() { return Util::convertedHeight; }
// The frame keeps no PC layout flag yet; the mobile layout is the only one.
bool IsPC() { return false; }

}  // namespace Tonvale::UI::ScreenMetrics
