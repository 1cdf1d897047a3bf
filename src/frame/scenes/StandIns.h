#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneParameters.h"

namespace Tonvale::UI {

// The smallest popup of a feature that is not built yet: it opens, keeps the arguments it was opened
// with and closes like any popup.
template <class Self>
class PopupStandIn : public Popup, public VodiVoza::IPopupSetupAsync<Self> {
public:
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<Self>> popupArgs) override {
        OpenedWith = std::move(popupArgs);
        co_return;
    }

    std::shared_ptr<const VodiVoza::IPopupArgs<Self>> OpenedWith;
};

// The smallest scene of a feature that is not built yet: it shows no bar parts and does nothing.
class SceneStandIn : public VodiVoza::UI::Scene {
public:
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    void OnInit(const VodiVoza::UI::ISceneParameters&) override {}
    void OnEnterFrame(float) override {}
    void OnClose() override {}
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

}  // namespace Tonvale::UI
