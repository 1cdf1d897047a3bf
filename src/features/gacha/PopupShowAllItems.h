#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/RewardItem.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class CButton;
class ControlItem;
class PopupShowAllItems;

struct PopupShowAllItemsArgs : VodiVoza::IPopupArgs<PopupShowAllItems> {
    // A start index below 0 starts at the first reward.
    PopupShowAllItemsArgs(std::vector<Models::RewardItem> rewardItemList, int32_t startIndex)
        : RewardItemList(std::move(rewardItemList)), StartIndex(startIndex < 0 ? 0 : startIndex) {}
    std::vector<Models::RewardItem> RewardItemList;
    int32_t StartIndex;
};

// The rewards a shortened row could not show, from the start index on; it cannot be closed until every
// slot is ready.
class PopupShowAllItems : public Popup, public VodiVoza::IPopupSetupAsync<PopupShowAllItems> {
public:
    static constexpr std::string_view TypeName = "PopupShowAllItems";
    std::string PopupTitle() const override { return "show_all_items"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShowAllItems>> popupArgs) override;
    // Closes only once loaded; the back key lands here too.
    void ClosePopup() override;

    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::ScrollRect> ScrollItems;
    engine::Ref<ControlItem> ItemTemplate;
    // The slots made, in list order.
    std::vector<engine::Ref<ControlItem>> items;
    bool initialized = false;

protected:
    void Awake() override;
    // Gives back the loading overlay when the popup goes before it has loaded.
    void OnDestroy() override;

private:
    bool isLoadingShown = false;
};

}  // namespace Tonvale::UI
