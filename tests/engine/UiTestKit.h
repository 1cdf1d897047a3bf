/*
 * Builds UI object trees in code for tests: a canvas forms the root, rects and images hang below
 * the parent passed in, and each builder returns a reference for further nesting or adjusting.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// Small builders for UI tests: a screen-space canvas and placed rects.
namespace uikit {

inline engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int32_t sortingOrder = 0) {
    auto object = engine::GameObject::CreateUI(name);
    auto& canvas = object->AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    object->AddComponent<engine::CanvasScaler>();
    // Comes last so that the refresh runs with the sorting order set and the scaler attached.
    canvas.Refresh();
    return *object;
}

// A rect of `size` at `position` from its parent's centre.
inline engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = engine::RectTransformOf(*object);
    // Anchors stay as CreateUI leaves them; position counts from the parent's centre, and the size
    // delta equals the size, only while those defaults are centred.
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *object;
}

inline engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color = engine::Color::White()) {
    auto& image = MakeRect(parent, name, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// Returns a reference, so the object must already have a RectTransform, as those from MakeRect do.
inline engine::RectTransform& RectOf(engine::GameObject& object) { return *engine::RectTransformOf(object); }

}  // namespace uikit
