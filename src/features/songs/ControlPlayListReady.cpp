/*
 * Drives the play button and the list of costs below it. SetReady and SetPlay keep the row, derive
 * its lock type and choose tint and title picture; the lunatic overlay copies the button's colour,
 * so it is applied after the tint. Costs live in one list of shared entries, and changes to it end
 * in RefreshUICost, which first brings the event toggle's own entry in or out and then fills the
 * slots. Widgets and the toggle may be unset.
 */
#include "features/songs/ControlPlayListReady.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/PlayListTrack.h"
#include "frame/util/Util.h"
#include "models/items/RewardItem.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlPlayListReady::Awake() {
    if (ButtonReady)
        AddSubscription(ListenTo(*ButtonReady, ButtonReady->onClick, [this] {
            // The row is read at press time, so the handler gets the latest one, which is null if
            // SetPlay was last given null.
            if (actionReady) actionReady(currentPlayListTrack);
        }));
    if (ObjectCancel) ObjectCancel->SetActive(false);
}

void ControlPlayListReady::Init(ActionReady action) { actionReady = std::move(action); }

void ControlPlayListReady::SetReady(std::shared_ptr<PlayListTrack> playListTrack) {
    // A null row leaves the button as it was, whereas SetPlay stores the null and draws white.
    if (!playListTrack) return;
    currentPlayListTrack = std::move(playListTrack);
    const PlayListTrack& row = *currentPlayListTrack;
    const int32_t mode = row.CurrentMode;
    MapLockType = row.GetPlayListMapLockTypeFromMode(mode);
    const bool canPlay = PlayListTrack::IsSlot(mode) && row.IsCanPlay[static_cast<std::size_t>(mode)];
    // An ad track looks ready even when it is not playable; the ad mark below tells the two cases
    // apart.
    if (canPlay || row.IsAdTrack) {
        SetTint(engine::Color::White());
        SetTitle(SpriteReady);
    } else {
        switch (MapLockType) {
            // These locks keep the button white and swap in the unlock picture, while the group
            // below greys it and keeps the ready picture.
            case PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC:
            case PlayListMapLockType::LOCK_SUBSCRIPTION_VOVIRE:
            case PlayListMapLockType::LOCK_PACK:
            case PlayListMapLockType::LOCK_TRACK:
                SetTint(engine::Color::White());
                SetTitle(SpriteUnlock);
                break;
            case PlayListMapLockType::LOCK_MAP_ABYSS:
            case PlayListMapLockType::LOCK_MAP_CHAOS:
            case PlayListMapLockType::LOCK_MAP_COSMOS:
            case PlayListMapLockType::LOCK_DARKMOON:
                SetTint(colorLock);
                SetTitle(SpriteReady);
                break;
            default:
                SetTint(engine::Color::White());
                SetTitle(SpriteReady);
                break;
        }
    }
    if (ObjectAdMark) ObjectAdMark->SetActive(!canPlay && row.IsAdTrack);
    RefreshPlayEvent();
    // Has to follow SetTint, since the overlay copies the colour ImageReady has at this moment.
    ApplyLunatic();
}

void ControlPlayListReady::SetPlay(std::shared_ptr<PlayListTrack> playListTrack) {
    currentPlayListTrack = std::move(playListTrack);
    SetTitle(SpritePlay);
    // In this branch MapLockType keeps its earlier value, because no lock is looked up.
    if (isForceUnlock || !currentPlayListTrack) {
        SetTint(engine::Color::White());
    } else {
        MapLockType = currentPlayListTrack->GetPlayListMapLockTypeFromMode(currentPlayListTrack->CurrentMode);
        // Narrower than the grey group in SetReady: LOCK_DARKMOON is grey there but white here.
        const bool levelLock = MapLockType == PlayListMapLockType::LOCK_MAP_ABYSS ||
                               MapLockType == PlayListMapLockType::LOCK_MAP_CHAOS ||
                               MapLockType == PlayListMapLockType::LOCK_MAP_COSMOS;
        SetTint(levelLock ? colorLock : engine::Color::White());
    }
    ApplyLunatic();
}

