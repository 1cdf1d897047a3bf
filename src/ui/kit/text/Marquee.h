#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "ui/kit/widgets/SlidingPosition.h"

namespace engine {
class Text;
}  // namespace engine

namespace Tonvale {

namespace Marquee {

// A text narrower than its box stands still at its position; a wider one moves left by `step` and
// comes back in from the box's right edge once it has left the box.
void Step(engine::RectTransform& text, const engine::RectTransform& box, engine::Text& label, SlidingPosition position,
          float step);
// Lays the text's rect out now and puts it at the start.
void Restart(engine::RectTransform& text);

}  // namespace Marquee

// A title that scrolls left through its box once a frame while it is too wide for it, with no pause
// between passes. A missing text rect or text is taken from its own object.
template <class TextType>
class MarqueeText : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<TextType> TextSelf;
    Tonvale::SlidingPosition SlidingPosition = Tonvale::SlidingPosition::LEFT;
    bool enable = true;

    void Setup(std::string text) {
        if (TextSelf) TextSelf->SetText(std::move(text));
        if (RectSelf) Marquee::Restart(*RectSelf);
    }
    // Puts the text back at the start and stops it.
    void SetDisable() {
        if (RectSelf) Marquee::Restart(*RectSelf);
        enable = false;
    }
    void SetEnable() { enable = true; }

protected:
    // Units moved per frame.
    virtual float StepSize() const = 0;

    void Awake() override {
        if (!RectSelf) RectSelf = engine::RectTransformOf(GetGameObject());
        if (!TextSelf) TextSelf = GetGameObject().template GetComponent<TextType>();
    }
    void Update() override {
        if (!enable || !RectSelf || !RectParent || !TextSelf) return;
        Marquee::Step(*RectSelf, *RectParent, *TextSelf, SlidingPosition, StepSize());
    }
};

}  // namespace Tonvale
