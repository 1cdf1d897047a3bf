#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupOtherUserProfile;
struct PopupOtherUserProfileArgs : VodiVoza::IPopupArgs<PopupOtherUserProfile> {
    explicit PopupOtherUserProfileArgs(int64_t userID) : UserID(userID) {}
    int64_t UserID;
};

// Another player's public profile; its content comes with the social feature.
class PopupOtherUserProfile : public PopupStandIn<PopupOtherUserProfile> {
public:
    static constexpr std::string_view TypeName = "PopupOtherUserProfile";
    std::string PopupTitle() const override { return "otheruserprofile"; }
    std::string_view StandInTitleKey() const override { return "popup.otheruserprofile.title"; }
};

}  // namespace Tonvale::UI