void ControlPlayListReady::SetTitlePlay() {
    // Only the picture changes; the tint set earlier stays.
    SetTitle(SpritePlay);
    ApplyLunatic();
}

void ControlPlayListReady::SetForceUnlock() {
    isForceUnlock = true;
    // SetPlay takes its argument by value, so it gets its own copy of the pointer and can move it
    // back into the same member.
    SetPlay(currentPlayListTrack);
}

void ControlPlayListReady::SetUIPlayWithFriendToPlay() {
    SetTitle(SpritePlay);
    ApplyLunatic();
}

void ControlPlayListReady::SetUIPlayWithFirendToReady(bool isLock) {
    SetTint(isLock ? colorLock : engine::Color::White());
    SetTitle(SpriteReady);
    ApplyLunatic();
}

void ControlPlayListReady::SetCancel(bool value) {
    if (ObjectCancel) ObjectCancel->SetActive(value);
}

void ControlPlayListReady::SetLunatic(bool value) {
    isLunatic = value;
    ApplyLunatic();
}

// The two animations change only the overlay's colour, not isLunatic. SetLunatic has to set the
// flag as well, or the next ApplyLunatic paints the overlay by the old value.
engine::Task<void> ControlPlayListReady::AnimationLunaticOn() {
    // Without the button image there is no colour to fade to; the null overlay makes FadeLunatic
    // finish at once.
    if (!ImageReady) return FadeLunatic(nullptr, engine::Color::White());
    return FadeLunatic(ImageLunatic, ImageReady->color);
}

engine::Task<void> ControlPlayListReady::AnimationLunaticOff() { return FadeLunatic(ImageLunatic, Util::ColorTransparentWhite); }

engine::Task<void> ControlPlayListReady::FadeLunatic(engine::Ref<engine::Image> lunatic, engine::Color color) {
    if (!lunatic) co_return;
    const engine::Tween fade = engine::tweens::ColorTo(*lunatic, color, LunaticDuration);
    co_await fade.WaitForCompletion();
}

void ControlPlayListReady::AddReadyCost(const Models::RewardItem& rewardItem) {
    AddCostLine(costRewardItemList, rewardItem, ControlPlayEventToggle.Get());
    RefreshUICost();
}

void ControlPlayListReady::AddCostLine(std::vector<std::shared_ptr<Models::RewardItem>>& lines, const Models::RewardItem& rewardItem,
                                       const UI::ControlPlayEventToggle* toggle) {
    // Entries are compared with this by pointer, not by key. A cost with the event's key therefore
    // gets a line of its own; without a toggle the pointer is null and excludes no entry.
    const auto eventCost = toggle ? toggle->PlayEventCost() : nullptr;
    // The event's own entry is not summed into: it is the toggle's cost and must keep its amount.
    const auto same = std::find_if(lines.begin(), lines.end(),
                                   [&](const auto& entry) { return entry != eventCost && entry->Key() == rewardItem.Key(); });
    // Adding 5 to a line that holds 10 leaves one line of 15. A new line is built from the key and
    // value, so later sums do not touch the caller's item.
    if (same != lines.end())
        (*same)->Value += rewardItem.Value;
    else
        lines.push_back(std::make_shared<Models::RewardItem>(rewardItem.Key(), rewardItem.Value));
}

void ControlPlayListReady::RemoveCost(std::string_view key) {
    const auto same = std::find_if(costRewardItemList.begin(), costRewardItemList.end(),
                                   [&](const auto& entry) { return entry->Key() == key; });
    // Only the first entry with the key goes. If that was the event's entry and the open event is
    // still on, the refresh appends it again.
    if (same != costRewardItemList.end()) costRewardItemList.erase(same);
    RefreshUICost();
}

