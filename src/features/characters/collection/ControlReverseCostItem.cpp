/*
 * Fills one cost line from an UpdatedItem: its key picks the icon and looks up the current user's
 * holding, which is then set against the amount needed.
 */
#include "features/characters/collection/ControlReverseCostItem.h"

#include <algorithm>
#include <string>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/UpdatedItem.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlReverseCostItem::Setup(const Models::UpdatedItem& cost) {
    const std::string key = cost.Key().value_or(std::string());
    if (ImageIcon) ImageIcon->SetSprite(Util::GetSpriteItemIcon(key));
    const auto user = Global::User();
    const int64_t held = user ? user->GetItemAmount(key) : 0;
    if (TextAmount) {
        // With a cost of 5, holding 7 reads 5/5 and holding 3 reads 3/5.
        TextAmount->SetText(engine::Format("{0}/{1}", std::min(held, cost.Amount), cost.Amount));
        TextAmount->color = held < cost.Amount ? colorNotEnough : engine::Color::White();
    }
}

}  // namespace Tonvale::UI
