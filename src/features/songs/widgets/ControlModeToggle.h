#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Animator;
class Graphic;
class Text;
class Toggle;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

// A toggle of one difficulty mode in its mode colour, with the mode's name and the chart's level.
class ControlModeToggle : public engine::Component {
public:
    static constexpr engine::Color COLOR_DISABLE{0.9f, 0.9f, 0.9f, 1.0f};
    static constexpr float TextFadeDuration = 0.1f;

    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextLevel;
    std::vector<engine::Ref<engine::Graphic>> Graphics;
    engine::Ref<engine::Animator> Animator;
    engine::UiEvent<bool> onValueChanged;

    // Colours and texts of the track's chart in `mode`; disabled without one.
    void Setup(const Models::Track& track, int32_t mode);

    engine::Color MainColor() const { return mainColor; }

protected:
    void Awake() override;

private:
    void OnToggle(bool isOn);

    engine::Color mainColor = engine::Color::White();
};

}  // namespace Tonvale::UI
