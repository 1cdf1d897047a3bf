#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/items/ItemObtainCondition.h"

namespace Tonvale::UI {

class CButton;
class CRichText;

// One way of obtaining an item in the item popup's list, with a button to the place when it is open.
class ControlHowToGetItem : public engine::Component {
public:
    engine::Ref<CRichText> TextDescription;
    // The decorative copy of the description.
    engine::Ref<CRichText> TextDescriptionShadow;
    engine::Ref<CButton> ButtonMoveToGet;
    std::optional<Models::ItemObtainCondition> itemObtainCondition;

    void Setup(Models::ItemObtainCondition condition);

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
