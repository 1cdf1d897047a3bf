/*
 * Runs the hit-sound chooser from opening to closing. SetupAsync fills the list, finds the stored
 * set and plays the opening, and only then sets isLoad, which gates taps and buttons. A tap
 * changes the selection and lastCharmingKey in memory; the setting itself is written only by OK on
 * an unlocked set, so cancelling drops the choice. Closing clears isLoad first, so a second press
 * during the closing animation does nothing. Coroutines that use members after a wait hold a Ref
 * to the popup and test it first.
 */
#include "features/settings/charming/PopupCharming.h"

#include <algorithm>

#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Vector.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

constexpr float kCharmingScrollDuration = 0.5f;

// Entries are reused and merely hidden, so a leftover one may still hold an item from an earlier
// build; this check keeps such entries out of searches and refreshes.
bool CharmingEntryShown(const engine::Ref<ControlCharmingItem>& entry) { return entry && entry->GetGameObject().ActiveSelf(); }

}  // namespace

void PopupCharming::Awake() {
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { ClickButtonCancel(); }));
    if (ButtonOK)
        AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] {
            // The click handler can't await, so the coroutine is handed to Run; the same is done
            // for the other tasks started from taps.
            VodiVoza::LoomTaskExtension::Run(ClickButtonOK(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

std::vector<Models::Item> PopupCharming::CharmingCatalogue() {
    std::vector<Models::Item> sets;
    const auto user = Global::User();
    if (!user || !user->Items) return sets;
    for (const Models::Item& item : *user->Items)
        if (item.Category == Models::ItemCategoryType::INGAME_CHARMING) sets.push_back(item);
    // Owned sets come first, then lower Order; equal ones keep their catalogue order. Owned with
    // order 3, unowned with 1 and owned with 2 end up as 2, 3, 1.
    std::stable_sort(sets.begin(), sets.end(), [&user](const Models::Item& a, const Models::Item& b) {
        const bool ownsA = user->GetItemUnlocked(a.Key);
        const bool ownsB = user->GetItemUnlocked(b.Key);
        if (ownsA != ownsB) return ownsA;
        return a.Order < b.Order;
    });
    // Removing keeps the order of the rest, so it can follow the sort. An unreleased set is
    // dropped even when owned.
    std::erase_if(sets, [&user](const Models::Item& item) {
        return !item.IsReleased() || (item.IsHidden && !user->GetItemUnlocked(item.Key));
    });
    return sets;
}

engine::Task<void> PopupCharming::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCharming>>) {
    engine::Ref<PopupCharming> self(*this);
    lastCharmingKey = UserConfigs::CharmingKey.Value();
    // Prepares the opening clip before the list is built, ahead of the Play call further down.
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), -1.0f);
    co_await BuildCharmingList();
    // The popup may have been destroyed during the wait, and members can't be touched then.
    if (!self) co_return;
    const auto selected = std::find_if(CharmingItemList.begin(), CharmingItemList.end(), [this](const engine::Ref<ControlCharmingItem>& entry) {
        return CharmingEntryShown(entry) && entry->Item && entry->Item->Key == lastCharmingKey;
    });
    // Empty if the stored key is not in the list. The OK label then reads as apply, but OK does
    // nothing until a set is tapped.
    SelectedCharmingItem = selected != CharmingItemList.end() ? *selected : engine::Ref<ControlCharmingItem>();
    SceneManager::PlaySfx("sfx/sfx_open_po");
    // Scrolls to 1, the top of the list. This is not awaited, so it runs alongside the opening
    // animation.
    if (ScrollCharming) engine::tweens::VerticalNormalizedPosition(*ScrollCharming, 1.0f, kCharmingScrollDuration);
    if (AnimationController) co_await AnimationController->Play(1.0f, std::string(ClipName), true, {});
    if (!self) co_return;
    if (SelectedCharmingItem)
        ShowSelectedItem(*SelectedCharmingItem);
    else if (TextButtonOK)
        TextButtonOK->SetText(L::Get("word.apply"));
    isLoad = true;
}

