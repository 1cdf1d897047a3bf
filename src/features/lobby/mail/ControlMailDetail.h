#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/notices/Mail.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;
class ControlLoading;
class PopupMailBox;

// The detail panel of the mailbox: it views a mail on the server, shows its texts, a one-line summary of
// its rewards and a slot per item reward, and claims the rewards.
class ControlMailDetail : public engine::Component {
public:
    // The scroll-to-top time.
    static constexpr float Delay = 0.2f;

    // Views the mail and opens the panel; ignored while the opening clip plays. A failed view alerts and
    // opens nothing.
    engine::Task<void> SetupAsync(Models::Mail mail, PopupMailBox* popup);
    void RefreshUI();
    void SetRewards();
    // Runs with ControlLoading shown by the button.
    engine::Task<void> GetReward();
    void Close();

    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::RectTransform> RectRewardParent;
    engine::Ref<engine::RectTransform> RectTextContent;  // not used
    engine::Ref<CButton> ButtonGetReward;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TextGetReward;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextReward;
    std::string clipName = "CTR_PRODUCTPACK_DETAIL";
    engine::Ref<PopupMailBox> popupMailBox;
    // Shown over the whole mailbox.
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<ControlItem> RewardItemTemplate;
    // Only grows; slots past the item rewards are hidden.
    std::vector<engine::Ref<ControlItem>> RewardItems;
    std::optional<Models::Mail> mail;
    // True while the opening clip plays.
    bool isProgressing = false;

protected:
    void Awake() override;

private:
    // The mail as the server has it now, and the mailbox's list.
    engine::Task<void> ReadAgain();
    engine::Task<void> open();
    engine::Task<void> close();
};

}  // namespace Tonvale::UI
