#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/products/ControlProductItem.h"
#include "models/catalogue/Pack.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlVovireSale;

// The tile of a music pack or a package: banner, name in its pack's label colour, the pack's price and
// its dark package's (or the package's own), the membership sale badge, the new badge, the note-skin
// corner of a package, and the owned and update-required states. Every tap, on the tile or either
// price, opens the product's detail panel; while its banner is missing, the store page instead.
class ControlProductPackItem3 : public ControlProductItem {
public:
    // The pack a tile falls back to when no pack has the product's key.
    static constexpr int64_t FallbackPackID = 7;

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished);
    engine::Task<void> ShowDetail();
    void SetUIAlarm();
    void SetupPackPart();
    void SetupPackagePart();
    void SetupPackageDarkPart(const Models::Product& dark);
    // The first dark package of User.Products that gives a pack and names this pack key, ignoring case.
    static std::optional<Models::Product> getDarkPackage(const std::string& packKey);
    bool IsPurchased() const { return isPurchased; }

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<ControlPurchaseButton> ControlPurchasePackButton;
    engine::Ref<::Tonvale::UI::ControlVovireSale> ControlVovireSale;
    engine::Ref<engine::RectTransform> RectUpdateAlert;
    engine::Ref<ControlPurchaseButton> ControlPurchasePackageButton;
    engine::Ref<engine::RectTransform> RectNoteSkin;
    engine::Ref<engine::RectTransform> RectAlarm;
    engine::Ref<CImage> ImageNoteSkin;
    bool needUpdate = false;
    engine::Ref<CImage> ImagePurchased;
    engine::Ref<PopupShop> popupShop;
    std::optional<Models::Pack> pack;

protected:
    void Awake() override;

private:
    engine::Task<void> loadImage(std::string path);
    engine::Task<void> loadNoteSkinImage(std::string path);
    bool isPurchased = false;
};

}  // namespace Tonvale::UI
