#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/lab/LabProduct.h"
#include "models/shop/Product.h"

namespace Tonvale::UI {

class CRichText;
class PopupShop;

// A detail panel of the product detail popup. Stand-in until the product detail panels land: it
// shows the product's name and description; no contents or purchase yet.
class ControlProductDetailItem : public engine::Component {
public:
    virtual engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup);
    virtual engine::Task<void> DoClose();
    virtual void DestoryDetailItem();
    bool IsActive() const;
    const std::optional<Models::Product>& CurrentProduct() const { return currentProduct; }

    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextDescription;

protected:
    std::optional<Models::Product> currentProduct;
    PopupShop* popupShop = nullptr;
};

// The pack panel, which also shows a lab product. Stand-in until the product detail panels land.
class ControlProductPackDetailItem : public ControlProductDetailItem {
public:
    engine::Task<void> SetupLab(Models::LabProduct labProduct, PopupShop& popup);
    const std::optional<Models::LabProduct>& CurrentLabProduct() const { return currentLabProduct; }

private:
    std::optional<Models::LabProduct> currentLabProduct;
};

}  // namespace Tonvale::UI
