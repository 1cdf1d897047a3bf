// The sticker panel's catalogue list: owned stickers first, the filter, adding or choosing a sticker, the
// obtain popup and the tooltip.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/settings/StickerHelper.h"
#include "features/settings/stickers/ControlStickerParts.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "features/settings/stickers/PopupObtainSticker.h"
#include "features/settings/stickers/PopupStickerSettingFilter.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// A null layout holds nothing, so with no current layout each entry is marked as not used.
bool StickerListLayoutHolds(const Models::StickerInfoList* layout, std::string_view key) {
    return layout && std::any_of(layout->ListInfo.begin(), layout->ListInfo.end(), [&](const Models::StickerInfo& info) { return info.Key == key; });
}

}  // namespace

// Entry i of ControlStickerPrewviewItemList shows item i of stickerItemList. The entries are a
// pool: all are hidden first, then as many as the new list needs are shown again or created. If
// twelve entries exist and the filter leaves five stickers, entries 0 to 4 are set up anew and 5
// to 11 stay hidden for a later, longer list.
engine::Task<void> ControlStickerSetting::RefreshStickerItemList() {
    engine::Ref<ControlStickerSetting> self = this;
    stickerItemList.clear();
    for (const auto& entry : ControlStickerPrewviewItemList)
        if (entry) entry->GetGameObject().SetActive(false);
    const auto user = Global::User();
    std::vector<Models::Item> stickers;
    if (user && user->Items)
        for (const Models::Item& item : *user->Items)
            if (item.Category == Models::ItemCategoryType::STICKER) stickers.push_back(item);
    // Owned stickers come before the others, and Order decides within both groups; equal ones keep
    // the order of the user's items. An owned 7, a locked 2 and an owned 3 come out as 3, 7, 2.
    // The comparator may use user unchecked, because without a user the vector is empty.
    std::stable_sort(stickers.begin(), stickers.end(), [&](const Models::Item& a, const Models::Item& b) {
        const bool ownedA = user->GetItemUnlocked(a.ItemID);
        const bool ownedB = user->GetItemUnlocked(b.ItemID);
        if (ownedA != ownedB) return ownedA;
        return a.Order < b.Order;
    });
    for (const Models::Item& item : stickers) {
        const bool owned = user->GetItemUnlocked(item.ItemID);
        // An unreleased sticker is dropped even when owned, while a hidden one is dropped just for
        // players who lack it. The saved filter has the last word.
        if (item.IsReleased() && (!item.IsHidden || owned) && StickerHelper::IsStickerPassFilter(item)) stickerItemList.push_back(item);
    }
    engine::Transform* content = scrollviewSticker && scrollviewSticker->content ? &scrollviewSticker->content->GetGameObject().GetTransform() : nullptr;
    for (size_t i = 0; i < stickerItemList.size(); ++i) {
        engine::Ref<ControlStickerPreviewItem> entry;
        if (i < ControlStickerPrewviewItemList.size()) {
            entry = ControlStickerPrewviewItemList[i];
            if (entry) entry->GetGameObject().SetActive(true);
        } else if (TemplateStickerPreviewItem) {
            auto object = engine::Instantiate(TemplateStickerPreviewItem->GetGameObject(), content ? &content->GetGameObject() : nullptr);
            if (object) {
                object->SetActive(true);
                object->GetTransform().SetLocalScale(engine::Vector3::One());
                object->GetTransform().SetLocalPosition(engine::Vector3{});
                entry = object->GetComponent<ControlStickerPreviewItem>();
            }
            // A failed instance is stored as null too. Otherwise the next entry would take its
            // index and the pool would no longer run parallel to stickerItemList.
            ControlStickerPrewviewItemList.push_back(entry);
        }
        // The setups are queued here and awaited together after the loop, not one by one.
        if (entry) VodiVoza::MultiTask::AddTask(entry->SetupAsync(stickerItemList[i], [this](Models::Item item) { OnClickPreviewItem(item); }));
    }
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;
    // The layout is fetched after the wait, since a pointer taken before it could be out of date
    // by now. Both sizes bound the loop because the pool may be longer than the list, or shorter
    // when there is no entry template.
    const Models::StickerInfoList* layout = currentStickerInfoList();
    for (size_t i = 0; i < stickerItemList.size() && i < ControlStickerPrewviewItemList.size(); ++i)
        if (const auto& entry = ControlStickerPrewviewItemList[i]) entry->SetItemIsUsed(StickerListLayoutHolds(layout, stickerItemList[i].Key));
}

void ControlStickerSetting::OnClickPreviewItem(const Models::Item& item) { RunStickerTask(OnClickPreviewItemAsync(item)); }

