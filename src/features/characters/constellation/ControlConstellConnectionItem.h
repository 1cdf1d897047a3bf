#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/characters/CollectionHelper.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::Models {
class CharacterConnection;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlConstellCharacterInfo;

// One row of the panel's recycling connection list: the connected character's name and icon, its lock
// text, and the "new" badge. Pressing the row selects it and plays the pair's exchange.
class ControlConstellConnectionItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CRichText> TextDestinyTitle;
    engine::Ref<CRichText> TextLock;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CImage> ImageIcon;
    engine::Ref<engine::Image> ImageBadge;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectLock;

    Helper::CollectionConnectionState State = Helper::CollectionConnectionState::NEED_UNLOCK;
    // The panel character's and the connected character's short keys.
    std::string CharacterKey;
    std::string ConnectionCharacterKey;
    // "{0}-{1}" of the two short keys: the dialogue group of the pair.
    std::string DialogueMajorPartKey;
    // The logical index in the list.
    int32_t index = 0;
    engine::Ref<ControlConstellCharacterInfo> CharacterInfo;
    std::shared_ptr<const Models::CharacterConnection> Connection;

    engine::Task<void> InitConnection(engine::Ref<ControlConstellCharacterInfo> characterinfo, int32_t index, Models::CharacterConnection connection,
                                      std::function<void()> onFinish);
    void SetBadge(bool on);
    void ClickButtonSelf();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
