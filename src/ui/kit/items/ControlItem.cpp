/*
 * Fills and animates one item slot. The setup coroutines store the reward and its amounts, set the
 * state tint and the label, then wait for LoadIcon to load and size the icon. The bonus animation
 * reads the stored amounts, so it has to follow a setup that filled them. Code that continues
 * after a wait first tests a Ref to the slot, because the slot can be destroyed in the meantime.
 * Taps lead either to the shared tooltip manager, to the stored click action, or to both.
 */
#include "ui/kit/items/ControlItem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/Item.h"
#include "models/items/UpdatedUserItem.h"
#include "net/User.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Models::RewardCategory;
using Models::RewardState;

// White with zero alpha, so a fade to opaque white changes the alpha and not the hue.
constexpr engine::Color kSlotTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kSlotFadeSeconds = 0.3f;
// Local y at which RectInfo starts; the fade in brings it up to 0.
constexpr float kSlotInfoRise = -40.0f;
constexpr float kAmountPopScale = 1.2f;
constexpr float kAmountPopSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr std::string_view kBonusSound = "sfx/sfx_astralboost";

// Categories outside this list make SetCount pass 0, which leaves the label blank. A new category
// therefore shows no amount until it is added here.
bool IsCountedCategory(RewardCategory category) {
    switch (category) {
        case RewardCategory::TASKEVENT_GAUGE:
        case RewardCategory::BATTLEPASS_EXP:
        case RewardCategory::CHARACTER_PIECE:
        case RewardCategory::ROOTCHARACTER_PIECE:
        case RewardCategory::MISSIONCLEARTICKET:
        case RewardCategory::OTHER: return true;
        default: return false;
    }
}

void SetSlotColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->color = color;
}

}  // namespace

void ControlItem::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickItemSelf(); }));
}

// Stops the fade along with the slot, so that its tweens and the delayed glow callback do not
// carry on while the slot is disabled.
void ControlItem::OnDisable() { seq.Kill(); }

// Fade in and fade out share this list, so both touch the same graphics. Unassigned graphics are
// skipped, which lets a slot be built without some of them.
template <class F>
void ControlItem::ForEachFadeGraphic(F&& action) {
    engine::Graphic* icon = ControlAddressableImageLoader ? ControlAddressableImageLoader->ImageSelf.Get() : nullptr;
    const std::array<engine::Graphic*, 6> graphics = {ImageBackground.Get(), icon, TextAmount.Get(),
                                                      ImageComplete.Get(), ImageFrame.Get(), ImageRewardItem.Get()};
    for (engine::Graphic* graphic : graphics)
        if (graphic) action(*graphic);
}

std::string ControlItem::RewardItemKey() const { return rewardItemSelf ? rewardItemSelf->Key() : std::string(); }

// COMPLETED and PREV_STEPS both count as claimed: mark on, glow off, alpha 0.5. REWARD gives the
// glow, no mark and alpha 1. The tint replaces the whole colour of the three graphics, so a label
// colour set elsewhere turns white here.
void ControlItem::SetUIState(RewardState state) {
    const bool claimed = state == RewardState::COMPLETED || state == RewardState::PREV_STEPS;
    if (ImageComplete) ImageComplete->GetGameObject().SetActive(claimed);
    if (ParticleEffect) ParticleEffect->GetGameObject().SetActive(state == RewardState::REWARD);
    const engine::Color tint{1.0f, 1.0f, 1.0f, claimed ? 0.5f : 1.0f};
    SetSlotColor(TextAmount.Get(), tint);
    SetSlotColor(ImageRewardItem.Get(), tint);
    SetSlotColor(ImageBackground.Get(), tint);
}

// An amount of 5 reads "x5" and 0 clears the label, whereas RefreshAmountUI prints "x0" for an
// empty total.
void ControlItem::SetAmountUI(int64_t amount) {
    if (TextAmount) TextAmount->SetText(amount == 0 ? std::string() : engine::Format("x{0}", amount));
}

