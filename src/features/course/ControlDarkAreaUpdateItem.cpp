/*
 * Draws one reward icon: it finds the sprite by item key, sizes it and shows one of two amount
 * labels.
 */
#include "features/course/ControlDarkAreaUpdateItem.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlDarkAreaUpdateItem::InitItem(const std::string& itemKey, int64_t amount, bool isMy) {
    if (ImageItem) {
        ImageItem->SetSprite(Theme::Picture(engine::Format("sprite/itemicon/itemicon_{0}", itemKey)));
        const float side = isMy ? isMySize : isNotMySize;
        if (auto* rect = ImageItem->GetRectTransform()) rect->SetSizeDelta({side, side});
    }
    const std::string text = engine::Format("{0}", amount);
    // Both labels get the text and an explicit on or off state, so an icon used again for another
    // band does not keep the wrong label showing.
    if (TextAmountMy) {
        TextAmountMy->GetGameObject().SetActive(isMy);
        TextAmountMy->SetText(text);
    }
    if (TextAmountNormal) {
        TextAmountNormal->GetGameObject().SetActive(!isMy);
        TextAmountNormal->SetText(text);
    }
}

}  // namespace Tonvale::UI
