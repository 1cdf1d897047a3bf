/*
 * Builds tweens that move, resize, recolour, fade or scroll widgets, and registers setters through
 * which clip animation writes widget properties. The value tweens go through Bound, which turns a
 * getter, a setter and an end value into a tween tied to its widget; TypeText ties its own tween
 * because it has no value to read back. RegisterUiAnimatedProperties pairs a type name with a
 * component lookup and property names with setters that cast the found component, so lookup and
 * cast must agree on the type.
 */
#include "engine/anim/UiTweens.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace tweens {

namespace {

// `end` decides what is interpolated: a float for one axis, a Vector2 for both. The getters and
// setters passed here capture nothing and are handed the widget, so `w` is the one pointer that
// must stay valid.
template <class Widget, class Value, class Get, class Set>
Tween Bound(Widget& widget, Get get, Set set, Value end, float duration) {
    Widget* w = &widget;  // the tween is bound to the widget, so it never runs once the widget is gone
    return To<Value>([w, get] { return get(*w); }, [w, set](Value v) { set(*w, v); }, end, duration).SetTarget(widget);
}

}  // namespace

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Bound(rect, [](RectTransform& r) { return r.AnchoredPosition(); },
                 [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

// The setter reads y afresh at each write and puts it back, so this can run beside AnchorPosY on
// the same rect: if y has moved from 20 to 35 meanwhile, writing x = 50 gives (50, 35).
Tween AnchorPosX(RectTransform& rect, float end, float duration) {
    return Bound(rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
                 [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }, end, duration);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration) {
    return Bound(rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
                 [](RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, end, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Bound(rect, [](RectTransform& r) { return r.SizeDelta(); },
                 [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

// Writes all four channels, so a Fade running on the same graphic competes with it for alpha.
Tween ColorTo(Graphic& graphic, Color end, float duration) {
    return Bound(graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, end, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Bound(graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, alpha,
                 duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Bound(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, alpha,
                 duration);
}

Tween Fade(AudioSource& source, float volume, float duration) {
    return Bound(source, [](AudioSource& s) { return s.Volume(); }, [](AudioSource& s, float v) { s.SetVolume(v); },
                 volume, duration);
}

Tween NormalizedPosition(ScrollRect& scroll, Vector2 end, float duration) {
    return Bound(scroll, [](ScrollRect& s) { return s.NormalizedPosition(); },
                 [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, end, duration);
}

Tween VerticalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
    return Bound(scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
                 [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, duration);
}

Tween HorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
    return Bound(scroll, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
                 [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, end, duration);
}

// The callback replaces the label's whole text with the part shown so far.
Tween TypeText(Text& label, std::string text, float duration) {
    Text* target = &label;
    return Typewriter([target](const std::string& shown) { target->SetText(shown); }, std::move(text), duration)
        .SetTarget(label);
}

}  // namespace tweens

namespace {

// T must derive from Graphic: the lookup returns a T as a Component, and the setters cast that to
// Graphic to reach `color`.
template <class T>
void RegisterGraphicColour(const std::string& type) {
    AnimatedProperties::RegisterType(type, [](GameObject& o) -> Component* { return o.GetComponent<T>(); });
    const char* channels[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) {
        // `i` is captured by value because the setter outlives the loop; 0 to 3 pick r, g, b and
        // a, in the order of `channels`.
        AnimatedProperties::Register(type, channels[i], [i](Component& c, float v) {
            Color& color = static_cast<Graphic&>(c).color;
            (i == 0 ? color.r : i == 1 ? color.g : i == 2 ? color.b : color.a) = v;
        });
    }
}

}  // namespace

void RegisterUiAnimatedProperties() {
    // The rect is the object's own transform, so it is cast rather than searched for; the result
    // is null when the transform is of another kind.
    AnimatedProperties::RegisterType("RectTransform", [](GameObject& o) -> Component* {
        return dynamic_cast<RectTransform*>(&o.GetTransform());
    });
    // Makes a setter for one axis of a Vector2 property. It reads the pair, replaces x or y and
    // writes the pair back: from (10, 20) with `x` true, v = 50 stores (50, 20). The captures are
    // by value because the setter is used after this function has returned.
    auto rectAxis = [](Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2), bool x) {
        return [get, set, x](Component& c, float v) {
            auto& rect = static_cast<RectTransform&>(c);
            Vector2 value = (rect.*get)();
            (x ? value.x : value.y) = v;
            (rect.*set)(value);
        };
    };
    AnimatedProperties::Register("RectTransform", "anchoredPosition.x",
                                 rectAxis(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, true));
    AnimatedProperties::Register("RectTransform", "anchoredPosition.y",
                                 rectAxis(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, false));
    AnimatedProperties::Register("RectTransform", "sizeDelta.x",
                                 rectAxis(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, true));
    AnimatedProperties::Register("RectTransform", "sizeDelta.y",
                                 rectAxis(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, false));
    RegisterGraphicColour<Graphic>("Graphic");
    RegisterGraphicColour<Image>("Image");
    RegisterGraphicColour<RawImage>("RawImage");
    RegisterGraphicColour<Text>("Text");
    AnimatedProperties::RegisterType("CanvasGroup", [](GameObject& o) -> Component* { return o.GetComponent<CanvasGroup>(); });
    AnimatedProperties::Register("CanvasGroup", "alpha", [](Component& c, float v) { static_cast<CanvasGroup&>(c).alpha = v; });
}

}  // namespace engine
