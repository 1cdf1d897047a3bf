/*
 * Shows the player's note skins in a grid of rows and lets one be picked. Setup builds the grid
 * from the sorted catalogue, waits until the items report that they have loaded, and then plays
 * the opening clip and sets isLoad, which gates the later input. Clicking an unlocked skin moves
 * the selection, while clicking a locked one opens the shop for its product. No setting is written
 * here: the outcome is left in selectKey and ClickOK.
 */
#include "play/options/PopupNoteSkin.h"

#include <algorithm>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/shop/ProductHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

constexpr float kNoteSkinScrollDuration = 0.5f;

engine::Task<void> NoteSkinClip(engine::Ref<::AnimationController> controller, float speed) {
    if (controller) co_await controller->ForcePlay(speed, std::string(PopupNoteSkin::ClipName), true, {});
}

// The skins the grid offers: hidden ones only once unlocked; unlocked first, then by order.
std::vector<Models::Item> NoteSkinCatalogue() {
    // Returned empty when there is no user or no item list, which leads to an empty grid rather
    // than a failure.
    std::vector<Models::Item> skins;
    const auto user = Global::User();
    if (!user || !user->Items) return skins;
    for (const Models::Item& item : *user->Items) {
        if (item.Category != Models::ItemCategoryType::INGAME_SKIN) continue;
        if (item.IsHidden && !user->GetItemUnlocked(item.Key)) continue;
        skins.push_back(item);
    }
    // Unlocked skins come first whatever their order: an unlocked one with order 5 precedes a
    // locked one with order 1. Skins that tie on both keep their sequence from the user's list.
    std::stable_sort(skins.begin(), skins.end(), [&](const Models::Item& a, const Models::Item& b) {
        const bool ua = user->GetItemUnlocked(a.Key);
        const bool ub = user->GetItemUnlocked(b.Key);
        if (ua != ub) return ua;
        return a.Order < b.Order;
    });
    return skins;
}

}  // namespace

void PopupNoteSkin::Awake() {
    if (ButtonOK) AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] { VodiVoza::LoomTaskExtension::Run(OnClickOK()); }));
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickBack(); }));
}

engine::Task<void> PopupNoteSkin::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNoteSkin>>) {
    engine::Ref<PopupNoteSkin> self(*this);
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), 0.0f);
    const std::vector<Models::Item> skins = NoteSkinCatalogue();
    // Shared with the item callbacks, so the counter stays valid for a late callback even if this
    // task has already ended.
    auto pending = std::make_shared<std::size_t>(0);
    engine::Ref<engine::GameObject> row;
    for (std::size_t i = 0; i < skins.size() && RowTemplate && ItemTemplate && RectContent; ++i) {
        // Starts a new row at every multiple of ItemsPerRow, which must not be zero; with 4 per
        // row, skins 0, 4 and 8 open rows.
        if (i % ItemsPerRow == 0) {
            row = engine::Instantiate(*RowTemplate, RectContent.Get());
            if (row) row->SetActive(true);
        }
        // Without a row there is no parent for the items, so building stops here and the popup
        // opens with what it has.
        if (!row) break;
        engine::Ref<engine::GameObject> made = engine::Instantiate(*ItemTemplate, row.Get());
        if (!made) continue;
        made->SetActive(true);
        engine::Ref<::ControlNoteSkinItem> view = made->GetComponent<::ControlNoteSkinItem>();
        if (!view) continue;
        NoteSkinItemList.push_back(view);
        // The handler keeps its own reference to the view and tests it on each click, as the view
        // may be gone by then.
        if (view->ButtonSelf)
            AddSubscription(ListenTo(*view->ButtonSelf, view->ButtonSelf->onClick, [this, view] {
                if (view) OnClickItem(*view);
            }));
        // Counted before the task starts, so a callback that runs at once does not take the
        // unsigned counter below zero.
        ++*pending;
        StartTask(view->InitAsync(skins[i], selectKey, [pending] { --*pending; }));
    }
    // Holds back the opening clip until the items are ready. It passes immediately for an empty
    // grid, and also ends when the popup disappears, which is why self is checked next.
    co_await engine::WaitUntil([self, pending] { return !self || *pending == 0; });
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_open_po");
    if (ScrollItem) engine::tweens::VerticalNormalizedPosition(*ScrollItem, 1.0f, kNoteSkinScrollDuration);
    co_await NoteSkinClip(AnimationController, 1.0f);
    if (self) isLoad = true;
}

void PopupNoteSkin::OnClickItem(::ControlNoteSkinItem& item) {
    // Ignores clicks while opening or closing, on a view without an item, and on the skin already
    // selected.
    if (!isLoad || !item.Item || item.Item->Key == selectKey) return;
    const auto user = Global::User();
    if (user && user->GetItemUnlocked(item.Item->Key)) {
        selectKey = item.Item->Key;
        RefreshItems();
        return;
    }
    SceneManager::PlaySfx("sfx/sfx_noahmove");
    // The key is passed by value, so the task owns its copy while the shop is open.
    VodiVoza::LoomTaskExtension::Run(OpenShopAsync(item.Item->Key));
}

engine::Task<void> PopupNoteSkin::OpenShopAsync(std::string itemKey) {
    engine::Ref<PopupNoteSkin> self(*this);
    const auto user = Global::User();
    const Models::Product* product =
        user ? FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == itemKey; }) : nullptr;
    // Reached with null when there is no user or no product has this key; the click then has no
    // effect beyond its sound.
    if (!product) co_return;
    // The pointer refers into the user's product list, so a copy is used across the wait in case
    // that list changes.
    const Models::Product copy = *product;
    co_await Helper::ProductHelper::ShowPopupShopFromProduct(copy);
    // The skin may have been unlocked in the shop, so the views are redrawn. The selection is not
    // moved here; the player still has to click the skin.
    if (self) RefreshItems();
}

void PopupNoteSkin::RefreshItems() {
    for (const auto& view : NoteSkinItemList)
        if (view) view->RefreshItem(selectKey);
}

engine::Task<void> PopupNoteSkin::OnClickOK() {
    if (!isLoad) co_return;
    // Cleared before the clip so that further clicks on OK, back or a skin are ignored while
    // closing.
    isLoad = false;
    ClickOK = true;
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await CloseAsync();
}

// Leaves isLoad set, because ClosePopup checks it and would otherwise return without closing.
void PopupNoteSkin::OnClickBack() {
    if (!isLoad) return;
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    ClosePopup();
}

void PopupNoteSkin::ClosePopup() {
    if (!isLoad) return;
    isLoad = false;
    VodiVoza::LoomTaskExtension::Run(CloseAsync());
}

engine::Task<void> PopupNoteSkin::CloseAsync() {
    // Guards the wait: the popup is closed only if it still exists when the reversed clip has
    // finished.
    engine::Ref<PopupNoteSkin> self(*this);
    co_await NoteSkinClip(AnimationController, -1.0f);
    if (self) Popup::Close();
}

}  // namespace Tonvale::UI
