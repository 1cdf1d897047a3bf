#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "ui/kit/widgets/Sfx.h"

namespace engine {
class Button;
class Dropdown;
class ScrollRect;
class Selectable;
class Toggle;
}  // namespace engine

namespace Tonvale {

// Makes the sound of its Sfx value when the control on its object is used: a scroll view's drag
// moment, a button's click, or a pointer click on a toggle, dropdown or other selectable.
class SoundButton : public engine::Component,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IEndDragHandler {
public:
    Sfx SfxType = Sfx::BUTTON;
    ScrollType scrollType = ScrollType::NONE;
    // The controls found on its object when it was created.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Selectable> selectable;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Dropdown> dropdown;

    void PlaySfx();

    // The sound path of a value, reading the toggle's state where the sound depends on it; none for the
    // values that make no sound, and for the toggle-dependent ones without a toggle.
    static std::optional<std::string> GetSfxPath(Sfx type, const engine::Toggle* toggle);

    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void PlayOnScroll(ScrollType moment);

    bool bindsScroll = false;
};

}  // namespace Tonvale
