#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/lab/LabProduct.h"
#include "models/shop/Product.h"

class AnimationController;

namespace engine {
class Image;
}

namespace Tonvale::UI {

class CRichText;
class PopupShop;

// A detail panel of the product popup: the product shown, the popup that hosts it, the touch blocker
// of its animations, the confirm-and-buy sequence its buy button starts and the way it closes. Each
// kind supplies its own setup, refresh after a purchase and closing animation.
class ControlProductDetailItem : public engine::Component {
public:
    // Shows the product and opens the panel.
    virtual engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) = 0;
    // Re-reads what the panel needs after a successful purchase.
    virtual engine::Task<void> RefreshItems() = 0;
    // Plays the closing animation and hides the panel.
    virtual engine::Task<void> close() = 0;
    // Releases what the panel made outside its own object; the popup calls it as it goes.
    virtual void DestoryDetailItem() {}

    // Short of the final price, the currency's not-enough prompt; else the question, the request under
    // the popup's loading overlay, and on success the refreshes, the reward popup and Close(). A refusal
    // shows the server's message and leaves the panel as it was.
    engine::Task<void> PurchaseProduct(bool darkPackage);
    // Back to the package this panel was opened from, else the closing animation and the popup closed.
    engine::Task<void> Close();
    engine::Task<void> DoClose();

    bool IsActive() const;
    const std::optional<Models::Product>& CurrentProduct() const { return product; }

    std::optional<Models::Product> product;
    // Sold instead of `product` by a dark-package purchase; no panel sets it.
    std::optional<Models::Product> darkPackageProduct;
    engine::Ref<PopupShop> popupShop;
    engine::Ref<engine::Image> ImageBlockAnimating;
    bool isAnimating = false;

protected:
    void Update() override;
    // Starts a task of this panel on the frame task runner.
    static void Run(engine::Task<void> task);
    // An animated part of a panel with the clip it plays.
    struct PanelClip {
        engine::Ref<::AnimationController> controller;
        std::string clip;
    };
    // Part i of `list` with clip `names[i]`, for the parts from `from` up to (not with) `to`.
    static std::vector<PanelClip> Clips(const std::vector<engine::Ref<::AnimationController>>& list, const std::string_view* names,
                                        size_t count, size_t from = 0, size_t to = SIZE_MAX);
    // Each part put at the start of its clip at `speed` (its hidden pose for a speed below 0).
    static void InitClips(const std::vector<PanelClip>& clips, float speed);
    // The clips played together at `speed`: forced from their start (or end), or on from where they are;
    // ends when every one has.
    static engine::Task<void> PlayClips(std::vector<PanelClip> clips, float speed, bool force);
};

}  // namespace Tonvale::UI
