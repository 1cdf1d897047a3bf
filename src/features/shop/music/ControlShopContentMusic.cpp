/*
 * Switches the music shop between its bundle, pack and single contents, keeping the selected tab
 * and the visible content in step. InitUI wires the tabs and the callbacks of the bundle manager
 * and the product mark; SetupAsync then picks the starting kind. Each way of moving, whether by
 * tab, by callback or by target action, calls ChangeUICurrentContentTab and then SetContent with
 * the same kind. Those two own the current-tab and current-content fields, so a new path should go
 * through both.
 */
#include "features/shop/music/ControlShopContentMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/music/ControlProductSaleProductBundle.h"
#include "features/shop/music/ControlShopMusicBundleManager.h"
#include "features/shop/music/ControlShopMusicContentBase.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "models/shop/ProductBundle.h"

namespace Tonvale::UI {

using Type = Tonvale::ShopMusicContentType;
using Helper::ShopHelper;

void ControlShopContentMusicTabItem::RefreshUI() {
    // Any kind other than bundle or pack takes the single alarm.
    const bool alarm = Type == Type::BUNDLE ? ShopHelper::IsNeedShowMusicBundleAlarm()
                       : Type == Type::PACK ? ShopHelper::IsNeedShowMusicPackAlarm()
                                            : ShopHelper::IsNeedShowMusicSingleAlarm();
    if (RectAlarm) RectAlarm->GetGameObject().SetActive(alarm);
}

Type ControlShopContentMusic::ContentTypeOfAction(const std::string& targetAction) {
    if (targetAction == ShopHelper::SHOP_ACTION_MUSIC_SINGLE) return Type::SINGLE;
    // Once every bundle is bought, SetupAsync hides the bundle tab, so a request for bundles lands
    // on packs instead. Any action not matched here also opens packs.
    if (targetAction == ShopHelper::SHOP_ACTION_MUSIC_BUNDLE) return ShopHelper::IsProductBundleAllPurchased() ? Type::PACK : Type::BUNDLE;
    return Type::PACK;
}

void ControlShopContentMusic::InitUI() {
    if (ControlShopMusicTrackInfo) ControlShopMusicTrackInfo->Init();
    // The bundle manager uses this callback to have its own tab removed and the shop moved on to
    // packs.
    if (auto* bundles = GetContent<ControlShopMusicBundleManager>(Type::BUNDLE))
        bundles->SetAction([this] { HideProductBundleAndChangeContent(); });
    for (const auto& button : ControlShopContentMusicTabItemList) {
        if (!button) continue;
        button->SetAction([this](ControlShopContentTabItemBase<Type>& pressed) {
            ActionSelectContentTabItem(static_cast<ControlShopContentMusicTabItem&>(pressed));
        });
        // All tabs start unselected, because ChangeUICurrentContentTab only clears the one tab it
        // remembers.
        button->SetUISelect(false);
    }
    if (ControlProductSaleProductBundle)
        ControlProductSaleProductBundle->SetAction([this](const Models::ProductBundle& bundle) { ActionMoveToProductBundle(bundle); });
}

engine::Task<void> ControlShopContentMusic::SetupAsync(std::string targetAction, int64_t targetID) {
    engine::Ref<ControlShopContentMusic> self(this);
    co_await engine::NextFrame();
    // The panel may be destroyed during the waited frame, so no member is touched before this
    // test.
    if (!self) co_return;
    if (ShopHelper::IsProductBundleAllPurchased()) HideProductBundle();
    const Type type = ContentTypeOfAction(targetAction);
    ChangeUICurrentContentTab(TabItemOfType(type));
    SetContent(ContentOfType(type), targetID);
}

void ControlShopContentMusic::CloseContent() {
    // Leaving the music shop would otherwise let the track preview play on.
    if (ControlShopMusicTrackInfo) ControlShopMusicTrackInfo->PauseTrackPreview();
}

bool ControlShopContentMusic::IsProductBundleDetailOpen() const {
    // The cast gives null when packs, singles or nothing is shown, so a detail counts as open only
    // while the bundle content is the current one.
    auto* bundles = dynamic_cast<ControlShopMusicBundleManager*>(currentShopMusicContent.Get());
    return bundles && bundles->IsBundleDetailOpened;
}

void ControlShopContentMusic::CloseProductBundleDetail() {
    if (auto* bundles = dynamic_cast<ControlShopMusicBundleManager*>(currentShopMusicContent.Get())) bundles->CloseBundleDetail();
}

ControlShopMusicContentBase* ControlShopContentMusic::ContentOfType(Type type) const {
    for (const auto& content : ControlShopMusicContentList)
        if (content && content->ShopMusicContentType() == type) return content.Get();
    return nullptr;
}

ControlShopContentMusicTabItem* ControlShopContentMusic::TabItemOfType(Type type) const {
    for (const auto& button : ControlShopContentMusicTabItemList)
        if (button && button->Type == type) return button.Get();
    return nullptr;
}

void ControlShopContentMusic::SetContent(Type type) { SetContent(ContentOfType(type), 0); }

// targetID reaches ShowContent only when the kind changes; 0 is what a plain tab press passes. The
// old content is hidden before the new one becomes current, so two are never shown together by
// this switch.
void ControlShopContentMusic::SetContent(ControlShopMusicContentBase* content, int64_t targetID) {
    if (!content) return;
    // The same kind again: it keeps its list, selection and open detail.
    if (currentShopMusicContent && currentShopMusicContent->ShopMusicContentType() == content->ShopMusicContentType()) return;
    if (currentShopMusicContent) currentShopMusicContent->HideContent();
    currentShopMusicContent = content;
    const Type type = content->ShopMusicContentType();
    // Packs and singles share the track info panel, which is made active before ShowContent runs.
    // Bundles leave its state untouched here.
    if ((type == Type::PACK || type == Type::SINGLE) && ControlShopMusicTrackInfo && ControlShopMusicTrackInfo->RectMianRoot)
        ControlShopMusicTrackInfo->RectMianRoot->GetGameObject().SetActive(true);
    content->ShowContent(targetID);
}

// A null button is allowed: the old tab is cleared and none is selected, as when the list has no
// tab of the wanted kind.
void ControlShopContentMusic::ChangeUICurrentContentTab(ControlShopContentMusicTabItem* button) {
    if (currentControlShopContentMusicTabItem) currentControlShopContentMusicTabItem->SetUISelect(false);
    currentControlShopContentMusicTabItem = button;
    if (button) button->SetUISelect(true);
}

void ControlShopContentMusic::ActionSelectContentTabItem(ControlShopContentMusicTabItem& button) {
    // Tabs are compared by kind, not by object. Pressing the current tab again reloads nothing;
    // for bundles it works as a way back from an open detail to the list.
    const bool same = currentControlShopContentMusicTabItem && currentControlShopContentMusicTabItem->Type == button.Type;
    if (!same) {
        ChangeUICurrentContentTab(&button);
        SetContent(button.Type);
        return;
    }
    if (button.Type == Type::BUNDLE)
        if (auto* bundles = GetContent<ControlShopMusicBundleManager>(Type::BUNDLE)) bundles->ActionCloseBundleDetail();
}

void ControlShopContentMusic::HideProductBundle() {
    if (ControlShopContentMusicTabItem* button = TabItemOfType(Type::BUNDLE)) button->GetGameObject().SetActive(false);
}

// The tab is hidden before the move, so the player is not left on a tab that has gone. SetContent
// then hides the bundle content, as packs are a different kind.
void ControlShopContentMusic::HideProductBundleAndChangeContent() {
    HideProductBundle();
    ChangeUICurrentContentTab(TabItemOfType(Type::PACK));
    SetContent(Type::PACK);
}

void ControlShopContentMusic::ActionMoveToProductBundle(const Models::ProductBundle& bundle) {
    ChangeUICurrentContentTab(TabItemOfType(Type::BUNDLE));
    // Only the bundle's id is passed on, by value, so the caller's bundle may change or go away
    // while the content is being shown.
    SetContent(ContentOfType(Type::BUNDLE), bundle.ProductBundleID);
}

}  // namespace Tonvale::UI
