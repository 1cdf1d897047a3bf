#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

namespace Tonvale::UI {

// The home scene; the back key asks to quit only here. Its content buttons come with the lobby.
class SceneLobby : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneLobby";

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "lobby"; }
    void OnInit(const VodiVoza::UI::ISceneParameters&) override { LobbyReady = true; }
    void OnEnterFrame(float) override {}
    void OnClose() override {}

    // Opens the signed-in user's profile and waits until it closes. The scene's own hiding and showing
    // around it come with the lobby.
    engine::Task<void> OpenMyProfile();

    // The home scene has finished setting up.
    bool LobbyReady = false;
};

}  // namespace Tonvale::UI
