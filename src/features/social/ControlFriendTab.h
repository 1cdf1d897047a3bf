#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/social/FriendTabType.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// One tab button of the friends popup with its selected marker and its alarm badge.
class ControlFriendTab : public engine::Component {
public:
    void SetUISelected();
    void SetUIUnselected();
    // The mail tab counts the unread mails; the request tab lights while a new request is unseen; the
    // others have none.
    void RefreshAlarm();

    engine::Ref<CButton> ButtonTabSelf;
    engine::Ref<engine::GameObject> ObjectSelected;
    engine::Ref<CRichText> TextTitle;
    FriendTabType FriendTabState = FriendTabType::FRIEND_LIST;
    engine::Ref<engine::GameObject> ObjectAlarm;
    engine::Ref<CRichText> TextAlarmCount;
    engine::Color colorSelectTab{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorUnselectTab{0.53f, 0.53f, 0.54f, 1.0f};
};

}  // namespace Tonvale::UI
