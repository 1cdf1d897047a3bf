#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace e2e {

// The smallest font size, in the canvas's units, that a text may be drawn at: the smallest the theme's
// texts shrink to, to fit their boxes.
inline constexpr float kSmallestReadableText = 10.0f;

// The size a text's letters are drawn at, in the root canvas's units: its font size scaled by every
// scale between it and the canvas; 0 for a text outside a canvas.
inline float ShownTextHeight(const engine::Text& text) {
    const auto* rect = text.GetRectTransform();
    const auto* canvas = text.GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas || rect->Rect().height <= 0.0f) return 0.0f;
    const engine::GameObject& top = canvas->RootCanvas()->GetGameObject();
    const auto* topRect = engine::RectTransformOf(top);
    const float canvasHeight = engine::TestHost::ScreenRect(top).height;
    if (!topRect || topRect->Rect().height <= 0.0f || canvasHeight <= 0.0f) return 0.0f;
    const float scale = (engine::TestHost::ScreenRect(text.GetGameObject()).height / rect->Rect().height) /
                        (canvasHeight / topRect->Rect().height);
    return static_cast<float>(text.ShownFontSize()) * scale;
}

// Whether the text is drawn smaller than a player can read.
inline bool TooSmallToRead(const engine::Text& text) {
    const float shown = ShownTextHeight(text);
    return shown > 0.0f && shown + 0.01f < kSmallestReadableText;
}

}  // namespace e2e
