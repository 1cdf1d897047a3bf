/*
 * Builds small template pieces in code: a picture child that lets touches through, and an object
 * that fades in while rising. Both set everything up on the object and return the component that
 * the caller goes on with.
 */
#include "ui/kit/widgets/TemplateParts.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

CImage& ChildPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(key));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

::AnimationController& RisingClip(engine::GameObject& object, std::string_view clip, float y, float rise, float length) {
    // The alpha curve below has an empty path, so it acts on this same object and needs a
    // CanvasGroup here.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Both curves run from 0 to `length`. With y 100 and rise 30, the height goes from 70 to 100
    // while alpha goes from 0 to 1. The doubled braces are format escapes for single ones in the
    // JSON.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "Transform", "property": "localPosition.y", "keys": [[0, {2}], [{1}, {3}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, length, y - rise, y)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Must equal the name written into the clip above, as the controller refers to the clip by
    // name.
    controller.currentClipName = std::string(clip);
    return controller;
}

}  // namespace Tonvale::UI
