#pragma once

#include "models/social/FriendTabType.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlUserProfile;
class PopupFriend;

// The rows and tabs of the friends popup's lists, each look in one builder: the popup's template makes
// its pooled rows, tab buttons and room rows from them.

// The profile block of a row under `row`: icon in its border, nickname over title, the two ratings with
// their badges.
UI::ControlUserProfile& BuildRowProfile(engine::GameObject& row);
// A player row: the profile on the left, the last-active text, and the reject, accept and request
// buttons on the right (the gift and real-time-play buttons built hidden).
void BuildControlFriendBoxItem(engine::GameObject& root);
// The tab button of `tab` with its title, selected marker and alarm badge.
void BuildControlFriendTab(engine::GameObject& root, FriendTabType tab);
// A room row: title, code, two player slots and the player count; the whole row is its button.
void BuildControlMultiPlayRoomItem(engine::GameObject& root);
// The friends popup: the title with the own UID and the friend count, the five tabs, and one panel a tab
// (the two friend lists, the search, the rooms with their pages, the mailbox).
void BuildPopupFriend(engine::GameObject& root, PopupFriend& popup);

}  // namespace Tonvale::UI
