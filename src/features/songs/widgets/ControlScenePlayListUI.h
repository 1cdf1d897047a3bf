#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class ControlLunaticIcon;
class ControlPlayListBG;

// The song-select scene's holder of its template parts; the scene drives them. It switches the backdrop
// and the lunatic icon together.
class ControlScenePlayListUI : public engine::Component {
public:
    // One category button with its title and image.
    struct CategoryButton {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> TextTitle;
        engine::Ref<engine::Image> Image;
    };

    engine::Ref<engine::Button> ButtonRefreshTracks;
    engine::Ref<engine::Button> ButtonRefreshMaps;
    engine::Ref<engine::Button> ButtonRanking;
    engine::Ref<engine::Button> ButtonFavorite;
    engine::Ref<engine::Button> ButtonMembership;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonTutorial;
    engine::Ref<engine::GameObject> ObjectTouchBlocker;
    engine::Ref<engine::GameObject> ObjectLoading;
    engine::Ref<UI::ControlPlayListBG> ControlPlayListBG;
    engine::Ref<engine::GameObject> ObjectLunaticRoot;
    engine::Ref<UI::ControlLunaticIcon> ControlLunaticIcon;
    std::vector<engine::Ref<::AnimationController>> AnimationControllers;
    engine::Ref<engine::CanvasGroup> Fade;
    std::vector<CategoryButton> CategoryButtons;
    engine::Ref<engine::Text> TextCategoryTitle;
    engine::Ref<engine::GameObject> ObjectCategoryShine;
    std::shared_ptr<engine::Sprite> SpriteDefaultCategory;

    // The lunatic sound, then the backdrop and the icon together; ends when both have.
    engine::Task<void> AnimationLunaticOn();
    engine::Task<void> AnimationLunaticOff();
};

}  // namespace Tonvale::UI
