/*
 * Runs the shop popup: it selects a tab, swaps in the content panel of that tab and keeps the top
 * bar's extra slots in line with the panel. Setup selects the tab first, plays the opening clips
 * with touch blocked, and opens the panel once they have ended. Later switches come from a tab
 * press or a request by tab type. Both go through ChangeShopTab, which moves the selection and
 * says whether it changed, and open a panel only if it did. The selected tab and the shown panel
 * are separate references, so they disagree between those two steps.
 */
#include "features/shop/PopupShopManager.h"

#include <algorithm>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "features/gacha/SceneGacha.h"
#include "features/shop/ControlShopManagerTabItem.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

// An index with no clip of its own yields its decimal text, so a fourth controller at index 3 is
// asked for a clip named "3".
std::string PopupShopManager::AnimationClipName(size_t index) {
    switch (index) {
        case static_cast<size_t>(PopupShopManagerAnimationType::POPUP_SHOP_MANAGER): return "POPUP_SHOP_MANAGER";
        case static_cast<size_t>(PopupShopManagerAnimationType::TAB_SHOP_LEFT): return "TAB_SHOP_LEFT";
        case static_cast<size_t>(PopupShopManagerAnimationType::CTR_BACKBUTTON): return "CTR_BACKBUTTON";
        default: return std::to_string(index);
    }
}

engine::Task<void> PopupShopManager::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShopManager>> popupArgs) {
    // The popup can be gone by the time the clips end; this reference is what tells after the
    // wait.
    engine::Ref<PopupShopManager> self(*this);
    OpenedWith = std::move(popupArgs);
    // The member keeps the arguments alive while this raw pointer is read. Null or arguments of
    // another type fall back to the music tab with an empty action and no product.
    const auto* args = dynamic_cast<const PopupShopManagerArgs*>(OpenedWith.get());
    const Tonvale::ShopTabType tab = args ? args->ShopTabType : Tonvale::ShopTabType::MUSIC;
    const std::string targetAction = args ? args->TargetAction : std::string();
    const int64_t targetID = args ? args->TargetProductID : 0;
    SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
    InitUI();
    // Empty list entries are passed over. If no tab has the type, nothing is selected, and the
    // later panel opening returns without doing anything.
    const auto first = std::find_if(ControlShopManagerTabItemList.begin(), ControlShopManagerTabItemList.end(),
                                    [tab](const engine::Ref<ControlShopManagerTabItem>& item) { return item && item->ShopTabType == tab; });
    if (first != ControlShopManagerTabItemList.end()) ChangeShopTab(**first);
    SetPreventTouch(true);
    // The position in the list picks the clip name, so an empty entry is skipped without shifting
    // the names of those after it.
    for (size_t i = 0; i < AnimationUIList.size(); ++i) {
        if (!AnimationUIList[i]) continue;
        AnimationUIList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
        VodiVoza::MultiTask::AddTask(AnimationUIList[i]->ForcePlay(1.0f, AnimationClipName(i), true, {}));
    }
    auto clips = VodiVoza::MultiTask::RunMultiTask();
    co_await clips;
    if (!self) co_return;
    // Starts the panel's task without waiting for it, so touch is given back even if the panel is
    // still loading.
    OpenCurrentTabContent(targetAction, targetID);
    SetPreventTouch(false);
}

// Panels receive a callback that matches the slots to their current keys, and tabs one that
// reports the pressed item. It adds a back button subscription on each call, so it must run once
// per popup.
void PopupShopManager::InitUI() {
    for (const auto& content : ControlShopContentList)
        if (content) content->SetAction([this] { RefreshMultiPurposeItem(); });
    for (const auto& tab : ControlShopManagerTabItemList)
        if (tab) tab->SetAction([this](ControlShopManagerTabItem& pressed) { ActionSelectShopTabItem(pressed); });
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickClosePopup(); }));
}

// Returns false when a tab of the same type is already selected, which is how callers avoid
// reloading a panel. It only moves the selection; the caller has to open the panel afterwards.
bool PopupShopManager::ChangeShopTab(ControlShopManagerTabItem& tab) {
    if (currentShopTabItem && currentShopTabItem->ShopTabType == tab.ShopTabType) return false;
    currentShopTabItem = engine::Ref<ControlShopManagerTabItem>(tab);
    CurrentTab = tab.ShopTabType;
    // The open tab is the one not interactable, which is how the theme shows it.
    for (const auto& item : ControlShopManagerTabItemList)
        if (item && item->ButtonSelf) item->ButtonSelf->SetInteractable(item.Get() != &tab);
    RefreshSelectTabItem();
    return true;
}