void ControlPlayListReady::RemoveAllCost() {
    // Clears the event's entry too, and the refresh brings it back while the open event is on.
    costRewardItemList.clear();
    RefreshUICost();
}

bool ControlPlayListReady::IsCostDuplicate(std::string_view key) const {
    return std::any_of(costRewardItemList.begin(), costRewardItemList.end(),
                       [&](const auto& entry) { return entry->Key() == key; });
}

void ControlPlayListReady::RefreshUICost() {
    DrawCostLines(costRewardItemList, ControlPlayEventToggle.Get(), ObjectCostGroup.Get(), CostSlots);
}

void ControlPlayListReady::DrawCostLines(std::vector<std::shared_ptr<Models::RewardItem>>& lines,
                                         const UI::ControlPlayEventToggle* toggle, engine::GameObject* group,
                                         const std::vector<CostSlot>& slots) {
    if (toggle && toggle->IsEventOpen()) {
        const auto& eventCost = toggle->PlayEventCost();
        // The search is by pointer, so it finds the toggle's own entry and not another line with
        // the same key. That keeps repeated refreshes from adding it twice.
        const auto listed = std::find(lines.begin(), lines.end(), eventCost);
        if (toggle->IsEventOn() && listed == lines.end()) lines.push_back(eventCost);
        if (!toggle->IsEventOn() && listed != lines.end()) lines.erase(listed);
    }
    if (lines.empty()) {
        // The slots are not touched here; hiding the group is enough, and they are filled again
        // once a line exists.
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CostSlot& slot = slots[i];
        const bool shown = i < lines.size();
        if (slot.Root) slot.Root->SetActive(shown);
        if (!shown) continue;
        if (slot.ImageIcon) slot.ImageIcon->SetSprite(Util::GetSpriteItemIcon(lines[i]->Key()));
        if (slot.TextAmount) slot.TextAmount->SetText(engine::Format("{0}", lines[i]->Value));
    }
}

void ControlPlayListReady::InitEvent() {
    // The callback redraws the costs, which is where the event's line joins or leaves the list.
    if (ControlPlayEventToggle) ControlPlayEventToggle->InitEvent([this] { RefreshUICost(); });
}

void ControlPlayListReady::HideEvent() {
    if (ControlPlayEventToggle) ControlPlayEventToggle->HideEvent();
}

void ControlPlayListReady::RefreshPlayEvent() {
    if (ControlPlayEventToggle) ControlPlayEventToggle->RefreshToggle();
}

bool ControlPlayListReady::IsEventOn() const { return ControlPlayEventToggle && ControlPlayEventToggle->IsEventOn(); }

// With no toggle the event getters report NONE, id 0 and not on, so callers need no check of their
// own.
EventType ControlPlayListReady::GetEventType() const {
    return ControlPlayEventToggle ? ControlPlayEventToggle->GetEventType() : EventType::NONE;
}

int32_t ControlPlayListReady::GetEventID() const { return ControlPlayEventToggle ? ControlPlayEventToggle->GetEventID() : 0; }

void ControlPlayListReady::SetTint(engine::Color color) {
    if (ImageReady) ImageReady->color = color;
    if (ImageReadyTitle) ImageReadyTitle->color = color;
}

void ControlPlayListReady::SetTitle(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!ImageReadyTitle) return;
    ImageReadyTitle->SetSprite(sprite);
    // Native size comes from the current sprite, so this must follow SetSprite.
    ImageReadyTitle->SetNativeSize();
}

void ControlPlayListReady::ApplyLunatic() {
    if (!ImageLunatic) return;
    // Without ImageReady there is no colour to copy, so the overlay stays transparent even when
    // lunatic.
    ImageLunatic->color = isLunatic && ImageReady ? ImageReady->color : Util::ColorTransparentWhite;
}

}  // namespace Tonvale::UI
