#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/shop/TabShopSubItemType.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// A sub-tab button of a tab shop's main tab. Stand-in until the tab shop's grid and tabs land: a
// button with its label and a selection mark.
class ControlTradeShopTabSubItemBase : public engine::Component {
public:
    using Action = std::function<void(ControlTradeShopTabSubItemBase&)>;

    void SetOnClick(Action action) { actionClick = std::move(action); }
    void SetSelected(bool selected);
    // A press plays "sfx/sfx_button_alter" and calls the callback.
    void OnClick();

    TabShopSubItemType tradeShopTapItemType = TabShopSubItemType::PIECE_CHARACTERSKIN;
    bool isSelected = false;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> ObjectSelect;

protected:
    void Awake() override;

private:
    Action actionClick;
};

}  // namespace Tonvale::UI
