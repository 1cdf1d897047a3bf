/*
 * Shows one player's card and tracks that player's progress. Init comes first, since it records
 * whose card this is and which socket tells who hosts; the progress label depends on both. The
 * profile then loads in sequence, while progress and emoticons can arrive at any time.
 */
#include "features/social/ControlPlayWithFriendPlayListUser.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/SocketHelper.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlPlayWithFriendPlayListUser::Init(bool me) {
    isMe = me;
    // The cast gives null when the current socket is of another kind, and IsHostCard then treats
    // this player as a guest.
    socketPlayWithFriend = std::dynamic_pointer_cast<SocketPlayWithFriend>(SocketHelper::Socket());
}

engine::Task<void> ControlPlayWithFriendPlayListUser::SetupAsync(Models::UserProfile profile) {
    if (RectFrame) RectFrame->GetGameObject().SetActive(true);
    // The strings are passed by value because `profile` ends when this function returns, while the
    // loading goes on.
    return LoadIconAndBorder(profile.Nickname, profile.IconKey, profile.IconBorderKey);
}

engine::Task<void> ControlPlayWithFriendPlayListUser::SetupAsync(Models::UserProfileFriend profile) {
    if (RectFrame) RectFrame->GetGameObject().SetActive(false);
    return LoadIconAndBorder(profile.Nickname, profile.IconKey, profile.IconBorderKey);
}

engine::Task<void> ControlPlayWithFriendPlayListUser::LoadIconAndBorder(std::string nickname, std::string iconKey, std::string borderKey) {
    engine::Ref<UI::ControlUserProfile> view = ControlUserProfile;
    if (!view) co_return;
    view->SetNickname(std::move(nickname));
    co_await view->LoadIcon(std::move(iconKey), nullptr);
    // The wait may outlive the view, so it is checked again. Only locals are used from here on, so
    // the card itself is not touched after a wait.
    if (!view) co_return;
    co_await view->LoadBorder(std::move(borderKey), nullptr);
}

bool ControlPlayWithFriendPlayListUser::IsHostCard() const {
    const bool host = socketPlayWithFriend && socketPlayWithFriend->IsHost;
    // For the host, the own card matches (true == true) and the friend's does not; for the guest,
    // the friend's card matches (false == false).
    return isMe == host;
}

void ControlPlayWithFriendPlayListUser::SetProgress(PlayWithFriendProgressState state) {
    // Stored before the label check, so a card without a label still reports its state.
    State = state;
    if (!TextProgress) return;
    switch (state) {
        case PlayWithFriendProgressState::READY:
            TextProgress->SetText(L::Get("control.playwithfriendplaylistuser.progress_ready"));
            TextProgress->color = colorReady;
            return;
        case PlayWithFriendProgressState::SET_OPTION:
            TextProgress->SetText(L::Get("control.playwithfriendplaylistuser.progress_set_option"));
            TextProgress->color = colorProgress;
            return;
        case PlayWithFriendProgressState::SELECTING_TRACK:
            // Only the host selects: the guest's card says nothing meanwhile.
            if (IsHostCard()) {
                TextProgress->SetText(L::Get("control.playwithfriendplaylistuser.progress_selecting_track"));
                TextProgress->color = colorProgress;
            } else {
                TextProgress->SetText("");
            }
            return;
    }
}

void ControlPlayWithFriendPlayListUser::SpeechBubbleEmoticon(std::string key) {
    if (!ControlEmoticonSpeechBubble) return;
    engine::Ref<engine::RectTransform> target = ControlUserProfile ? ControlUserProfile->RectBorder : engine::Ref<engine::RectTransform>();
    VodiVoza::LoomTaskExtension::Run(ControlEmoticonSpeechBubble->ShowSpeechBubble(target, std::move(key)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
