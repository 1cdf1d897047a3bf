/*
 * Mirrors the base page mapping, so page 0 is at position 1.
 */
#include "ui/kit/scroll/UIExtendScrollViewFitConstel.h"

namespace Tonvale::UI::Extend {

float UIExtendScrollViewFitConstel::PageAt(float position, int32_t pages) const {
    const auto last = static_cast<float>(pages - 1);
    // With 5 pages, position 0.75 gives 4 - 3 = page 1, and PageTarget(1) returns 0.75.
    return last - position * last;
}

float UIExtendScrollViewFitConstel::PageTarget(int32_t page, int32_t pages) const {
    // One page sits at the bottom.
    if (pages == 1) return 0.0f;
    return 1.0f - static_cast<float>(page) / static_cast<float>(pages - 1);
}

}  // namespace Tonvale::UI::Extend
