/*
 * Picks the tab or detail panel for a product category and drives the switches between them. Fixed
 * tables turn a category into a slot number, and TabOf and DetailOf turn that number into an
 * object from the popup's two lists, so the order of those lists must match the tables. Setup
 * hides everything, then opens either one detail or one tab, depending on the arguments. A package
 * can hand over to one of its elements and back again, with the package kept in
 * OriginProductForBackTrace in between.
 */
#include "features/shop/products/PopupShop.h"

#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "features/shop/products/ControlProductDetailItem.h"
#include "features/shop/products/ControlProductPackDetailItem.h"
#include "features/shop/products/ControlShopTabItem.h"
#include "frame/popups/Indicator.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

// Tries the user's products first and turns to the lab products only when none matches, so at most
// one of the two optionals is filled. With no user or no match both stay empty, and setup then
// opens the category's tab instead.
PopupShopArgs::PopupShopArgs(Models::ProductCategory category, const Models::Pack& pack) : ProductCategory(category) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return;
    const std::string packKey = engine::strings::ToLowerInvariant(pack.PackItemKey.value_or(""));
    // Products without a key are skipped, so a pack that has no key, compared as an empty string,
    // does not match them.
    if (user->Products)
        for (const Models::Product& product : *user->Products)
            if (product.Category() == Models::ProductCategory::MUSIC_PACK && product.PackItemKey() &&
                engine::strings::ToLowerInvariant(*product.PackItemKey()) == packKey) {
                Product = product;
                return;
            }
    if (user->LabProducts)
        for (const Models::LabProduct& lab : *user->LabProducts)
            if (lab.PackID == pack.PackID) {
                LapProduct = lab;
                return;
            }
}

using Models::ProductCategory;

// Several categories share a slot: MUSIC_PACK and PACKAGE both give 1. The numbers are positions
// in ControlShopTabs.
int32_t PopupShop::GetShopTabIndex(ProductCategory category) {
    switch (category) {
        case ProductCategory::MUSIC_PACK:
        case ProductCategory::PACKAGE: return 1;
        case ProductCategory::NOTE_SKIN: return 2;
        case ProductCategory::CHARACTER_SKIN:
        case ProductCategory::CHARACTER_ROOT: return 4;
        case ProductCategory::DARKMATTER_PACKAGE: return 3;
        default: return 0;
    }
}

// Numbered separately from the tabs: NOTE_SKIN is tab 2 but panel 1. The fallback 0 is also the
// real slot of the pack panel, so an unlisted category lands there.
int32_t PopupShop::GetDetailIndex(ProductCategory category) {
    switch (category) {
        case ProductCategory::MUSIC_PACK:
        case ProductCategory::PACKAGE: return 0;
        case ProductCategory::NOTE_SKIN: return 1;
        case ProductCategory::CHARACTER_SKIN:
        case ProductCategory::CHARACTER_ROOT: return 2;
        case ProductCategory::DARKMATTER_PACKAGE: return 3;
        case ProductCategory::PLAYDECO: return 4;
        case ProductCategory::CHARMING: return 5;
        case ProductCategory::BACKGROUND: return 6;
        default:
            Log::Error("디테일을 설정하지 않았습니다 = {0}", CategoryName(category));
            return 0;
    }
}

// Tests the numeric value of the enum, so renumbering ProductCategory changes which categories
// pass. A value of 4 passes; 5 passes only if it is CHARACTER_ROOT.
bool PopupShop::IsShowTab(ProductCategory category) {
    const auto value = static_cast<int32_t>(category);
    return (value >= 0 && value <= 4) || category == ProductCategory::CHARACTER_ROOT;
}

