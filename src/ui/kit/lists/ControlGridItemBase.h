#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// Owned by the shop and character screens; a grid slot only holds them for its subclasses.
namespace Tonvale::UI {
class ControlGridShardItemUI;
class ControlCharacterBase;
}  // namespace Tonvale::UI

// The base of every item that goes into a ControlGridLayoutList: how many cells it takes, and a main
// rectangle that slides out of sight while its content loads and back in when shown.
class ControlGridItemBase : public engine::Component {
public:
    static constexpr float HidePositionY = -1500.0f;
    static constexpr float MoveDuration = 0.3f;

    // Cells the item takes in its grid parent.
    int32_t ItemSize = 1;
    engine::Ref<engine::RectTransform> RectMain;
    // For subclasses: the product slot's elements and the character view shown in it.
    engine::Ref<Tonvale::UI::ControlGridShardItemUI> UI;
    engine::Ref<Tonvale::UI::ControlCharacterBase> controlCharacterBase;
    bool isHide = false;

    // Moves the main rectangle out of sight (only while the slot is active).
    void HideSlot();
    // Slides a hidden main rectangle back to its place.
    void ShowSlot();

protected:
    void CopyFrom(const engine::Component& original) override;
};
