#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

// The rectangles of a character template.
class ControlCharacterUI : public engine::Component {
public:
    // The figure's root: scaled by the screen layout, moved by slides, hops and shakes.
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectBack;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<engine::RectTransform> RectFront;
};

// A piece of the figure that is tinted with it and can be switched off.
class ControlCharacterDecorationBase : public engine::Component {
public:
    virtual void SetDecoration(engine::Color color) = 0;
    // Switches the decoration on, then fades it to `color`.
    virtual engine::Task<void> SetDecorationAsync(engine::Color color, float duration) = 0;
    virtual void SetDecoration(bool isOn) = 0;
};

// A decoration drawn by the image on its own object.
class ControlCharacterDecorationImage : public ControlCharacterDecorationBase {
public:
    void SetDecoration(engine::Color color) override;
    engine::Task<void> SetDecorationAsync(engine::Color color, float duration) override;
    void SetDecoration(bool isOn) override;

private:
    engine::Image* Image();

    engine::Ref<engine::Image> image;
};

// Keeps a character's feet in place on screens taller than the reference height.
class ControlCharacterPivot : public engine::Component {
protected:
    void Start() override;
};

}  // namespace Tonvale::UI
