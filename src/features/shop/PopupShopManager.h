#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/shop/ShopTabType.h"

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class ControlPreventTouch;
class ControlShopContentBase;
class ControlShopManagerTabItem;
class PopupShopManager;

struct PopupShopManagerArgs : VodiVoza::IPopupArgs<PopupShopManager> {
    PopupShopManagerArgs(Tonvale::ShopTabType shopTabType, std::string targetAction, int64_t targetProductID)
        : ShopTabType(shopTabType), TargetAction(std::move(targetAction)), TargetProductID(targetProductID) {}
    Tonvale::ShopTabType ShopTabType;
    // What to show inside the tab; one the tab does not know means its default view.
    std::string TargetAction;
    // The product or bundle to select inside the tab; 0 for none.
    int64_t TargetProductID;
};

// The shop: a row of tab buttons over one content panel a tab, opened on a tab with a target action and
// product. The gacha tab only offers to leave for the gacha scene. Only the back button closes it, and
// while the music panel's bundle detail is open it first closes that.
class PopupShopManager : public Popup, public VodiVoza::IPopupSetupAsync<PopupShopManager> {
public:
    static constexpr std::string_view TypeName = "PopupShopManager";
    // Clip names of AnimationUIList, by position.
    enum class PopupShopManagerAnimationType { POPUP_SHOP_MANAGER = 0, TAB_SHOP_LEFT = 1, CTR_BACKBUTTON = 2 };
    static std::string AnimationClipName(size_t index);
    // Seconds the highlight takes to slide under a newly selected tab.
    static constexpr float TAB_MOVE_DURATION = 0.2f;

    std::string PopupTitle() const override { return "shop_manager"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShopManager>> popupArgs) override;
    // The back key leaves the shop open.
    void ClosePopup() override {}

    // Selects that tab of the open shop and opens its panel with "none" and 0; the selected tab again
    // reloads nothing.
    void ChangeShopTabFromTabType(Tonvale::ShopTabType shopTabType);
    void ActionSelectShopTabItem(ControlShopManagerTabItem& tabItem);
    // Brings the top bar's extra slots in line with the shown panel's key list.
    void RefreshMultiPurposeItem();
    void OnClickClosePopup();

    ControlShopManagerTabItem* CurrentShopTabItem() const;
    ControlShopContentBase* CurrentShopContent() const;

    engine::Ref<CButton> ButtonBack;
    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    std::vector<engine::Ref<ControlShopManagerTabItem>> ControlShopManagerTabItemList;
    engine::Ref<engine::GameObject> RectSelectedTabBG;
    std::vector<engine::Ref<ControlShopContentBase>> ControlShopContentList;

    // The arguments it was opened with, and the type of the selected tab.
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupShopManager>> OpenedWith;
    Tonvale::ShopTabType CurrentTab = Tonvale::ShopTabType::MUSIC;

private:
    void InitUI();
    bool ChangeShopTab(ControlShopManagerTabItem& tab);
    void RefreshSelectTabItem();
    void OpenCurrentTabContent(std::string targetAction, int64_t targetID);
    void AddMultiPurposeItemFromContent();
    engine::Task<void> AskMoveToGacha();
    void SetPreventTouch(bool on);

    engine::Ref<ControlShopManagerTabItem> currentShopTabItem;
    engine::Ref<ControlShopContentBase> currentShopContent;
};

}  // namespace Tonvale::UI