void ControlItem::SetCount(const Models::RewardItem& rewardItem) {
    SetAmountUI(IsCountedCategory(rewardItem.Category) ? rewardItem.ItemAmount.TotalAmount : 0);
}

void ControlItem::RefreshAmountUI() {
    if (TextAmount) TextAmount->SetText(engine::Format("x{0}", ItemAmount.TotalAmount));
}

// Skips the category check of SetCount: after an addition the label shows the total whatever kind
// of reward the slot holds.
void ControlItem::AddAmount(int64_t amount) {
    ItemAmount.AddAmount(amount);
    RefreshAmountUI();
}

void ControlItem::SetLock(bool isOn) {
    if (RectLock) RectLock->GetGameObject().SetActive(isOn);
}

engine::Task<void> ControlItem::SetupAsync(Models::RewardItem rewardItem, RewardState rewardState,
                                           std::shared_ptr<engine::Sprite> completeSprite) {
    rewardItemSelf = rewardItem;
    ItemAmount = rewardItem.ItemAmount;
    // Hides the whole slot before any graphic is touched. Nothing in this class activates it
    // again, so a caller that reuses a hidden slot has to do so itself.
    if (rewardItem.Category == RewardCategory::NOTSHOW) {
        GetGameObject().SetActive(false);
        co_return;
    }
    // Without a sprite the claimed mark keeps the one it has.
    if (completeSprite && ImageComplete) {
        ImageComplete->SetSprite(std::move(completeSprite));
        ImageComplete->SetNativeSize();
    }
    // State and amount are set before the wait, so the slot is already readable while its icon
    // loads.
    SetUIState(rewardState);
    SetCount(rewardItem);
    co_await LoadIcon(std::move(rewardItem));
}

engine::Task<void> ControlItem::SetupAsync(Models::Item item, RewardState rewardState) {
    // Battle pass experience is looked up under one fixed key instead of the item's own.
    const std::string key = item.Category == Models::ItemCategoryType::BATTLEPASS_EXP ? std::string("battlepassexp.global") : item.Key;
    rewardItemSelf = Models::RewardItem(key, 0);
    SetUIState(rewardState);
    ItemAmount = Models::ItemAmount(1);
    // Called directly and not through SetCount, so the label reads "x1" for uncounted categories
    // as well.
    SetAmountUI(1);
    co_await LoadIcon(*rewardItemSelf);
}

engine::Task<void> ControlItem::SetupAsyncResult(Models::UpdatedUserItem updatedUserItem, RewardState rewardState,
                                                 std::function<void()> onfinished) {
    engine::Ref<ControlItem> self = this;
    const auto user = Global::User();
    const int64_t itemID = updatedUserItem.UserItem.ItemID;
    const Models::Item* item =
        user ? FirstOf(user->Items, [itemID](const Models::Item& candidate) { return candidate.ItemID == itemID; }) : nullptr;
    if (!item) {
        // The gain still counts as shown, so that the screen's sequence goes on.
        Log::Error("ControlItem: no catalogue item {0}", updatedUserItem.UserItem.ItemID);
        // Without this call a caller that waits for the callback before showing the next gain
        // would stop here.
        if (onfinished) onfinished();
        co_return;
    }
    ItemAmount = updatedUserItem.ItemAmount;
    rewardItemSelf = Models::RewardItem(item->Key, ItemAmount.DefalutAmount);
    SetUIState(rewardState);
    // Starts from the share without bonuses, capped by the total. With a default of 10 and a total
    // of 15 it shows "x10", and AnimationBonusItem later counts up to 15; with a total of 8 it
    // shows "x8".
    SetAmountUI(std::min(ItemAmount.DefalutAmount, ItemAmount.TotalAmount));
    co_await LoadIcon(*rewardItemSelf);
    // If the slot was destroyed during the load, `onfinished` is not called.
    if (!self) co_return;
    if (onfinished) onfinished();
}

