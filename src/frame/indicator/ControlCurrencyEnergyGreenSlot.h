#pragma once

#include <memory>

#include "frame/indicator/ControlCurrencySlotBase.h"
#include "frame/indicator/CurrencyEasing.h"

namespace Tonvale::UI {

// The green energy slot; a tap shows the item's tooltip.
class ControlCurrencyEnergyGreenSlot : public ControlCurrencySlotBase {
public:
    std::unique_ptr<CurrencyEasing> greenEnergyEasing;

    bool UpdateItemAmount() override;
    void Setup(VodiVoza::UI::MultiPurposeItem) override {}
    void OnClickObtain();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
