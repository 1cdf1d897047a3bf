/*
 * Searches the static pointer list that the buttons share; removing an id that is not in it does
 * nothing.
 */
#include "ui/kit/widgets/ButtonManager.h"

#include <algorithm>

namespace Tonvale {

void ButtonManager::RemovePointerID(int32_t id) {
    auto found = std::find(PointIdList.begin(), PointIdList.end(), id);
    if (found != PointIdList.end()) PointIdList.erase(found);
}

bool ButtonManager::IsContainsPointer(int32_t id) {
    return std::find(PointIdList.begin(), PointIdList.end(), id) != PointIdList.end();
}

}  // namespace Tonvale
