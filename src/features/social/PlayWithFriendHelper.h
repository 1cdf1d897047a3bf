#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "models/social/PlayWithFriendProgressState.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class ControlEmoticonList;
class ControlPlayWithFriendGuestDifficulty;
class ControlPlayWithFriendPlayListUser;
}  // namespace Tonvale::UI

namespace Tonvale {

class SocketPlayWithFriend;

// What the friend-room screens share: the current connection, their alerts and the way to the play list
// and back to the lobby.
class PlayWithFriendHelper {
public:
    // The current connection when it is a friend room's; null otherwise.
    static std::shared_ptr<SocketPlayWithFriend> CurrentSocket();
    // The alert of a text key, without waiting.
    static void ShowAlert(std::string_view key);
    // The same, ending when it is closed.
    static engine::Task<void> ShowAlertAsync(std::string_view key);
    // Closes every popup and opens the play list of the room.
    static void GoPlayList();
    // Closes every popup and opens the lobby.
    static void GoLobby();

    // The room's widgets on the screens of other features: made and driven through these, which take the
    // screens' references.
    using Card = engine::Ref<UI::ControlPlayWithFriendPlayListUser>;
    using EmoticonList = engine::Ref<UI::ControlEmoticonList>;
    using GuestDifficulty = engine::Ref<UI::ControlPlayWithFriendGuestDifficulty>;
    static void BuildPlayerCard(engine::GameObject& parent, const char* name, engine::Vector2 position, Card& card);
    // Cards stacked one over the other pop their emoticons beside them, `offset` from the card's border:
    // above, a lower card's bubble would cover the card over it.
    static void PopBubbleBeside(const Card& card, engine::Vector2 offset);
    static void BuildEmoticonList(engine::GameObject& parent, engine::Vector2 position, EmoticonList& list);
    static void BuildGuestDifficulty(engine::GameObject& parent, engine::Vector2 position, float scale, GuestDifficulty& display);
    static engine::GameObject* CardObject(const Card& card);
    static engine::GameObject* EmoticonListObject(const EmoticonList& list);
    static engine::GameObject* GuestDifficultyObject(const GuestDifficulty& display);
    // Binds both cards (this player's first) to the connection, sets both to `state` and loads both profiles
    // together: this player's from the user, the friend's from the connection.
    static engine::Task<void> SetupPlayerCardsAsync(Card me, Card other, PlayWithFriendProgressState state);
    static void SetProgress(const Card& card, PlayWithFriendProgressState state);
    // SELECTING_TRACK without a card.
    static PlayWithFriendProgressState ProgressOf(const Card& card);
    static void ShowEmoticon(const Card& card, std::string key);
    static void SetEmoticonAction(const EmoticonList& list, std::function<void(const std::string&)> action);
    static void SetGuestDifficulty(const GuestDifficulty& display, std::span<const int32_t> difficultys,
                                   const std::function<std::string(int32_t)>& levelString);
};

}  // namespace Tonvale
