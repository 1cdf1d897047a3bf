#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/shop/TabShopSubItemType.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// A sub-tab button of a tab shop's main tab; its host owns the selection.
class ControlTradeShopTabSubItemBase : public engine::Component {
public:
    using Action = std::function<void(ControlTradeShopTabSubItemBase&)>;

    static constexpr float TabColorAlpah = 0.3f;
    static constexpr std::string_view SelectTapColor = "#6e71b8";
    static constexpr std::string_view UnSelectTapColor = "#000000";
    static constexpr std::string_view SelectTapTextColor = "#d8d8d8";
    static constexpr std::string_view UnSelectTapTextColor = "#706d7a";

    void SetOnClickAction(Action action) { actionSelectItem = std::move(action); }
    // Plays "sfx/sfx_button_alter" and calls the callback.
    void OnClickSubTabItem();
    virtual void RefreshUI() = 0;

    TabShopSubItemType tradeShopTapItemType = TabShopSubItemType::PIECE_CHARACTERSKIN;
    bool isSelected = false;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::Image> ImageTap;
    engine::Ref<CRichText> TextTitle;

protected:
    void Awake() override;

private:
    Action actionSelectItem;
};

// The usual sub-tab: tinted and marked while selected, and not pressable then.
class ControlTradeShopTabItemDefault : public ControlTradeShopTabSubItemBase {
public:
    void RefreshUI() override;

    engine::Ref<engine::GameObject> RectSelect;
};

}  // namespace Tonvale::UI
