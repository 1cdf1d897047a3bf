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

void ControlCurrencyFragmentSlot::UpdateItemAmount() {
    if (!IsSlotActive()) return;
    SetUIItemAmount(TextItemAmount.Get(), fragmentEasing.get());
    SetUIItemAmount(TextFragmentHardAmount.Get(), fragmentHardEasing.get());
}

void ControlCurrencyFragmentSlot::SetActiveFragmentHard(bool value) {
    isShowFragmentHard = value;
    if (RectFragmentHard) RectFragmentHard->GetGameObject().SetActive(value);
}

void ControlCurrencyFragmentSlot::OnClickObtain() { OpenCurrencyShop("none"); }

}  // namespace Tonvale::UI
