#pragma once

#include <memory>

#include "frame/indicator/ControlCurrencySlotBase.h"
#include "frame/indicator/CurrencyEasing.h"

namespace Tonvale::UI {

// The fragment slot; its sub-slot shows the hard fragments where a screen asks for them.
class ControlCurrencyFragmentSlot : public ControlCurrencySlotBase {
public:
    engine::Ref<engine::RectTransform> RectFragmentHard;
    engine::Ref<CRichText> TextFragmentHardAmount;
    std::unique_ptr<CurrencyEasing> fragmentEasing;
    std::unique_ptr<CurrencyEasing> fragmentHardEasing;
    bool isShowFragmentHard = false;

    // Both amounts ease whether or not the sub-slot shows.
    bool UpdateItemAmount() override;
    void Setup(VodiVoza::UI::MultiPurposeItem) override {}
    void SetActiveFragmentHard(bool value);
    // Opens the currency shop.
    void OnClickObtain();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
