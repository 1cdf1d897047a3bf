#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Sprite;
class UiEffect;
}  // namespace engine

namespace Tonvale::Models {
class ConstellationCharacter;
class UserConstellationCharacter;
class UserItem;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CImage;

// One character icon of a constellation roster, with its reverse badge; a character the player does not
// own shows reverse 0 under the full image effect. Shared by both profile popups.
class ControlProfileConstellItem : public engine::Component {
public:
    engine::Ref<CImage> ImageSelf;
    // The characters feature's reverse badge.
    engine::Ref<engine::Component> ControlReverseUI;
    // Its kind is the template's.
    engine::Ref<engine::UiEffect> ImageEffect;

    // `userItem`: the player's item of the character's root item, or none; `userConstellCharacter`: the
    // player's character, or none.
    engine::Task<void> SetupAsync(std::shared_ptr<const Models::ConstellationCharacter> constellCharacter,
                                  std::shared_ptr<const Models::UserItem> userItem,
                                  std::shared_ptr<const Models::UserConstellationCharacter> userConstellCharacter,
                                  std::function<void()> onFinish);
    // The sprite of "profile_image.{key}", or none when it is missing.
    engine::Task<void> LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished);
};

}  // namespace Tonvale::UI