std::string PopupShop::CategoryName(ProductCategory category) {
    switch (category) {
        case ProductCategory::STAR_FRAGMENT: return "STAR_FRAGMENT";
        case ProductCategory::MUSIC_PACK: return "MUSIC_PACK";
        case ProductCategory::NOTE_SKIN: return "NOTE_SKIN";
        case ProductCategory::PACKAGE: return "PACKAGE";
        case ProductCategory::CHARACTER_SKIN: return "CHARACTER_SKIN";
        case ProductCategory::DARKMATTER_PACKAGE: return "DARKMATTER_PACKAGE";
        case ProductCategory::VEZIRADOVOVA: return "VEZIRADOVOVA";
        case ProductCategory::PLAYDECO: return "PLAYDECO";
        case ProductCategory::CHARMING: return "CHARMING";
        case ProductCategory::BACKGROUND: return "BACKGROUND";
        case ProductCategory::CHARACTER_ROOT: return "CHARACTER_ROOT";
        // A category without a name is sent as its number, so a value of 42 becomes "42".
        default: return std::to_string(static_cast<int32_t>(category));
    }
}

void PopupShop::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    // Stays in force for the popup's lifetime; OnDestroy switches it back off.
    Indicator::SetPreventTouchCurrency(true);
    for (const auto& tab : ControlShopTabs)
        if (tab) tab->SetParentPopup(*this);
}

void PopupShop::OnDestroy() {
    Indicator::SetPreventTouchCurrency(false);
    // The panels get their cleanup call before the base class tears down the popup.
    for (const auto& detail : ControlProductDetailItems)
        if (detail) detail->DestoryDetailItem();
    Popup::OnDestroy();
}

// Null when the list is too short or the slot is empty, so callers must check the result.
ControlShopTabItem* PopupShop::TabOf(ProductCategory category) const {
    const auto index = static_cast<size_t>(GetShopTabIndex(category));
    return index < ControlShopTabs.size() ? ControlShopTabs[index].Get() : nullptr;
}

ControlProductDetailItem* PopupShop::DetailOf(ProductCategory category) const {
    const auto index = static_cast<size_t>(GetDetailIndex(category));
    return index < ControlProductDetailItems.size() ? ControlProductDetailItems[index].Get() : nullptr;
}

engine::Task<void> PopupShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShop>> popupArgs) {
    for (const auto& tab : ControlShopTabs)
        if (tab) tab->Hide();
    for (const auto& detail : ControlProductDetailItems)
        if (detail) detail->GetGameObject().SetActive(false);
    // Points into popupArgs, which the coroutine holds by value, so it stays valid across the
    // await below.
    const auto* args = dynamic_cast<const PopupShopArgs*>(popupArgs.get());
    if (!args) co_return;
    if (args->Product) {
        // Started as a separate task, so setup doesn't wait for the panel, whereas the tab branch
        // below is awaited.
        StartTask(ShowDetailAsync(*args->Product));
    } else if (args->LapProduct) {
        StartTask(ShowDetailAsync(*args->LapProduct));
    } else {
        auto tab = ShowTabAsync(args->ProductCategory);
        co_await tab;
    }
}

engine::Task<void> PopupShop::ShowTabAsync(ProductCategory category) {
    // Active tabs are hidden first, so if the category's slot is empty no tab is left showing.
    for (const auto& tab : ControlShopTabs)
        if (tab && tab->IsActive()) tab->Hide();
    if (ControlShopTabItem* tab = TabOf(category)) {
        auto setup = tab->SetupAsync(*this);
        co_await setup;
    }
}

engine::Task<void> PopupShop::RefreshTabAsync(ProductCategory category) {
    // Needed because TabOf falls back to slot 0, which would otherwise be refreshed for a category
    // that has no tab of its own.
    if (!IsShowTab(category)) co_return;
    ControlShopTabItem* tab = TabOf(category);
    if (!tab || tab->popupShop.Get() != this) co_return;
    auto refresh = tab->RefreshAsync();
    co_await refresh;
}

namespace {

std::string ShopCurrentSceneTitle() {
    VodiVoza::UI::Scene* scene = SceneManager::GetCurrentScene();
    return scene ? scene->SceneTitle() : std::string();
}

}  // namespace

