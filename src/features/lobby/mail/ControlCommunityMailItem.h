#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/notices/Mail.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlCommunityMailRewardString;
class ControlCompleteStamp;

// One mail card of the friend popup's mail tab: state mark, texts, reward texts, up to three reward
// slots, a claim button and a button that opens the mail's detail popup.
class ControlCommunityMailItem : public engine::Component {
public:
    // Reward slots shown on a card.
    static constexpr size_t MaxRewardSlots = 3;
    // Background of a mail that was opened.
    static constexpr engine::Color COLOR_READ{1.0f, 1.0f, 1.0f, 0.5f};

    void Setup(const Models::Mail& mail);
    void SetAction(std::function<void()> action) { actionRefresh = std::move(action); }

    engine::Ref<CButton> ButtonShowDetail;
    engine::Ref<CButton> ButtonReceive;
    engine::Ref<engine::RectTransform> RectNotRead;
    engine::Ref<engine::RectTransform> RectRewardRemain;
    engine::Ref<engine::RectTransform> RectReadAll;
    engine::Ref<CImage> ImageBG;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextDate;
    engine::Ref<ControlItem> RewardItemTemplate;
    engine::Ref<engine::RectTransform> RectRewardParent;
    engine::Ref<UI::ControlCommunityMailRewardString> ControlCommunityMailRewardString;
    engine::Ref<UI::ControlCompleteStamp> ControlCompleteStamp;
    std::optional<VodiVoza::UI::ControlItemPooling<ControlItem>> controlItemPooling;
    std::optional<Models::Mail> currentMail;
    bool isInitialized = false;
    // The manager's reload; called after a view or a claim.
    std::function<void()> actionRefresh;

private:
    engine::Task<void> ShowPopupMailDetailAsync();
    engine::Task<void> GetRewardAsync();
};

}  // namespace Tonvale::UI
