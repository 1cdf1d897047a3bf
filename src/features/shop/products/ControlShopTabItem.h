#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupShop;

// A product tab of the product detail popup. Stand-in until the product tiles land: it shows its
// root and counts its refreshes; no tiles yet.
class ControlShopTabItem : public engine::Component {
public:
    virtual engine::Task<void> SetupAsync(PopupShop& popup);
    virtual engine::Task<void> RefreshAsync();
    bool IsActive() const;
    void Hide();

    PopupShop* popupShop = nullptr;
    int32_t RefreshCount = 0;
};

}  // namespace Tonvale::UI