engine::Task<void> PopupShop::ShowDetailAsync(Models::Product product) {
    // Checked after an await, since the popup may be destroyed while the coroutine is suspended.
    engine::Ref<PopupShop> self(*this);
    AmplitudeManager::Send(AmplitudeEventProductView(CategoryName(product.Category()), product.ProductName(), ShopCurrentSceneTitle()));
    if (product.Category() == ProductCategory::PACKAGE) {
        // Slot 1 is the tab shared by packs and packages. It is opened before the package's detail
        // unless it is already active.
        const ControlShopTabItem* packTab = ControlShopTabs.size() > 1 ? ControlShopTabs[1].Get() : nullptr;
        if (packTab && !packTab->IsActive()) {
            auto tab = ShowTabAsync(ProductCategory::MUSIC_PACK);
            co_await tab;
            if (!self) co_return;
        }
    }
    if (ControlProductDetailItem* detail = DetailOf(product.Category())) {
        auto setup = detail->SetupAsync(std::move(product), *this);
        co_await setup;
    }
}

engine::Task<void> PopupShop::ShowDetailAsync(Models::LabProduct labProduct) {
    AmplitudeManager::Send(AmplitudeEventProductView("LAB_PRODUCT", labProduct.Name(), ShopCurrentSceneTitle()));
    // Lab products use the pack panel in slot 0, and SetupLab exists only on that type, hence the
    // cast. The view event has already been sent even if the panel is missing.
    auto* pack = dynamic_cast<ControlProductPackDetailItem*>(DetailOf(ProductCategory::MUSIC_PACK));
    if (!pack) co_return;
    auto setup = pack->SetupLab(std::move(labProduct), *this);
    co_await setup;
}

// The close is awaited before the element is shown because both may use the same panel: a PACKAGE
// and its MUSIC_PACK element both map to slot 0, so closing later would hit the new content.
engine::Task<void> PopupShop::ShowDetailAsyncFromPackage(Models::Product origin, Models::Product element) {
    engine::Ref<PopupShop> self(*this);
    if (ControlProductDetailItem* detail = DetailOf(origin.Category())) {
        auto closing = detail->DoClose();
        co_await closing;
        if (!self) co_return;
    }
    OriginProductForBackTrace = std::move(origin);
    auto shown = ShowDetailAsync(std::move(element));
    co_await shown;
}

engine::Task<void> PopupShop::BackToOriginProduct(Models::Product element) {
    engine::Ref<PopupShop> self(*this);
    if (!OriginProductForBackTrace) co_return;
    Models::Product origin = std::move(*OriginProductForBackTrace);
    // A moved-from optional still counts as filled. Resetting it before the first await makes a
    // second call return at once instead of showing an emptied product.
    OriginProductForBackTrace.reset();
    if (ControlProductDetailItem* detail = DetailOf(element.Category())) {
        auto closing = detail->DoClose();
        co_await closing;
        if (!self) co_return;
    }
    auto shown = ShowDetailAsync(std::move(origin));
    co_await shown;
}

engine::Task<void> PopupShop::ShowDarkMatterPackageDetailAsync() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products) co_return;
    for (const Models::Product& product : *user->Products)
        if (product.Category() == ProductCategory::DARKMATTER_PACKAGE && product.ProductGroupID == 1) {
            // The product is passed by value, and the loop ends after the first match, so
            // iteration does not resume over a list that may have changed during the await.
            auto shown = ShowDetailAsync(product);
            co_await shown;
            co_return;
        }
}

bool PopupShop::TabActivated() const {
    for (const auto& tab : ControlShopTabs)
        if (tab && tab->IsActive()) return true;
    return false;
}

// Empty slots are skipped, and an empty list gives false.
bool PopupShop::DetailItemActivated() const {
    for (const auto& detail : ControlProductDetailItems)
        if (detail && detail->IsActive()) return true;
    return false;
}

}  // namespace Tonvale::UI
