/*
 * Turns on the layout at the language's index and the others off. With two layouts, "jp" has index
 * 2 and hides both.
 */
#include "ui/kit/text/ControlRectLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI {

void ControlRectLanguage::SetUIByLanguage() {
    const int32_t index = GetIndexBylanguageCode();
    for (std::size_t i = 0; i < RectList.size(); ++i)
        if (RectList[i]) RectList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) == index);
}

}  // namespace Tonvale::UI
