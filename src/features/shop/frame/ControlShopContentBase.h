#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/shop/ShopTabType.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// A content panel of the tabbed shop, one a tab. The shop shows it with a target action and id, hides it
// when another tab is chosen, and shows the currencies of its key list in the top bar's extra slots.
class ControlShopContentBase : public engine::Component {
public:
    virtual Tonvale::ShopTabType ShopTabType() const = 0;
    // The currency keys the top bar shows while the panel is open; valid before the panel's first set-up.
    virtual std::vector<std::string> AddMultiPurposeItemkeyList() const = 0;
    // Fills the panel, aimed at the target.
    virtual engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) = 0;
    // One-time wiring before the first set-up.
    virtual void InitUI() {}
    // Runs each time the panel is hidden.
    virtual void CloseContent() {}

    // InitUI on the first show, the set-up, then the root shown: the panel appears only once filled, and
    // only when it was not hidden or shown anew meanwhile.
    engine::Task<void> ShowContentAsync(std::string targetAction, int64_t targetID);
    void HideContent();
    void SetAction(std::function<void()> action) { actionRefreshMultipurpose = std::move(action); }
    bool IsShown() const;

    engine::Ref<engine::GameObject> RectMainRoot;
    bool isInitilized = false;
    // Set by the shop; the panel calls it when its key list changed.
    std::function<void()> actionRefreshMultipurpose;

private:
    // Counts shows and hides, so a set-up that ends after a later one knows it is stale.
    uint32_t showCount = 0;
};

}  // namespace Tonvale::UI
