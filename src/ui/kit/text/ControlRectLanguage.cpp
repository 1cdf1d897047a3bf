#include "ui/kit/widgets/ControlRectLanguage.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Tonvale::UI {

void ControlRectLanguage::SetUIByLanguage() {
    const int32_t index = GetIndexBylanguageCode();
    for (std::size_t i = 0; i < RectList.size(); ++i)
        if (RectList[i]) RectList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) == index);
}

}  // namespace Tonvale::UI
