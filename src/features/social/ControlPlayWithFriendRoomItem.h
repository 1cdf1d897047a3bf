#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlUserProfile;

// A player's card in the room popup: the profile, the host mark, and the frame of the own card.
class ControlPlayWithFriendRoomItem : public engine::Component {
public:
    void SetHost(bool value);
    void SetFrame(bool value);
    // Ratings and nickname, then the border, icon, title and both aqua levels loaded together.
    engine::Task<void> SetupPlayerAsync(Models::UserProfile profile);
    engine::Task<void> SetupPlayerAsync(Models::UserProfileFriend profile);

    engine::Ref<UI::ControlUserProfile> ContrlUserProfile;
    engine::Ref<engine::RectTransform> RectHost;
    engine::Ref<engine::RectTransform> RectFrame;

private:
    template <class Profile>
    engine::Task<void> SetupPlayer(Profile profile);
};

}  // namespace Tonvale::UI
