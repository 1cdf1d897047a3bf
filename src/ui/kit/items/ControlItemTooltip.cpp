/*
 * Writes the category name and item name of a reward key into two labels, whether the key comes
 * from a slot or from a reward.
 */
#include "ui/kit/items/ControlItemTooltip.h"

#include <string>

#include "frame/routes/Routes.h"
#include "models/items/RewardItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

// Either label may be unassigned. The lookups need just the key, which lets both overloads share
// this.
void NameItemTooltip(const engine::Ref<CRichText>& title, const engine::Ref<CRichText>& name, const std::string& key) {
    if (title) title->SetText(Routes::RewardItemCategoryName(key));
    if (name) name->SetText(Routes::RewardItemName(key));
}

}  // namespace

void ControlItemTooltip::SetTooltip(const ControlItem& item) { NameItemTooltip(TextTooltipTitle, TextTooltipName, item.RewardItemKey()); }

void ControlItemTooltip::SetTooltip(const Models::RewardItem& rewardItem) {
    NameItemTooltip(TextTooltipTitle, TextTooltipName, rewardItem.Key());
}

}  // namespace Tonvale::UI
