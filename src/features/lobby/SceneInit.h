#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

namespace Tonvale::UI {

// The start-up scene: marks the frame as loaded, allows the audio-clock check once its texts are
// there, then moves on to the login scene; it starts the analytics (as a guest) and the ads. The start-up
// work in between comes with its own scene.
class SceneInit : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneInit";

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "init"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}

protected:
    // Before OnInit: the shared content pools and the analytics.
    void Awake() override;

private:
    static engine::Task<void> StartUpAsync();
};

}  // namespace Tonvale::UI
