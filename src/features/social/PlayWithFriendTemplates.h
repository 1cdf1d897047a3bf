#pragma once

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

// The emoticons drawn for the game, by item key; each has the template "emticon_item.{key}".
inline constexpr std::array<std::string_view, 3> EmoticonKeys = {"emoticon.smile", "emoticon.cheer", "emoticon.wow"};

// The friend-room widgets, each look in one builder.
void BuildControlPlayWithFriendRoomItem(engine::GameObject& root);
void BuildControlPlayWithFriendPlayListUser(engine::GameObject& root);
void BuildControlPlayWithFriendGuestDifficulty(engine::GameObject& root);
void BuildControlEmoticonList(engine::GameObject& root);
void BuildControlEmoticonSpeechBubble(engine::GameObject& root);

// The join and room popups, the result scene and the emoticon templates.
void RegisterPlayWithFriendTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
