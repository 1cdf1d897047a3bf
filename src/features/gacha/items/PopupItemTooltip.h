#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlHowToGetItem;
class ControlItemTooltipDetail;
class PopupItemTooltip;

struct PopupItemTooltipArgs : VodiVoza::IPopupArgs<PopupItemTooltip> {
    explicit PopupItemTooltipArgs(Models::RewardItem rewardItem) : RewardItem(std::move(rewardItem)) {}
    Models::RewardItem RewardItem;
};

// The item in full: name, kind, description, the large slot and one line for every way to obtain it,
// each with its go-there button when that place can be followed now. An unknown key closes it.
class PopupItemTooltip : public Popup, public VodiVoza::IPopupSetupAsync<PopupItemTooltip> {
public:
    static constexpr std::string_view TypeName = "PopupItemTooltip";
    std::string PopupTitle() const override { return "item_tooltip"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupItemTooltip>> popupArgs) override;

    // The description as written in the catalogue, with every two-character "\n" read as a line break.
    static std::string DescriptionText(std::string_view description);

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonCloseDetail;
    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextCategory;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<ControlItemTooltipDetail> ItemTooltipDetail;
    engine::Ref<engine::ScrollRect> ScrollHowToGet;
    engine::Ref<ControlHowToGetItem> HowToGetItemTemplate;

    std::optional<Models::RewardItem> currentRewardItem;
    std::optional<Models::Item> itemSelf;
    std::vector<engine::Ref<ControlHowToGetItem>> howToGetItems;

protected:
    void Awake() override;

private:
    engine::Task<void> FillAsync();
};

}  // namespace Tonvale::UI
