#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/lab/LabProduct.h"
#include "models/shop/Product.h"
#include "models/shop/ProductCategory.h"

namespace Tonvale::Models {
class Pack;
}

namespace Tonvale::UI {

class ControlProductDetailItem;
class ControlShopTabItem;
class PopupShop;

struct PopupShopArgs : VodiVoza::IPopupArgs<PopupShop> {
    PopupShopArgs(Models::ProductCategory category, std::optional<Models::Product> product)
        : ProductCategory(category), Product(std::move(product)) {}
    // The music-pack product of the pack (keys compared in lower case), else the lab product of the pack.
    PopupShopArgs(Models::ProductCategory category, const Models::Pack& pack);
    Models::ProductCategory ProductCategory;
    std::optional<Models::Product> Product;
    std::optional<Models::LabProduct> LapProduct;
};

// The product detail popup: a set of product tabs and one detail panel per kind of product, in which
// a product, a package's element or a lab product is shown with its contents.
class PopupShop : public Popup, public VodiVoza::IPopupSetupAsync<PopupShop> {
public:
    static constexpr std::string_view TypeName = "PopupShop";

    std::string PopupTitle() const override { return "shop_dirodivo"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShop>> popupArgs) override;

    // The tab of a category (1 to 14), 0 for any other.
    static int32_t GetShopTabIndex(Models::ProductCategory category);
    // The detail panel of a category; 0, with an error line, for one without a panel.
    static int32_t GetDetailIndex(Models::ProductCategory category);
    static bool IsShowTab(Models::ProductCategory category);
    // The category's name as the analytics events send it.
    static std::string CategoryName(Models::ProductCategory category);

    engine::Task<void> ShowTabAsync(Models::ProductCategory category);
    engine::Task<void> RefreshTabAsync(Models::ProductCategory category);
    engine::Task<void> ShowDetailAsync(Models::Product product);
    engine::Task<void> ShowDetailAsync(Models::LabProduct labProduct);
    engine::Task<void> ShowDetailAsyncFromPackage(Models::Product origin, Models::Product element);
    engine::Task<void> BackToOriginProduct(Models::Product element);
    engine::Task<void> ShowDarkMatterPackageDetailAsync();
    void CloseShopPopup() { Close(); }
    bool TabActivated() const;
    bool DetailItemActivated() const;

    std::vector<engine::Ref<ControlShopTabItem>> ControlShopTabs;
    std::vector<engine::Ref<ControlProductDetailItem>> ControlProductDetailItems;
    std::optional<Models::Product> OriginProductForBackTrace;
    // Set by a detail panel once it bought something, for whoever opened the popup.
    bool isPurchased = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ControlShopTabItem* TabOf(Models::ProductCategory category) const;
    ControlProductDetailItem* DetailOf(Models::ProductCategory category) const;
};

}  // namespace Tonvale::UI
