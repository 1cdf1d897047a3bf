/*
 * Counts open loading requests, shows the overlay while there are some and picks the indicator by
 * type.
 */
#include "ui/kit/widgets/ControlLoading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI {

void ControlLoading::SetLoading(bool OnOff, LoadingType Type, bool force) {
    // Clamping at 0 absorbs a surplus hide, so the next show still gives 1.
    if (force)
        LoadingCount = OnOff ? 1 : 0;
    else
        LoadingCount = std::max(LoadingCount + (OnOff ? 1 : -1), 0);
    GetGameObject().SetActive(LoadingCount > 0);
    if (!OnOff) return;
    for (std::size_t i = 0; i < RectLoading.size(); ++i)
        if (RectLoading[i]) RectLoading[i]->GetGameObject().SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(Type));
}

}  // namespace Tonvale::UI
