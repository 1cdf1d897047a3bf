/*
 * Binds one slot to a changing item. Setup looks the key up in the user's catalogue, restarts the
 * easing, starts the icon load and, for a temporary item, works out the seconds left. From then on
 * Update runs the countdown and UpdateItemAmount counts the amount. The bar activates the slot
 * before it calls Setup, since Setup may hide it again.
 */
#include "frame/indicator/ControlCurrencyMultiPurposeSlot.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlCurrencyMultiPurposeSlot::Awake() {
    remainTimeFormat = Util::GetRemainTimeFormat(false);
    SubscribeObtain([this] { OnClickObtain(); });
}

void ControlCurrencyMultiPurposeSlot::SetActiveExpireDate(bool value) {
    if (RectExpireDate) RectExpireDate->GetGameObject().SetActive(value);
}

void ControlCurrencyMultiPurposeSlot::Setup(VodiVoza::UI::MultiPurposeItem item) {
    currentMultiPurposeItem = std::move(item);
    // Done before the lookup, so the early return below leaves no label of the previous item
    // switched on.
    SetActiveExpireDate(false);
    // Held to the end of Setup because catalogued points into this user's item list.
    const auto user = Global::User();
    const Models::Item* catalogued = user ? FirstOf(user->Items, [&](const Models::Item& candidate) {
        return candidate.Key == currentMultiPurposeItem.Key;
    }) : nullptr;
    if (!catalogued) {
        Log::Error("해당 아이템이 없습니다 : {0}", currentMultiPurposeItem.Key);
        GetGameObject().SetActive(false);
        return;
    }
    // A reused slot counts up from 0 again.
    if (MultiPurposeItemEasing) MultiPurposeItemEasing->ResetEasing(currentMultiPurposeItem.Key);
    else MultiPurposeItemEasing = std::make_unique<CurrencyEasing>(currentMultiPurposeItem.Key);
    // A new key is not among the sources the bar compares; raising the counter makes its next
    // comparison differ, so the new item gets drawn.
    NoteChange();
    VodiVoza::LoomTaskExtension::Run(LoadItemIcon(currentMultiPurposeItem.Key), VodiVoza::LoomTaskLevel::LEVEL_0);
    SetActivePlus(CanMoveObtainTarget(*catalogued));
    if (currentMultiPurposeItem.IsTemporary) {
        // Zero or negative for a date already reached, in which case the next Update hides the
        // label.
        expireRemainTime = (currentMultiPurposeItem.ExpireDate - engine::Clock::UtcNow()).TotalSeconds();
        SetActiveExpireDate(true);
    } else {
        SetActiveExpireDate(false);
    }
}

engine::Task<void> ControlCurrencyMultiPurposeSlot::LoadItemIcon(std::string itemKey) {
    engine::Ref<ControlCurrencyMultiPurposeSlot> self = this;
    // The member has the same name as its class, hence the UI:: qualifier on the type.
    engine::Ref<UI::ControlAddressableImageLoader> loader = ControlAddressableImageLoader;
    if (!loader) co_return;
    // Hosted on the loader, so a load still running when the slot goes away ends with it.
    engine::TaskHandle load = loader->StartTask(loader->LoadImageFromRewardItem(Models::RewardItem(std::move(itemKey), 1)));
    co_await load;
    // The slot may have gone during the wait, so self is tested again before its icon is touched.
    if (self && self->ImageItemIcon) self->ImageItemIcon->SetNativeMaxSize(MaxIconSize);
}

void ControlCurrencyMultiPurposeSlot::Update() {
    if (!currentMultiPurposeItem.IsTemporary) return;
    // Tested before the subtraction: with 0.01 seconds left and a frame of 0.02 the count drops to
    // -0.01, and the following frame hides the label. Clearing IsTemporary ends the countdown,
    // while the slot goes on showing the item.
    if (expireRemainTime <= 0.0) {
        currentMultiPurposeItem.IsTemporary = false;
        SetActiveExpireDate(false);
        return;
    }
    expireRemainTime -= engine::Time::DeltaTime();
    const engine::TimeSpan remain = engine::TimeSpan::FromSeconds(expireRemainTime);
    if (TextExpireDate)
        TextExpireDate->SetText(engine::Format(remainTimeFormat, remain.Days(), remain.Hours(),
                                               remain.Minutes(), remain.Seconds()));
}

bool ControlCurrencyMultiPurposeSlot::UpdateItemAmount() {
    return !IsSlotActive() || SetUIItemAmount(TextItemAmount.Get(), MultiPurposeItemEasing.get());
}

void ControlCurrencyMultiPurposeSlot::OnClickObtain() { ShowItemTooltip(currentMultiPurposeItem.Key); }

}  // namespace Tonvale::UI
