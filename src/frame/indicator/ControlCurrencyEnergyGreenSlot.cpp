#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"

#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlCurrencyEnergyGreenSlot::Awake() {
    greenEnergyEasing = std::make_unique<CurrencyEasing>("energy.green");
    SetActivePlus(false);
    SubscribeObtain([this] { OnClickObtain(); });
}

bool ControlCurrencyEnergyGreenSlot::UpdateItemAmount() {
    return !IsSlotActive() || SetUIItemAmount(TextItemAmount.Get(), greenEnergyEasing.get());
}

// The bar's touch block does not apply to the tooltip.
void ControlCurrencyEnergyGreenSlot::OnClickObtain() { ShowItemTooltip("energy.green"); }

}  // namespace Tonvale::UI
