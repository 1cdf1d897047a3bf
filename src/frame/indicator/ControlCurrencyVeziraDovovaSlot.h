#pragma once

#include <cstdint>
#include <utility>

#include "frame/indicator/ControlCurrencySlotBase.h"
#include "ui/kit/text/TextFromValue.h"

namespace Tonvale::UI {

// The play energy slot: the regenerating count over its maximum, without easing, and the time to the
// next unit.
class ControlCurrencyVeziraDovovaSlot : public ControlCurrencySlotBase {
public:
    engine::Ref<CRichText> TextRemainTime;

    // Counts nothing: settled at every call.
    bool UpdateItemAmount() override;
    void Setup(VodiVoza::UI::MultiPurposeItem) override {}
    // Opens the energy purchase unless it is open already.
    void OnClickObtain();

protected:
    void Awake() override;

private:
    void SetActiveRemainTime(bool value);

    // Held and most, and the seconds to the next unit, as last shown.
    TextFromValue<std::pair<int64_t, int64_t>> amountShown;
    TextFromValue<int64_t> remainShown;
    engine::Task<void> OpenBuyVeziraDovova();
};

}  // namespace Tonvale::UI
