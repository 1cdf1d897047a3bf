/*
 * Builds two pieces for popup templates: a fade from clear to opaque, wired from canvas group to
 * animation to controller, and a full-size clear image that carries the touch blocker. Each
 * function adds the components to game objects and returns a reference to the last one, for the
 * popup to keep.
 */
#include "features/shop/ShopTemplateParts.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI::ShopParts {

::AnimationController& FadeClip(engine::GameObject& object, std::string_view clip, float seconds) {
    // The clip drives the alpha of a CanvasGroup, so one is added unless the object already has
    // it.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces come out as single ones. With 0.2 seconds the keys are [0, 0] and [0.2, 1].
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, seconds)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Has to equal the name inside the clip's JSON, as the controller refers to the clip by name.
    controller.currentClipName = std::string(clip);
    return controller;
}

ControlPreventTouch& Blocker(engine::GameObject& root) {
    auto& blocker = Child("ControlPreventTouch", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    blocker.color = engine::Color::Clear();
    auto& prevent = blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    // Hidden until the popup switches it on; while active it lies over the whole root.
    blocker.GetGameObject().SetActive(false);
    return prevent;
}

}  // namespace Tonvale::UI::ShopParts
