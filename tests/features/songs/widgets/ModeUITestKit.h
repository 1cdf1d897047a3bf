/*
 * Builds a small object tree in code and hands back the component inside it, so that a test can
 * press its buttons without loading a scene.
 */
#pragma once

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "features/songs/widgets/ControlModeUI.h"

namespace songtest {

// The course mode's finger panel with its two buttons and the thumb button's exhibition description.
inline Tonvale::UI::ControlModeUI& BuildModeUI(engine::GameObject* parent = nullptr) {
    // Set by the builder while Build runs, which has to happen before the return below
    // dereferences it. The caller gets a reference into the object tree and does not own it.
    Tonvale::UI::ControlModeUI* modeUI = nullptr;
    engine::Build("ModeUI", [&modeUI](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        modeUI = &root.AddComponent<Tonvale::UI::ControlModeUI>();
        modeUI->ButtonThumb = &uikit::MakeRect(root, "Thumb", {}, {10, 10}).AddComponent<engine::Button>();
        modeUI->ButtonMulti = &uikit::MakeRect(root, "Multi", {}, {10, 10}).AddComponent<engine::Button>();
        modeUI->ObjectFestivalDescriptionThumb = &uikit::MakeRect(root, "FestivalThumb", {}, {1, 1});
    }, parent);
    return *modeUI;
}

}  // namespace songtest
