#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/notices/Mail.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlCommunityMailRewardStringItem;
class RectRebuildLayout;

// The reward texts of a mail card or of the mail's detail popup, in a row with separators between them.
class ControlCommunityMailRewardString : public engine::Component {
public:
    // `isRight`: the separators sit on the right of the entries instead of the left.
    void Setup(const Models::Mail& mail, bool isRight);

    engine::Ref<ControlCommunityMailRewardStringItem> ItemTemplate;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    std::optional<VodiVoza::UI::ControlItemPooling<ControlCommunityMailRewardStringItem>> controlItemPooling;
    bool isInitialized = false;
    bool isRight = false;
    std::optional<Models::Mail> currentMail;
};

}  // namespace Tonvale::UI
