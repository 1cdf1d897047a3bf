#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class PopupOtherUserProfile;
class PopupUserProfile2;

// The own profile editor: the background and character under the card, the six tab panels, the tab
// column and the back button, each with its entry clip; and the entries of its lists.
void BuildPopupUserProfile2(engine::GameObject& root, PopupUserProfile2& popup);
// Another player's profile: the card over the character and background, the home page, the back button
// and the delete-friend button.
void BuildPopupOtherUserProfile(engine::GameObject& root, PopupOtherUserProfile& popup);
void BuildControlProfileIconItem2(engine::GameObject& root);
void BuildControlProfileBorderItem2(engine::GameObject& root);
void BuildControlProfileTitleItem2(engine::GameObject& root);
void BuildControlProfileBackgroundItem2(engine::GameObject& root);
void BuildControlProfileCharacterItem2(engine::GameObject& root);
void BuildControlProfileConstellItem(engine::GameObject& root);
void RegisterUserProfileTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
