/*
 * Shows the regenerating energy as held over maximum, with a countdown to the next unit, and opens
 * the refill popup on a tap. Each update recomputes both from the user, the metadata and the
 * current time, so there is no easing and no count kept between frames. The two TextFromValue
 * members remember what was last shown.
 */
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"

#include <cstdint>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "frame/indicator/ControlIndicatorBase.h"
#include "frame/indicator/CurrencyEasing.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlCurrencyVeziraDovovaSlot::Awake() {
    SetActivePlus(false);
    SubscribeObtain([this] { OnClickObtain(); });
}

void ControlCurrencyVeziraDovovaSlot::SetActiveRemainTime(bool value) {
    if (TextRemainTime) TextRemainTime->GetGameObject().SetActive(value);
}

bool ControlCurrencyVeziraDovovaSlot::UpdateItemAmount() {
    const auto user = Global::User();
    const auto metaData = Global::MetaData();
    // Without a user or metadata the texts keep what they last showed.
    if (!IsSlotActive() || !user || !metaData) return true;
    CRichText* text = TextItemAmount.Get();
    if (user->IsGuest || !metaData->VeziraDovova) {
        SetActiveRemainTime(false);
        if (text) text->SetText("0");
        return true;
    }
    const int64_t held = user->GetVeziraDovova();
    const int64_t maxCount = metaData->VeziraDovova->VeziraDovovaMaxCount;
    const int32_t now = engine::MathUtil::TruncateToInt32(Util::GetUtcNowUnixTime().TotalSeconds());
    const std::optional<int64_t> remaining = VeziraDovovaRemainingSeconds(
        held, maxCount, user->GetItemRenewedDate("veziradovova"), metaData->VeziraDovova->VeziraDovovaRegenTime, now);
    // An empty result means there is no next unit to wait for, so the label is hidden rather than
    // set to 0.
    SetActiveRemainTime(remaining.has_value());
    if (remaining) remainShown.Write(TextRemainTime.Get(), *remaining, VeziraDovovaCountdownText);
    // The pair is the remembered value, so a new maximum changes the text even when the held count
    // stays the same.
    amountShown.Write(text, {held, maxCount}, [](const std::pair<int64_t, int64_t>& amount) {
        return engine::Format("{0}/{1}", Routes::ItemAmountText(amount.first), Routes::ItemAmountText(amount.second));
    });
    // Settled although the countdown runs on: the bar counts the current whole second among its
    // sources and so calls again when that second changes.
    return true;
}

void ControlCurrencyVeziraDovovaSlot::OnClickObtain() {
    if (IsCurrencyTouchBlocked() || ControlIndicatorBase::OpenLoginForGuest()) return;
    VodiVoza::LoomTaskExtension::Run(OpenBuyVeziraDovova(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlCurrencyVeziraDovovaSlot::OpenBuyVeziraDovova() {
    if (Routes::IsVeziraDovovaRefillOpen()) co_return;
    // The block lasts as long as the popup is awaited. The return above comes before it, so a
    // second tap neither sets nor clears the block of the first.
    Indicator::SetPreventTouchCurrency(true);
    auto popup = Routes::ShowVeziraDovovaRefillAndWait(false);
    co_await popup;
    Indicator::SetPreventTouchCurrency(false);
}

}  // namespace Tonvale::UI
