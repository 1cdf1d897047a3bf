#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class PopupDressRoom;

// One skin of a character in the dress room: its picture, the lock while not owned and the mark of the
// skin worn now. A press selects it in its popup.
class ControlConstellDressRoomItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectIsUse;
    engine::Ref<engine::RectTransform> RectLock;

    Models::Item Item;
    bool IsUnlock = false;
    engine::Ref<PopupDressRoom> DressRoom;

    engine::Task<void> SetAsync(PopupDressRoom& characterInfo, Models::Item item, bool unlocked, bool isUse, std::function<void()> onFinish);
    // Ownership read again, after the player came back from obtaining the skin.
    void Refresh();
    engine::Task<void> LoadCharacter();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
