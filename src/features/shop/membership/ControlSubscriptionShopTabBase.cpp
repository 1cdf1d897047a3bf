/*
 * Shows or hides a tab by switching its RectMain, and does nothing without one; both InitTab
 * versions finish at once, so awaiting them costs no wait.
 */
#include "features/shop/membership/ControlSubscriptionShopTabBase.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlSubscriptionShopTabBase::OpenTab() {
    if (RectMain) RectMain->SetActive(true);
}

void ControlSubscriptionShopTabBase::CloseTab() {
    if (RectMain) RectMain->SetActive(false);
}

engine::Task<void> ControlSubscriptionShopTabBase::InitTab() { co_return; }

engine::Task<void> ControlSubsctiptionShopTabVovireBenefits::InitTab() { co_return; }

}  // namespace Tonvale::UI
