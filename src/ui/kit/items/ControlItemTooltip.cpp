#include "ui/kit/items/ControlItemTooltip.h"

#include <string>

#include "features/gacha/items/ItemHelper.h"
#include "models/items/RewardItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

void NameItemTooltip(const engine::Ref<CRichText>& title, const engine::Ref<CRichText>& name, const std::string& key) {
    if (title) title->SetText(ItemHelper::GetRewardItemCategoryNameString(key));
    if (name) name->SetText(ItemHelper::GetRewardItemNameString(key));
}

}  // namespace

void ControlItemTooltip::SetTooltip(const ControlItem& item) { NameItemTooltip(TextTooltipTitle, TextTooltipName, item.RewardItemKey()); }

void ControlItemTooltip::SetTooltip(const Models::RewardItem& rewardItem) {
    NameItemTooltip(TextTooltipTitle, TextTooltipName, rewardItem.Key());
}

}  // namespace Tonvale::UI
