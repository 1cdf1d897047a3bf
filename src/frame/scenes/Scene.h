#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/scenes/IScreen.h"
#include "frame/util/MultiPurposeItemKey.h"

namespace VodiVoza::UI {

class ISceneParameters;

// A full-screen scene. Exactly one is alive at a time, as a child of the scene manager's object.
// Every scene class carries `static constexpr std::string_view TypeName`, from which its template
// name is derived.
class Scene : public engine::Component, public IScreen {
public:
    // The top-bar parts the scene shows.
    UI::IndicatorFlags IndicatorFlags() const override = 0;
    // A short lower-case name of the scene, read as the current screen's name.
    virtual std::string SceneTitle() const = 0;

    // Called once, right after this scene became the current scene.
    virtual void OnInit(const ISceneParameters& sceneParameters) = 0;
    // Called once a frame with the frame time in seconds.
    virtual void OnEnterFrame(float elapsedTime) = 0;
    // Called when the scene is replaced, just before it is destroyed.
    virtual void OnClose() = 0;
    // Called when the last popup over this scene has closed.
    virtual void RefreshScene() {}
    // Called when the back key is released with no popup open, on every scene but the home scene.
    virtual void OnBackKey() {}

    // Change the items this scene wants in the top bar's extra slots, then have the bar rebuild them.
    void AddMultiPurposeItem(std::string itemKey, bool isTemporary, engine::DateTime dateTime);
    void RemoveMultiPurposeItem(std::string_view itemkey);
    void RemoveAllMultiPurposeItem();

    UI::MultiPurposeItemKey MultiPurposeItemKey;

protected:
    void Update() final;
};

}  // namespace VodiVoza::UI
