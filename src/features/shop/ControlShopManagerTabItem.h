#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/shop/ShopTabType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// One tab button of the tabbed shop: a press plays the tab sound and hands the tab to its host.
class ControlShopManagerTabItem : public engine::Component {
public:
    // Plays "sfx/sfx_tab", then calls actionSelectTab with this tab when it is set.
    void OnClickTabItem();
    void SetAction(std::function<void(ControlShopManagerTabItem&)> action) { actionSelectTab = std::move(action); }
    // Shows or hides the whole button.
    void SetActiveTab(bool value);
    void ChangeTabUI(std::shared_ptr<engine::Sprite> sprite, const std::string& title);

    Tonvale::ShopTabType ShopTabType = Tonvale::ShopTabType::MUSIC;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<CRichText> TextTitle;
    std::function<void(ControlShopManagerTabItem&)> actionSelectTab;

protected:
    // Subscribes to the button's presses.
    void Awake() override;
};

}  // namespace Tonvale::UI
