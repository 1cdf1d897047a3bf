/*
 * Runs the currency part of the top bar: flags decide which fixed slots show, and the current
 * popup or scene decides which multi-purpose slots do. Update takes a snapshot of everything the
 * amounts depend on and redraws the slots only when it differs from the last one or a slot is
 * still counting. Slots that show, hide or change their item raise a shared counter in that
 * snapshot, which is how they ask for a redraw. Multi-purpose slots are hidden rather than
 * destroyed, and later requests take them over.
 */
#include "frame/indicator/ControlIndicatorCurrency.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyMultiPurposeSlot.h"
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void ShowCurrencyPiece(engine::GameObject* piece, VodiVoza::UI::IndicatorFlags flags, VodiVoza::UI::IndicatorFlags bit) {
    if (piece) piece->SetActive(VodiVoza::UI::HasFlag(flags, bit));
}

// A template because the fixed slots are held by their own types; an unset slot becomes null,
// which ShowCurrencyPiece skips.
template <class T>
engine::GameObject* CurrencyPieceObject(const engine::Ref<T>& slot) {
    return slot ? &slot->GetGameObject() : nullptr;
}

}  // namespace

void ControlIndicatorCurrency::Awake() {
    if (ButtonSetting)
        AddSubscription(ButtonSetting->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(OpenSetting(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

void ControlIndicatorCurrency::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    using VodiVoza::UI::IndicatorFlags;
    // Switches the whole part; the pieces below are still set one by one, so they are right when
    // the part shows again.
    GetGameObject().SetActive(VodiVoza::UI::HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR));
    ShowCurrencyPiece(CurrencyPieceObject(ControlCurrencyEnergyGreen), indicatorFlags, IndicatorFlags::CURRENCY_ENERGY_INDICATOR);
    ShowCurrencyPiece(CurrencyPieceObject(ControlCurrencyDarkmatter), indicatorFlags,
                      IndicatorFlags::VISIBLE_CURRENCY_DARK_MATTER_INDICATOR);
    ShowCurrencyPiece(CurrencyPieceObject(ControlCurrencyFragment), indicatorFlags, IndicatorFlags::VISIBLE_CURRENCY_FRAGMENT_INDICATOR);
    ShowCurrencyPiece(CurrencyPieceObject(ControlCurrencyVeziraDovova), indicatorFlags,
                      IndicatorFlags::VISIBLE_CURRENCY_ASTRAL_MELODY_INDICATOR);
    ShowCurrencyPiece(RectSetting.Get(), indicatorFlags, IndicatorFlags::VISIBLE_SETTING);
}

// Fading in and out play the same animation, forward at 1 and backward at -1. Without an animation
// the task ends at once, so a caller waiting for the fade is not held up.
engine::Task<void> ControlIndicatorCurrency::PlayCurrencyFade(float speed) {
    AnimationController* animation = AnimationCurrency.Get();
    if (!animation) co_return;
    co_await animation->Play(speed, "", true, nullptr);
}

bool ControlIndicatorCurrency::FadePlaying() {
    AnimationController* animation = AnimationCurrency.Get();
    return animation && animation->IsPlaying();
}

engine::Task<void> ControlIndicatorCurrency::AnimateFadeIn() { return PlayCurrencyFade(1.0f); }

engine::Task<void> ControlIndicatorCurrency::AnimateFadeOut() { return PlayCurrencyFade(-1.0f); }

engine::Task<void> ControlIndicatorCurrency::OpenSetting() {
    Indicator* bar = Indicator::singleton.Get();
    if ((bar && bar->IsPreventTouchSetting()) || Routes::IsVeziraDovovaRefillOpen() || Routes::IsSettingsOrCustomiseOpen())
        co_return;
    Routes::ShowSettings();
}

// Collects the values whose change calls for a redraw. The user and the lists go in as addresses,
// so a replaced list counts as a change; the guest flag and the energy limits are copied, so a
// change inside the same object is seen as well.
ControlIndicatorCurrency::AmountSources ControlIndicatorCurrency::ReadAmountSources(const User& user, const MetaData* metaData) {
    AmountSources sources;
    sources.user = &user;
    sources.items = user.Items.get();
    sources.holdings = user.UserItems.get();
    sources.guest = user.IsGuest;
    sources.metaData = metaData;
    if (metaData && metaData->VeziraDovova) {
        sources.energyMost = metaData->VeziraDovova->VeziraDovovaMaxCount;
        sources.energyRegenSeconds = metaData->VeziraDovova->VeziraDovovaRegenTime;
    }
    // The energy regenerates and its countdown runs by the whole second.
    sources.second = static_cast<int64_t>(std::floor(Util::GetUtcNowUnixTime().TotalSeconds()));
    sources.slotChanges = ControlCurrencySlotBase::Changes();
    return sources;
}

void ControlIndicatorCurrency::Update() {
    auto user = Global::User();
    // Until the login attempt has finished the slots keep what they show.
    if (!user || !user->IsLoginAttemptFinished) return;
    auto metaData = Global::MetaData();
    const AmountSources sources = ReadAmountSources(*user, metaData.get());
    // Both parts are needed: equal sources alone would freeze a count halfway, and settled slots
    // alone would miss a new holding.
    if (slotsSettled && sources == shownFrom) return;
    slotsSettled = UpdateCurrencySlot();
    // Read before the redraw: a slot that the redraw sets up or hides makes the next frame differ.
    shownFrom = sources;
    // Keeps the compared objects alive. Were they freed, a new list could get the address of the
    // old one and pass for unchanged.
    shownItems = user->Items;
    shownHoldings = user->UserItems;
    shownUser = std::move(user);
    shownMetaData = std::move(metaData);
}

void ControlIndicatorCurrency::OnDisable() {
    // Lets go of the lists and the user it last read; the next showing redraws.
    shownFrom = {};
    shownUser = shownItems = shownHoldings = shownMetaData = nullptr;
    // Forces the redraw even if the first snapshot after showing again should equal the empty one.
    slotsSettled = false;
}

bool ControlIndicatorCurrency::UpdateCurrencySlot() {
    bool settled = true;
    const auto update = [&](ControlCurrencySlotBase* slot) {
        // The slot is updated whatever the others returned, so one that is still counting does not
        // hold back the rest.
        if (slot && !slot->UpdateItemAmount()) settled = false;
    };
    update(ControlCurrencyFragment.Get());
    update(ControlCurrencyDarkmatter.Get());
    update(ControlCurrencyEnergyGreen.Get());
    update(ControlCurrencyVeziraDovova.Get());
    for (const engine::Ref<ControlCurrencySlotBase>& slot : ControlMultiPurposeSlotList)
        if (slot && slot->GetGameObject().ActiveSelf()) update(slot.Get());
    return settled;
}

bool ControlIndicatorCurrency::IsMultiPurposeSlotVisible(std::string_view itemKey) const {
    return std::any_of(ControlMultiPurposeSlotList.begin(), ControlMultiPurposeSlotList.end(),
                       [&](const engine::Ref<ControlCurrencySlotBase>& slot) {
                           // A hidden slot still carries its last key, so the key alone does not
                           // prove that the item is on screen.
                           return slot && slot->GetGameObject().ActiveSelf() && slot->MultiPurposeItem().Key == itemKey;
                       });
}

// Prefers a hidden slot and clones the template only when there is none. Either way the slot is
// returned active and first among its siblings, so adding X and then Y puts Y ahead of X. The
// caller must bind it with Setup, since a reused slot still holds its previous item.
ControlCurrencySlotBase* ControlIndicatorCurrency::TakeFreeMultiPurposeSlot() {
    // Drops slots that no longer exist, so the loop below can use each entry without a test.
    std::erase_if(ControlMultiPurposeSlotList, [](const engine::Ref<ControlCurrencySlotBase>& slot) { return !slot; });
    for (const engine::Ref<ControlCurrencySlotBase>& slot : ControlMultiPurposeSlotList) {
        engine::GameObject& object = slot->GetGameObject();
        if (object.ActiveSelf()) continue;
        object.SetAsFirstSibling();
        object.SetActive(true);
        return slot.Get();
    }
    if (!MultiPurposeSlotTemplate) return nullptr;
    engine::GameObject* parent = RectCurrencyContent ? &RectCurrencyContent->GetGameObject() : &GetGameObject();
    engine::Ref<engine::GameObject> clone = engine::Instantiate(MultiPurposeSlotTemplate->GetGameObject(), parent);
    if (!clone) return nullptr;
    clone->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    clone->SetAsFirstSibling();
    clone->SetActive(true);
    auto* slot = clone->GetComponent<ControlCurrencyMultiPurposeSlot>();
    // Listed so that later updates, searches and reuse find the clone.
    if (slot) ControlMultiPurposeSlotList.emplace_back(slot);
    return slot;
}

void ControlIndicatorCurrency::AddMultiPurposeSlot(VodiVoza::UI::MultiPurposeItem item) {
    // A second request for a visible item takes no further slot.
    if (IsMultiPurposeSlotVisible(item.Key)) return;
    if (ControlCurrencySlotBase* slot = TakeFreeMultiPurposeSlot()) slot->Setup(std::move(item));
}

void ControlIndicatorCurrency::RemoveMultiPurposeSlot(std::string_view itemKey) {
    // Only hides: the slot keeps its key and easing and is free for the next item.
    for (const engine::Ref<ControlCurrencySlotBase>& slot : ControlMultiPurposeSlotList)
        if (slot && slot->MultiPurposeItem().Key == itemKey) slot->GetGameObject().SetActive(false);
}

void ControlIndicatorCurrency::ClearAllMultiPurposeSlot() {
    for (const engine::Ref<ControlCurrencySlotBase>& slot : ControlMultiPurposeSlotList)
        if (slot) slot->GetGameObject().SetActive(false);
}

// Brings the multi-purpose slots in line with what the current popup wants, or the scene when no
// popup is open. The first pass hides and re-shows existing slots, the second adds what is still
// absent. With A visible, B hidden, and B and C wanted, A is hidden, B is shown again, and C then
// takes over the slot of A.
void ControlIndicatorCurrency::RefresMultiPurposeSlot() {
    static const VodiVoza::UI::MultiPurposeItemKey nothingWanted;
    const VodiVoza::UI::MultiPurposeItemKey* wanted = &nothingWanted;
    // An open popup takes precedence even when it asks for nothing. If the count is positive but
    // there is no current popup, nothing is wanted and every slot hides.
    if (PopupManager::Count() >= 1) {
        if (Popup* popup = PopupManager::GetCurrentPopup()) wanted = &popup->MultiPurposeItemKey;
    } else if (VodiVoza::UI::Scene* scene = VodiVoza::UI::SceneManager::GetCurrentScene()) {
        wanted = &scene->MultiPurposeItemKey;
    }
    // A copy: a set-up may hide a slot, and adding below may grow the list.
    const std::vector<engine::Ref<ControlCurrencySlotBase>> slots = ControlMultiPurposeSlotList;
    for (const engine::Ref<ControlCurrencySlotBase>& slot : slots) {
        if (!slot) continue;
        engine::GameObject& object = slot->GetGameObject();
        const bool isWanted = wanted->IsContainItemKey(slot->MultiPurposeItem().Key);
        if (object.ActiveSelf() && !isWanted) {
            object.SetActive(false);
        } else if (!object.ActiveSelf() && isWanted) {
            // Activated before Setup, because Setup hides the slot when the key is not in the
            // catalogue; the other order would undo that. Setup also restarts the count and
            // measures the expiry time anew.
            object.SetActive(true);
            slot->Setup(slot->MultiPurposeItem());
        }
    }
    const std::vector<VodiVoza::UI::MultiPurposeItem> items = wanted->MultiPurposeItemKeyList();
    // Items already visible after the first pass are skipped inside AddMultiPurposeSlot.
    for (const VodiVoza::UI::MultiPurposeItem& item : items) AddMultiPurposeSlot(item);
}

}  // namespace Tonvale::UI
