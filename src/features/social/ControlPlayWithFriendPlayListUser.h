#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "models/social/PlayWithFriendProgressState.h"

namespace engine {
class RectTransform;
}

namespace Tonvale {
class SocketPlayWithFriend;
}

namespace Tonvale::UI {

class CRichText;
class ControlEmoticonSpeechBubble;
class ControlUserProfile;

// A player's card in the play list and the play-option popup: the profile, the own card's frame, the
// progress label and the speech bubble. The screens read State to tell when both players are ready.
class ControlPlayWithFriendPlayListUser : public engine::Component {
public:
    static constexpr engine::Color colorProgress{0.61f, 0.60f, 0.67f, 1.0f};
    static constexpr engine::Color colorReady{0.31f, 1.0f, 0.64f, 1.0f};

    void Init(bool isMe);
    engine::Task<void> SetupAsync(Models::UserProfile profile);
    engine::Task<void> SetupAsync(Models::UserProfileFriend profile);
    void SetProgress(PlayWithFriendProgressState state);
    void SpeechBubbleEmoticon(std::string key);

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<engine::RectTransform> RectFrame;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<UI::ControlEmoticonSpeechBubble> ControlEmoticonSpeechBubble;
    PlayWithFriendProgressState State = PlayWithFriendProgressState::SELECTING_TRACK;
    bool isMe = false;
    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;

private:
    engine::Task<void> LoadIconAndBorder(std::string nickname, std::string iconKey, std::string borderKey);
    // The host's card: the own card of the host, the friend's card of the guest.
    bool IsHostCard() const;
};

}  // namespace Tonvale::UI