engine::Task<void> PopupCharming::BuildCharmingList() {
    // Hides everything first, then the loop turns back on as many as needed: with 8 old entries
    // and 5 sets, the last 3 stay hidden.
    for (const auto& entry : CharmingItemList)
        if (entry) entry->GetGameObject().SetActive(false);
    const std::vector<Models::Item> sets = CharmingCatalogue();
    engine::GameObject* content = ScrollCharming && ScrollCharming->content ? &ScrollCharming->content->GetGameObject() : nullptr;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        engine::Ref<ControlCharmingItem> entry;
        if (i < CharmingItemList.size()) {
            entry = CharmingItemList[i];
            if (entry) entry->GetGameObject().SetActive(true);
        } else {
            // Without a template or content no new entry can be made, so the loop ends; entries
            // already handled still get initialised below.
            if (!CharmingItemTemplate || !content) break;
            engine::Ref<engine::GameObject> made = engine::Instantiate(CharmingItemTemplate->GetGameObject(), content);
            if (!made) break;
            engine::Transform& transform = made->GetTransform();
            transform.SetLocalPosition({0, 0, 0});
            transform.SetLocalScale({1, 1, 1});
            transform.SetLocalRotation(engine::Quaternion::Identity());
            made->SetActive(true);
            entry = made->GetComponent<ControlCharmingItem>();
            // Appended in step with i, so entry i keeps belonging to set i when the list is built
            // again.
            CharmingItemList.push_back(entry);
        }
        if (entry) VodiVoza::MultiTask::AddTask(entry->InitAsync(sets[i], [this](ControlCharmingItem& tapped) { ClickCharmingItem(tapped); }));
    }
    // Runs the tasks gathered in the loop, before SetupAsync searches the entries for the stored
    // key.
    co_await VodiVoza::MultiTask::RunMultiTask();
}

void PopupCharming::ShowSelectedItem(ControlCharmingItem& item) {
    if (!item.Item) return;
    if (TextSelectedName) TextSelectedName->SetText(item.Item->Name());
    if (TextButtonOK) TextButtonOK->SetText(item.IsLock ? ItemHelper::GetIsGetItemDescriptionString(*item.Item) : L::Get("word.apply"));
}

void PopupCharming::RefreshItems() {
    for (const auto& entry : CharmingItemList)
        if (CharmingEntryShown(entry)) entry->RefreshItem(lastCharmingKey);
}

void PopupCharming::ClickCharmingItem(ControlCharmingItem& item) {
    if (!isLoad || !item.Item) return;
    // A locked set needs two taps: the first selects it and plays the sample, the next asks to
    // obtain it. If the stored set is locked it is already selected, so its first tap asks.
    if (SelectedCharmingItem.Get() == &item && item.IsLock) {
        VodiVoza::LoomTaskExtension::Run(ObtainAsync(*item.Item), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    ShowSelectedItem(item);
    SelectedCharmingItem = &item;
    lastCharmingKey = item.Item->Key;
    // The sample's name ends in the set's key, so each set needs a sound named after its key.
    SceneManager::PlaySfx(engine::Format("sfx/sfx_playSE_perfect_{0}", lastCharmingKey), 1.0f);
    // Must follow the change of lastCharmingKey, since the entries are refreshed against that key.
    RefreshItems();
}

// Takes the item by value, so the coroutine has its own copy across the wait, whatever happens to
// the entry.
engine::Task<void> PopupCharming::ObtainAsync(Models::Item item) {
    engine::Ref<PopupCharming> self(*this);
    co_await ItemHelper::ObtainCategoryAskAndResult(std::move(item), nullptr);
    if (self) RefreshItems();
}

engine::Task<void> PopupCharming::ClickButtonOK() {
    if (!isLoad || !SelectedCharmingItem || !SelectedCharmingItem->Item) co_return;
    if (SelectedCharmingItem->IsLock) {
        co_await ObtainAsync(*SelectedCharmingItem->Item);
        co_return;
    }
    // Cleared before closing to block further input. ClosePopup would return at once after this,
    // which is why CloseAsync is awaited directly.
    isLoad = false;
    ClickOK = true;
    UserConfigs::CharmingKey.SetValue(lastCharmingKey);
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await CloseAsync();
}

void PopupCharming::ClickButtonCancel() {
    if (!isLoad) return;
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    // isLoad is still true here and has to be, because ClosePopup tests it and clears it itself.
    ClosePopup();
}

void PopupCharming::ClosePopup() {
    if (!isLoad) return;
    isLoad = false;
    VodiVoza::LoomTaskExtension::Run(CloseAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupCharming::CloseAsync() {
    engine::Ref<PopupCharming> self(*this);
    if (AnimationController) co_await AnimationController->ForcePlay(-1.0f, std::string(ClipName), true, {});
    // The popup is removed only after the closing animation, and only if nothing destroyed it
    // meanwhile.
    if (self) Popup::Close();
}

}  // namespace Tonvale::UI