// The item is taken by value, because the reference given to the click handler need not outlive
// the first wait. A locked sticker leads to the obtain popup, a new one on a full layout to the
// limit message, and the rest to the editor.
engine::Task<void> ControlStickerSetting::OnClickPreviewItemAsync(Models::Item item) {
    engine::Ref<ControlStickerSetting> self = this;
    engine::Ref<ControlStickerPreviewItem> entry = GetPreviewItem(item);
    if (entry && entry->isLock()) {
        SceneManager::PlaySfx("sfx/sfx_cons_tab");
        co_await ObtainStickerItem(item);
        co_return;
    }
    const Models::StickerInfoList* layout = currentStickerInfoList();
    const bool used = entry && entry->isUsed();
    // The test means "already at the maximum": with a limit of 10, ten placed stickers stop an
    // eleventh. A used sticker passes even then, because choosing it adds nothing to the layout.
    if (!used && layout && static_cast<int32_t>(layout->ListInfo.size()) > StickerHelper::MaxStickerCount - 1) {
        SceneManager::PlaySfx("sfx/sfx_popup_misc");
        co_await StickerHelper::PopupMaxSticker();
        co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_deco_cebu_in");
    // The key is set before the setup so that a failed load can clear it again; the check after
    // the wait relies on that.
    currentSelectItemKey = item.Key;
    co_await SetupPreviewItemAsync(item);
    if (!self) co_return;
    // A sticker whose template did not load was not added: the list stays as it was.
    if (currentSelectItemKey.empty()) co_return;
    co_await OpenStickerEditor();
}

engine::Task<void> ControlStickerSetting::SetupPreviewItemAsync(Models::Item item) {
    engine::Ref<ControlStickerSetting> self = this;
    engine::Ref<ControlStickerPreviewItem> entry = GetPreviewItem(item);
    const Models::StickerInfoList* layout = currentStickerInfoList();
    // A sticker already in the layout is selected where it stands, without loading a second copy.
    if (entry && entry->isUsed()) {
        SetCurrentSticker(item.Key);
        if (auto target = GetControlStickerAddButton(item.Key)) target->SetButtonInteractable(false);
    } else if ((layout && static_cast<int32_t>(layout->ListInfo.size()) > StickerHelper::MaxStickerCount - 1) || (entry && entry->isLock())) {
        currentStickerView = nullptr;
    } else if (engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase) {
        SceneManager::SetLoading(true, LoadingType::SIMPLE);
        co_await preview->StickerCloneLoad(item);
        // Loading is switched off before the checks below, so none of their early returns can
        // leave the indicator on.
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        if (!self || !preview) co_return;
        // A missing clone means the load failed. The selection is cleared and the option panel is
        // set for no sticker, and returning here keeps the last line from setting it for the item
        // after all.
        if (!preview->CloneControlSticker) {
            Log::Error("the sticker could not be added, its template is missing : {0}", item.Key);
            ClearCurrentSticker();
            SetUIStickerSetting(nullptr);
            co_return;
        }
        SetStickerAddButton(preview->CloneControlSticker);
        preview->SaveStickerClone();
        SetCurrentSticker(item.Key);
    }
    SetUIStickerSetting(&item);
}

// Matches by key over the whole pool and gives null when no entry holds the item; callers treat
// null as neither locked nor used.
engine::Ref<ControlStickerPreviewItem> ControlStickerSetting::GetPreviewItem(const Models::Item& item) {
    for (const auto& entry : ControlStickerPrewviewItemList)
        if (entry && entry->Item() && entry->Item()->Key == item.Key) return entry;
    return nullptr;
}

// The pointer leads into stickerItemList, so it is good only until RefreshStickerItemList clears
// that list. A sticker the filter has left out gives null, even if it is owned.
const Models::Item* ControlStickerSetting::GetStickerItem(std::string_view key) const {
    for (const Models::Item& item : stickerItemList)
        if (item.Key == key) return &item;
    return nullptr;
}

engine::Task<void> ControlStickerSetting::ObtainStickerItem(std::optional<Models::Item> item) {
    if (!item) co_return;
    engine::Ref<ControlStickerSetting> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_tab");
    auto popup = PopupManager::ShowPopupAsync<PopupObtainSticker>(PopupObtainStickerArgs(item->Key), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // The panel is refreshed only when the popup reports success, as the locked state can stay as
    // it is otherwise. The refresh runs as its own task, so this method ends without waiting for
    // it.
    if (self && popup.Popup() && popup.Popup()->IsPurchased()) RunStickerTask(Refresh());
}

engine::Task<void> ControlStickerSetting::ShowItemTooltip(std::string itemKey) {
    engine::Ref<ItemTooltipManager> tooltip = ItemTooltipManager::singleton;
    if (!tooltip) co_return;
    // The tooltip gets the button's rectangle as its neighbour, or null when the panel has no such
    // button.
    engine::Ref<engine::RectTransform> next =
        ButtonStickerTooltip ? engine::RectTransformOf(ButtonStickerTooltip->GetGameObject()) : nullptr;
    Models::RewardItem line(itemKey, 1);
    co_await tooltip->Setup(std::move(line), next, true);
}

engine::Task<void> ControlStickerSetting::ShowPopupStickerFilter() {
    engine::Ref<ControlStickerSetting> self = this;
    auto popup = PopupManager::ShowPopupAsync<PopupStickerSettingFilter>(PopupStickerSettingFilterArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // Closing the popup without applying leaves the settings untouched, so the list is not
    // rebuilt.
    if (!self || !popup.Popup() || !popup.Popup()->Apply) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // The popup has written its toggles into the settings before it closes, so this rebuild
    // already filters by the new values. Nothing after the wait touches the panel, hence no
    // further check of self.
    co_await RefreshStickerItemList();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

}  // namespace Tonvale::UI
