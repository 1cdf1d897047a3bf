#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/notices/Mail.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCommunityMailRewardString;
class ControlCompleteStamp;
class PopupCommunityMailDetail;

struct PopupCommunityMailDetailArgs : VodiVoza::IPopupArgs<PopupCommunityMailDetail> {
    explicit PopupCommunityMailDetailArgs(Models::Mail mail) : Mail(std::move(mail)) {}
    Models::Mail Mail;
};

// One mail of the community tab in full: texts, reward texts, every reward slot and the claim button.
// Only its close button closes it; the back key leaves it open.
class PopupCommunityMailDetail : public Popup, public VodiVoza::IPopupSetupAsync<PopupCommunityMailDetail> {
public:
    static constexpr std::string_view TypeName = "PopupCommunityMailDetail";

    std::string PopupTitle() const override { return "mail_detail"; }
    // The back key reaches this and does nothing.
    void Close() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCommunityMailDetail>> popupArgs) override;

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextDate;
    engine::Ref<UI::ControlCommunityMailRewardString> ControlCommunityMailRewardString;
    engine::Ref<ControlItem> RewardItemTemplate;
    engine::Ref<engine::RectTransform> RectRewardParent;
    engine::Ref<CButton> ButtonReceive;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<UI::ControlCompleteStamp> ControlCompleteStamp;
    // True once the rewards were claimed in this popup.
    bool Result = false;
    std::optional<VodiVoza::UI::ControlItemPooling<ControlItem>> controlItemPooling;
    std::optional<Models::Mail> currentMail;

private:
    void Draw();
    engine::Task<void> ReceiveAsync();
};

}  // namespace Tonvale::UI
