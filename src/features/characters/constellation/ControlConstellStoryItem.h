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
class CharacterStory;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlConstellCharacterInfo;

// One row of the panel's story list: the story's title, the character's icon, a lock with what the
// story waits for, and the "new" badge. Pressing an open row opens the reading view.
class ControlConstellStoryItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CRichText> TextStoryTitle;
    engine::Ref<CRichText> TextLock;
    engine::Ref<CImage> ImageStoryIcon;
    engine::Ref<engine::Image> ImageNewBadge;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<CButton> ButtonSelf;

    // The short key of the story's character ("oruna").
    std::string CharacterKey;
    bool IsNew = false;
    Helper::CollectionStoryState State = Helper::CollectionStoryState::NEED_UNLOCK;
    std::shared_ptr<const Models::CharacterStory> CharacterStory;
    engine::Ref<ControlConstellCharacterInfo> CharacterInfo;

    engine::Task<void> InitStory(engine::Ref<ControlConstellCharacterInfo> characterInfo, Models::CharacterStory story, bool isNew,
                                 std::function<void()> onFinish);
    const Models::CharacterStory* GetStory() const { return CharacterStory.get(); }
    void SetNew(bool isNew);
    void ClickButtonSelf();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
