#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Text;

// Tween shortcuts of the UI widgets and of audio. Each tween is bound to its widget, so it stops
// writing once the widget is destroyed.
namespace tweens {

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rect, float end, float duration);
Tween AnchorPosY(RectTransform& rect, float end, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
// The colour, or only the alpha, of an image, a raw image or a text.
Tween ColorTo(Graphic& graphic, Color end, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
// The volume of a source.
Tween Fade(AudioSource& source, float volume, float duration);
Tween NormalizedPosition(ScrollRect& scroll, Vector2 end, float duration);
Tween VerticalNormalizedPosition(ScrollRect& scroll, float end, float duration);
Tween HorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration);
// Types `text` into a text component, never showing half a rich-text tag.
Tween TypeText(Text& label, std::string text, float duration);

}  // namespace tweens

// Registers the UI widgets' animatable properties for clip animation: "RectTransform"
// anchoredPosition.x/y and sizeDelta.x/y; "Image", "RawImage", "Text" and "Graphic" color.r/g/b/a;
// "CanvasGroup" alpha.
void RegisterUiAnimatedProperties();

}  // namespace engine
