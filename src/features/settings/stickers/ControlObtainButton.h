#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/items/Item.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// The way to earn an item: tappable while one of its obtain places can be opened, and then asks to go
// there; hidden for an item the player owns.
class ControlObtainButton : public engine::Component {
public:
    engine::Ref<engine::Button> ButtonSelf;
    engine::Ref<engine::Image> ImageButton;
    engine::Ref<CRichText> LabelObtainText;
    std::shared_ptr<engine::Sprite> SpriteCanObtain;
    std::shared_ptr<engine::Sprite> SpriteCanNotObtain;
    std::optional<Models::Item> itemSelf;
    // Called once the player was moved to the place; may be empty.
    std::function<void()> ActionEndCall;

    void Setup(Models::Item item, std::function<void()> actionEndCall);
    void MoveToGetItem();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
