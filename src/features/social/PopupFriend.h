#pragma once

#include <string>
#include <string_view>

#include "models/social/FriendTabType.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupFriend;
struct PopupFriendArgs : VodiVoza::IPopupArgs<PopupFriend> {
    explicit PopupFriendArgs(FriendTabType friendTabState) : FriendTabState(friendTabState) {}
    FriendTabType FriendTabState;
};

// The friends popup; its lists come with the social feature.
class PopupFriend : public PopupStandIn<PopupFriend> {
public:
    static constexpr std::string_view TypeName = "PopupFriend";
    std::string PopupTitle() const override { return "friend"; }
    std::string_view StandInTitleKey() const override { return "popup.friend.title"; }
};

}  // namespace Tonvale::UI
