#pragma once

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

// The emoticons drawn for the game: each item key has the template "emticon_item.{key}" showing its picture.
struct EmoticonPicture {
    std::string_view Key;
    std::string_view Picture;
};
inline constexpr std::array<EmoticonPicture, 3> EmoticonPictures = {{{"emoticon.smile", "sprite/emoticon/smile"},
                                                                     {"emoticon.cheer", "sprite/emoticon/cheer"},
                                                                     {"emoticon.wow", "sprite/emoticon/wow"}}};

// The friend-room widgets, each look in one builder.
void BuildControlPlayWithFriendRoomItem(engine::GameObject& root);
void BuildControlPlayWithFriendPlayListUser(engine::GameObject& root);
void BuildControlPlayWithFriendGuestDifficulty(engine::GameObject& root);
void BuildControlEmoticonList(engine::GameObject& root);
void BuildControlEmoticonSpeechBubble(engine::GameObject& root);

// The join and room popups, the result scene and the emoticon templates.
void RegisterPlayWithFriendTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
