/*
 * Counts the held dark matter toward its new amount through the base class's easing step and opens
 * the currency shop on a tap; a hidden slot reports itself settled.
 */
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"

#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlCurrencyDarkmatterSlot::Awake() {
    darkmatterEasing = std::make_unique<CurrencyEasing>("darkmatter");
    SetActivePlus(true);
    SubscribeObtain([this] { OnClickObtain(); });
}

bool ControlCurrencyDarkmatterSlot::UpdateItemAmount() {
    return !IsSlotActive() || SetUIItemAmount(TextItemAmount.Get(), darkmatterEasing.get());
}

void ControlCurrencyDarkmatterSlot::OnClickObtain() { OpenCurrencyShop("currency_darkmatter"); }

}  // namespace Tonvale::UI
