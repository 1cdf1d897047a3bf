/*
 * Counts two holdings in one slot, each with its own easing and text; the slot is settled once
 * both are.
 */
#include "frame/indicator/ControlCurrencyFragmentSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlCurrencyFragmentSlot::Awake() {
    fragmentEasing = std::make_unique<CurrencyEasing>("fragment");
    fragmentHardEasing = std::make_unique<CurrencyEasing>("fragment.hard");
    SetActivePlus(true);
    SubscribeObtain([this] { OnClickObtain(); });
}

bool ControlCurrencyFragmentSlot::UpdateItemAmount() {
    if (!IsSlotActive()) return true;
    // Kept in a variable so that the hard amount is stepped in the same frame too; chaining the
    // two calls with && would hold it back until this one had settled.
    const bool fragmentSettled = SetUIItemAmount(TextItemAmount.Get(), fragmentEasing.get());
    return SetUIItemAmount(TextFragmentHardAmount.Get(), fragmentHardEasing.get()) && fragmentSettled;
}

void ControlCurrencyFragmentSlot::SetActiveFragmentHard(bool value) {
    isShowFragmentHard = value;
    if (RectFragmentHard) RectFragmentHard->GetGameObject().SetActive(value);
}

void ControlCurrencyFragmentSlot::OnClickObtain() { OpenCurrencyShop("none"); }

}  // namespace Tonvale::UI
