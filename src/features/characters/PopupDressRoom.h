#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"
#include "models/items/Item.h"

namespace Tonvale::UI {

class PopupDressRoom;
struct PopupDressRoomArgs : VodiVoza::IPopupArgs<PopupDressRoom> {
    explicit PopupDressRoomArgs(std::string characterSkinName) : CharacterSkinName(std::move(characterSkinName)) {}
    // The character's name word: its default skin is "character.{word}".
    std::string CharacterSkinName;
};

// Stand-in until the dress room lands: it opens on the character and closes with no skin put on.
class PopupDressRoom : public PopupStandIn<PopupDressRoom> {
public:
    static constexpr std::string_view TypeName = "PopupDressRoom";
    struct DressRoomItem {
        Models::Item Item;
    };

    std::string PopupTitle() const override { return "dress_room"; }
    std::string_view StandInTitleKey() const override { return "popup.userprofile.dressroom"; }

    // Read after the popup has closed: a skin was put on, and which.
    bool IsApply = false;
    DressRoomItem SelectedDressRoomItem;
};

}  // namespace Tonvale::UI
