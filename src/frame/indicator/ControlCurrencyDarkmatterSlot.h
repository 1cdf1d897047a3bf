#pragma once

#include <memory>

#include "frame/indicator/ControlCurrencySlotBase.h"
#include "frame/indicator/CurrencyEasing.h"

namespace Tonvale::UI {

// The dark matter slot.
class ControlCurrencyDarkmatterSlot : public ControlCurrencySlotBase {
public:
    std::unique_ptr<CurrencyEasing> darkmatterEasing;

    bool UpdateItemAmount() override;
    void Setup(VodiVoza::UI::MultiPurposeItem) override {}
    // Opens the currency shop at the dark matter offers.
    void OnClickObtain();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
