#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace Tonvale::UI {

// The play's progress bar of the scouter.
class ControlIngameProgressBase : public engine::Component {
public:
    virtual void ResetProgress() {}
    virtual void SetProgressNormalize(float normalize) { (void)normalize; }
};

class ControlIngameProgressSlider : public ControlIngameProgressBase {
public:
    void ResetProgress() override;
    void SetProgressNormalize(float normalize) override;

    engine::Ref<engine::Slider> SliderProgress;
};

// A tile that grows across its main rect.
class ControlIngameProgressImageTile : public ControlIngameProgressBase {
public:
    // Takes the full width from RectMain and empties the tile, keeping its height.
    void ResetProgress() override;
    void SetProgressNormalize(float normalize) override;

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectTile;
    engine::Vector2 vec;
    float maxWidth = 0.0f;
};

}  // namespace Tonvale::UI
