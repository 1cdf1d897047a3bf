#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneParameters.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// The part every stand-in popup shares: it shows its name and a back button until its feature lands.
// The back button and the back key both close it through ClosePopup.
class PopupStandInBase : public Popup {
public:
    // The text key of the name it shows.
    virtual std::string_view StandInTitleKey() const = 0;

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonBack;

protected:
    // Binds the back button.
    void Awake() override;
};

// The smallest popup of a feature that is not built yet: it opens, shows its name and a back button,
// keeps the arguments it was opened with and closes like any popup.
template <class Self>
class PopupStandIn : public PopupStandInBase, public VodiVoza::IPopupSetupAsync<Self> {
public:
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<Self>> popupArgs) override {
        OpenedWith = std::move(popupArgs);
        co_return;
    }

    std::shared_ptr<const VodiVoza::IPopupArgs<Self>> OpenedWith;
};

// The smallest scene of a feature that is not built yet: it shows no bar parts, only its name and a
// back button; the back button and the back key both go back to the home scene.
class SceneStandIn : public VodiVoza::UI::Scene {
public:
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    void OnInit(const VodiVoza::UI::ISceneParameters&) override {}
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    void OnBackKey() override { GoHome(); }
    // The text key of the name it shows.
    virtual std::string_view StandInTitleKey() const = 0;

    // Switches to the home scene once, however often it is asked.
    void GoHome();

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonBack;

protected:
    // Binds the back button.
    void Awake() override;

private:
    bool isLeaving = false;
};

// A stand-in scene that keeps a copy of the bag it was opened with; an empty bag without one.
class SceneStandInWithBag : public SceneStandIn {
public:
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override {
        OpenedWith = VodiVoza::UI::SceneParameters::Create();
        if (const auto* bag = dynamic_cast<const VodiVoza::UI::SceneParameters*>(&sceneParameters)) OpenedWith->AddAll(*bag);
    }

    std::shared_ptr<VodiVoza::UI::SceneParameters> OpenedWith;
};

// The one builder of the stand-ins' templates: a full-screen backdrop for a scene, a panel for a
// popup, each with its name and a back button. Pass it as the fill of the template's registration.
void BuildSceneStandIn(engine::GameObject& root, SceneStandIn& scene);
void BuildPopupStandIn(engine::GameObject& root, PopupStandInBase& popup);

}  // namespace Tonvale::UI