engine::Task<void> ControlItem::LoadIcon(Models::RewardItem rewardItem) {
    engine::Ref<ControlItem> self = this;
    // The loader gets its own Ref because it can disappear separately from the slot during the
    // load.
    engine::Ref<UI::ControlAddressableImageLoader> loader = ControlAddressableImageLoader;
    if (!loader) co_return;
    co_await loader->LoadImageFromRewardItem(rewardItem);
    if (!self || !loader) co_return;
    // Sizing follows the load so that it applies to the new image: a limit of 92 for asset
    // categories and 64 for the rest.
    loader->SetNativeMaxSize(UI::ControlAddressableImageLoader::IsAssetLoad(rewardItem.Category) ? AssetMaxSize : MaxSize);
}

// The two reactions are independent: one tap can open the tooltip and also run the click action.
void ControlItem::OnClickItemSelf() {
    if (IsShowItemTooltip) ShowTooltipSelf();
    if (actionClickSelf && rewardItemSelf) actionClickSelf(*rewardItemSelf);
}

void ControlItem::ShowTooltipSelf() {
    // A reward without a display name opens no tooltip.
    if (!rewardItemSelf || Routes::RewardItemName(RewardItemKey()).empty()) return;
    VodiVoza::LoomTaskExtension::Run(ShowTooltip(*rewardItemSelf), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlItem::ShowTooltip(Models::RewardItem rewardItem) {
    ItemTooltipManager* manager = ItemTooltipManager::singleton.Get();
    if (!manager) co_return;
    engine::Ref<engine::RectTransform> iconRect;
    // The tooltip is anchored on the icon, or on the slot itself when there is no icon.
    if (ControlAddressableImageLoader && ControlAddressableImageLoader->ImageSelf)
        iconRect = ControlAddressableImageLoader->ImageSelf->GetRectTransform();
    else
        iconRect = engine::RectTransformOf(GetGameObject());
    // Started without waiting, so ShowTooltip returns before the tooltip has been laid out.
    VodiVoza::LoomTaskExtension::Run(manager->Setup(std::move(rewardItem), iconRect, !IsNotShowTooltipDetail),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlItem::RewardFadeIn(float Delay, std::function<void()> onFinish) {
    // A fade still running would write to the same graphics as the new one, so it is stopped
    // first.
    seq.Kill();
    seq = engine::tweens::NewSequence();
    seq.SetTarget(*this);
    // The start values are applied at once and not after `Delay`, which keeps the slot invisible
    // while it waits its turn.
    ForEachFadeGraphic([](engine::Graphic& graphic) { graphic.color = kSlotTransparentWhite; });
    if (RectInfo) RectInfo->SetLocalPosition({0.0f, kSlotInfoRise, 0.0f});
    if (ParticleEffect) ParticleEffect->GetGameObject().SetActive(false);
    // The tweens share one start time and so run in parallel: with a `Delay` of 0.5 they run from
    // 0.5 to 0.8 seconds.
    ForEachFadeGraphic([&](engine::Graphic& graphic) {
        seq.Insert(Delay, engine::tweens::ColorTo(graphic, engine::Color::White(), kSlotFadeSeconds));
    });
    if (RectInfo) seq.Insert(Delay, engine::tweens::LocalMoveY(*RectInfo, 0.0f, kSlotFadeSeconds));
    // The callback holds a Ref and not the slot, so it can tell whether the glow still exists when
    // it fires.
    engine::Ref<engine::RectTransform> glow = ParticleEffect;
    seq.InsertCallback(Delay, [glow] {
        if (glow) glow->GetGameObject().SetActive(true);
    });
    if (onFinish) onFinish();
}

// Takes effect in one step, without a tween, and leaves RectInfo where it is.
void ControlItem::RewardFadeOut() {
    ForEachFadeGraphic([](engine::Graphic& graphic) { graphic.color = kSlotTransparentWhite; });
    if (ParticleEffect) ParticleEffect->GetGameObject().SetActive(false);
}

engine::Task<void> ControlItem::AnimationBonusItem(std::function<void()> onFinish) {
    engine::Ref<ControlItem> self = this;
    // Pairs of gained amount and the badge number handed to AnimationBonus. The amounts are copied
    // here, so changes made during the waits do not alter which badges play. An event bonus of 5
    // with the others at 0 plays badge 2 alone.
    const std::array<std::pair<int64_t, int32_t>, 7> sources = {{
        {ItemAmount.SkillBonusAmount, 0},
        {ItemAmount.EventBonusAmount, 2},
        {ItemAmount.SystemBonusAmount, 3},
        {ItemAmount.GainTypeAstralBoost, 4},
        {ItemAmount.TeamBonusTrackGainedAmount, 5},
        {ItemAmount.SuperBonusTrackGainedAmount, 6},
        {ItemAmount.RoyalPassGainedAmount, 7},
    }};
    for (const auto& [amount, badge] : sources) {
        if (amount < 1) continue;
        VodiVoza::UI::SceneManager::PlaySfxNotDuplicate(std::string(kBonusSound));
        engine::Ref<ControlBonusEffect> effect = CTR_BonusEffect;
        // Waiting here plays the badges one after another; without an effect the sound still
        // plays.
        if (effect) co_await effect->AnimationBonus(badge);
        if (!self) co_return;
    }
    if (ItemAmount.TotalAmount > ItemAmount.DefalutAmount) {
        // The pulse is not awaited, so it runs alongside the count below.
        VodiVoza::LoomTaskExtension::Run(AnimationImageScale(), VodiVoza::LoomTaskLevel::LEVEL_0);
        co_await AnimationChangeAmount(ItemAmount.DefalutAmount, ItemAmount.TotalAmount);
        if (!self) co_return;
    }
    // Also reached when no bonus applied, but not when the slot was destroyed on the way.
    if (onFinish) onFinish();
}

engine::Task<void> ControlItem::AnimationChangeAmount(int64_t beforeValue, int64_t resultValue) {
    engine::Ref<ControlItem> self = this;
    SetAmountUI(beforeValue);
    engine::Ref<CRichText> label = TextAmount;
    if (label) co_await engine::tweens::Scale(label->GetGameObject().GetTransform(), kAmountPopScale, kAmountPopSeconds)
        .SetTarget(*label)
        .WaitForCompletion();
    if (!self) co_return;
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (!self) co_return;
        t += engine::Time::DeltaTime();
        if (t >= 1.0f) break;
        // The cast drops the fraction: from 10 to 15 at t = 0.5 the label shows 10 + 2 = 12.
        SetAmountUI(beforeValue + static_cast<int64_t>(static_cast<double>(t) * static_cast<double>(resultValue - beforeValue)));
    }
    // The loop ends before it writes the final number, so the exact result is set here.
    SetAmountUI(resultValue);
    label = TextAmount;
    if (label) co_await engine::tweens::Scale(label->GetGameObject().GetTransform(), 1.0f, kAmountPopSeconds)
        .SetTarget(*label)
        .WaitForCompletion();
}

engine::Task<void> ControlItem::AnimationImageScale() {
    engine::Ref<ControlItem> self = this;
    engine::Ref<CImage> icon = ControlAddressableImageLoader ? ControlAddressableImageLoader->ImageSelf : nullptr;
    if (!icon) co_return;
    // A plain reference that does not notice destruction, so after a wait it may be used only once
    // `icon` has been tested.
    engine::Transform& transform = icon->GetGameObject().GetTransform();
    auto pulse = engine::tweens::NewSequence();
    pulse.AppendCallback([&transform] { transform.SetLocalScale({kPulseScale, kPulseScale, kPulseScale}); });
    pulse.Append(engine::tweens::Scale(transform, 1.0f, ImageScaleDelay));
    // The loop count of -1 repeats without end; the Kill after one second is what stops it.
    pulse.SetLoops(-1).SetTarget(*icon);
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        if (!self || !icon) co_return;
        t += engine::Time::DeltaTime();
    }
    pulse.Kill();
    // The pulse can be cut off in mid-shrink, so the scale is eased back to exactly 1.
    co_await engine::tweens::Scale(transform, 1.0f, ImageScaleDelay).SetTarget(*icon).WaitForCompletion();
}

}  // namespace Tonvale::UI
