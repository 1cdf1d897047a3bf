#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class ScrollRect;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlReverseRewardItem;
class PopupReverseReward;

struct PopupReverseRewardArgs : VodiVoza::IPopupArgs<PopupReverseReward> {
    explicit PopupReverseRewardArgs(std::string rootCharacterKey) : RootCharacterKey(std::move(rootCharacterKey)) {}
    std::string RootCharacterKey;
};

// The rewards of every released reverse step of every released awakening of a character, one row a step.
class PopupReverseReward : public Popup, public VodiVoza::IPopupSetupAsync<PopupReverseReward> {
public:
    static constexpr std::string_view TypeName = "PopupReverseReward";

    std::string PopupTitle() const override { return "reverse_reward"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReverseReward>> popupArgs) override;

    // Set in the template.
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<ControlReverseRewardItem> RewardItemTemplate;
    engine::Ref<CButton> ButtonClose;

    std::vector<engine::Ref<ControlReverseRewardItem>> RewardItemList;

    void OnClickClosePopup();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