// Uses the tab's local x as the highlight's local x, so the two line up only while their parents
// share an origin and scale. The selection must be set before this is called.
void PopupShopManager::RefreshSelectTabItem() {
    if (!RectSelectedTabBG || !currentShopTabItem) return;
    const float x = currentShopTabItem->GetGameObject().GetTransform().LocalPosition().x;
    engine::tweens::LocalMoveX(RectSelectedTabBG->GetTransform(), x, TAB_MOVE_DURATION);
}

void PopupShopManager::ChangeShopTabFromTabType(Tonvale::ShopTabType shopTabType) {
    const auto tab = std::find_if(ControlShopManagerTabItemList.begin(), ControlShopManagerTabItemList.end(),
                                  [shopTabType](const engine::Ref<ControlShopManagerTabItem>& item) {
                                      return item && item->ShopTabType == shopTabType;
                                  });
    // A type without a tab item leaves the shop as it is.
    if (tab == ControlShopManagerTabItemList.end()) return;
    if (ChangeShopTab(**tab)) OpenCurrentTabContent("none", 0);
}

// The gacha tab is handled before the selection moves, so answering no leaves the old tab and its
// panel in place.
void PopupShopManager::ActionSelectShopTabItem(ControlShopManagerTabItem& tabItem) {
    if (tabItem.ShopTabType == Tonvale::ShopTabType::GACHA) {
        StartTask(AskMoveToGacha());
        return;
    }
    if (ChangeShopTab(tabItem)) OpenCurrentTabContent("none", 0);
}

engine::Task<void> PopupShopManager::AskMoveToGacha() {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("moveto.common", L::Get("scene.gacha.title"))), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A question that has no popup to read counts as a no.
    if (!question.Popup() || !question.Popup()->Result) co_return;
    SceneManager::SceneTo<SceneGacha>();
    // Comes after the scene change has been requested, because the shop running this task is
    // itself a popup.
    PopupManager::CloseAllPopup();
}

// Replaces the shown panel with the one of the selected tab. The old panel's slots go before the
// new panel's are added, since adding does not look for duplicates.
void PopupShopManager::OpenCurrentTabContent(std::string targetAction, int64_t targetID) {
    if (!currentShopTabItem) return;
    if (currentShopContent) {
        currentShopContent->HideContent();
        RemoveAllMultiPurposeItem();
        // Cleared before the search, so that a tab without a panel does not leave the hidden one
        // recorded as shown.
        currentShopContent = {};
    }
    const Tonvale::ShopTabType tab = currentShopTabItem->ShopTabType;
    const auto content = std::find_if(ControlShopContentList.begin(), ControlShopContentList.end(),
                                      [tab](const engine::Ref<ControlShopContentBase>& c) { return c && c->ShopTabType() == tab; });
    if (content == ControlShopContentList.end()) return;
    currentShopContent = *content;
    // The panel's own task, so that it ends with the panel.
    currentShopContent->StartTask(currentShopContent->ShowContentAsync(std::move(targetAction), targetID));
    AddMultiPurposeItemFromContent();
}

void PopupShopManager::AddMultiPurposeItemFromContent() {
    if (!currentShopContent) return;
    for (std::string& key : currentShopContent->AddMultiPurposeItemkeyList()) AddMultiPurposeItem(std::move(key), false, {});
}

// Changes only what differs: with a and b shown and b and c wanted, it removes a, adds c and
// leaves b alone. The shown keys are copied first because removing a slot changes the list they
// come from.
void PopupShopManager::RefreshMultiPurposeItem() {
    if (!currentShopContent) return;
    const std::vector<std::string> keys = currentShopContent->AddMultiPurposeItemkeyList();
    std::vector<std::string> shown;
    for (const auto& item : MultiPurposeItemKey.MultiPurposeItemKeyList()) shown.push_back(item.Key);
    for (const std::string& key : shown)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) RemoveMultiPurposeItem(key);
    for (const std::string& key : keys)
        if (std::find(shown.begin(), shown.end(), key) == shown.end()) AddMultiPurposeItem(key, false, {});
}

// With no panel shown the cast gives null, and the press goes on to close the shop. An open bundle
// detail uses up the press, so leaving from there takes a second one.
void PopupShopManager::OnClickClosePopup() {
    if (auto* music = dynamic_cast<ControlShopContentMusic*>(currentShopContent.Get()); music && music->IsProductBundleDetailOpen()) {
        music->CloseProductBundleDetail();
        return;
    }
    if (currentShopContent) currentShopContent->HideContent();
    SceneManager::PlaySfx("sfx/sfx_button_back");
    Close();
}

ControlShopManagerTabItem* PopupShopManager::CurrentShopTabItem() const { return currentShopTabItem.Get(); }

ControlShopContentBase* PopupShopManager::CurrentShopContent() const { return currentShopContent.Get(); }

void PopupShopManager::SetPreventTouch(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
