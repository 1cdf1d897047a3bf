#include "ui/kit/widgets/ScreenMetrics.h"

#include "frame/Util.h"

namespace Tonvale::UI::ScreenMetrics {

float Width() { return Util::convertedWidth; }
float Height() { return Util::convertedHeight; }
bool IsPC() { return Util::IsPC(); }

}  // namespace Tonvale::UI::ScreenMetrics
